With Q2_TRACE set, every raised error first shows where evaluation was:
the values around the failing one in the innermost block being evaluated.
;; env: Q2_TRACE=1

>> 1 2 3 4 5 6 7 8 :missing 9 10 11 12 13 14 15
** error 'not-defined missing ' near: 3 4 5 6 7 8 :missing 9 10 11 12 13
** Script error: not-defined missing 
>> f: func [] [1 "b" :gone] f
** error 'not-defined gone ' near: 1 "b" :gone
** Script error: not-defined gone 
>> s: "abc" s/9
** error 'out-of-range  ' near: s: "abc" s/9
** Script error: out-of-range  
;; a native's error is shown at its last argument, a literal as much as any
>> 1 2 3 4 5 6 7 8 9 10 11 12 divide 7 0
** error 'divide-by-zero  ' near: 9 10 11 12 divide 7 0
** Script error: divide-by-zero  
;; after an object's spec has run, the spec is where evaluation was
>> add 1 make object! [a: 1]
** error 'cannot-use add object!' near: a: 1
** Script error: cannot-use add object!
;; inside a paren nothing is shown: the block being stepped is not a block
>> (:gone)
** Script error: not-defined gone 
;; after a loop, where the last value of its body's last statement was, as its last round left it
>> add 1 loop 2 [w: "a" = "a" = true = true = true = true = true = true = true = true = true = true]
** error 'cannot-use add logic!' near: true = true = true = true
** Script error: cannot-use add logic!
>> add 1 loop 2 [w: "a" = "a" = true = true = true = true = true = true = (true = true) = true = true]
** error 'cannot-use add logic!' near: true = (true = true) = true = true
** Script error: cannot-use add logic!
;; a loop over a paren that shares its values with a block run by another loop notes the paren
>> b: [w: 1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 < 100] loop 2 b add 1 loop 2 to paren! b
** Script error: cannot-use add logic!
>> add 1 loop 2 b
** error 'cannot-use add logic!' near: 6 + 7 + 8 < 100
** Script error: cannot-use add logic!
;; a stack overflow is traced too; values that need stack to be molded show as ...
>> r: func [] [[1] r] r
** error 'stack-overflow  ' near: ... r
** Script error: stack-overflow  
>> 1 = 1
== true
