Parens: a paren is a body of its own whose last value is its value; the
first value and the operators after it may be worked out where the paren
stands, and whatever follows is evaluated as in any body.
;; env: Q2_TRACE=1

;; operators on numbers only, and then more after them
>> (1 + 2 * 3)
== 9
>> (1.5 * 2 + 1)
== 4.0
>> (#"a" + 1)
== #"b"
>> (1 + 2 "x")
== "x"
>> x: 10 (x - 1 x + 1)
== 11
;; an operator that is not on numbers, or an operand that calls, takes over
>> ("a" = "a" 5 + 1)
== 6
>> (2 * negate 3 + 1)
== -8
>> (1 + (2 * (3 + (4 * 5))))
== 47
;; a first value that calls, or that is not a value of its own
>> (negate 2) + 1
== -1
>> (x: 2 x * 3)
== 6
>> ([1 2])
== [1 2]
>> ( )
;; a call first in a paren sees the paren as it is after the call: what
;; the call added is evaluated, what it cut off is not
>> b: [(grow)] grow: func [] [append first b [* 10] 5] do b
== 50
>> c: [(shrink 7)] shrink: func [n] [clear first c n] do c
== 7
>> d: [(negate 2 3 4)] do d
== 4
;; a return inside a paren ends the function; a break ends the loop
>> f: func [] [(return 5) 6] f
== 5
>> repeat i 5 [if i = 3 [break] v: (i * 10)] v
== 20
;; undefined words are reported where they stand in the paren
>> (undefined-word-xyz + 1)
** not-defined 'undefined-word-xyz' idx=1 len=3 root?=0 near: undefined-word-xyz + 1
** Script error: not-defined undefined-word-xyz 
>> (1 + undefined-word-xyz)
** not-defined 'undefined-word-xyz' idx=3 len=3 root?=0 near: 1 + undefined-word-xyz
** Script error: not-defined undefined-word-xyz 
;; an error whose last step was inside a paren shows no block; one after it
;; shows the block around the paren
>> (1 + 2 / 0)
** Script error: divide-by-zero  
>> add "a" (1 + 2)
** Script error: cannot-use add string!
>> 1 2 3 (4 + 5) + "a"
** error 'cannot-use add string!' near: 1 2 3 (4 + 5) + "a"
** Script error: cannot-use add string!
