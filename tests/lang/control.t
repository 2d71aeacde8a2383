Conditionals and loops: truth, branches, case and switch, the counted and
series loops, break and return through loops, and the loop words.

;; truth: none, false and unset are false; zero and empty series are true
>> reduce [if false [1] if none [1] if () [1] if 0 [1] if "" [1] if [] [1]]
== [none none none 1 1 1]
>> reduce [either 0 [1] [2] either false [1] [2] unless false [3] unless 1 [3]]
== [1 2 3 none]
>> if true []
;; /else is accepted and has no effect, as a path or written after the block;
;; a branch that is not a block is its own value
>> reduce [if/else false [1] [2] if false [1] /else [2] if true [1] /else [2] if true 5 either false 1 2]
== [none none 1 5 2]
;; a program's own if is what runs
>> saved: :if if: func [c b] ['mine] r: if true [1] if: :saved r
== mine
;; branches written as blocks run where they stand; anything else after the
;; condition is an ordinary argument: an operator after the last block takes
;; the block as its left operand, words and parens give their values
>> reduce [either false [1] [2] = [2] if true [3] = 3 unless false [4] = 4]
== [true false false]
>> a: [5] b: [6] reduce [either true a b either false (a) [7] if true a unless none b]
== [5 7 5 6]
>> reduce [if false [11] unless true [12] either none [13] [14] do [either true [8]]]
== [none none 14 8]
;; a branch of one word gives the word's value, calls the function it names,
;; and fails on a word with no value; a lone literal is its own value
>> x: 10 f: does ['called] reduce [either true [x] [0] if true [f] either false [0] ['lit] if true [#"c"]]
== [10 called lit #"c"]
>> either true [no-such-word] [1]
** not-defined 'no-such-word' idx=1 len=1 root?=0 near: no-such-word
** Script error: not-defined no-such-word 
>> collect [repeat i 3 [keep either i = 2 [x] [i]]]
== [1 10 3]
;; a branch may clear the very block it stands in
>> s: [either true [clear s 9] [10]] do s
== 9
>> reduce [all [1 none 3] all [1 2] all [] any [] any [none false 5 6] all 7 any 8]
== [none 2 none none 5 7 8]
;; all returns none, not the false value that stopped it
>> none? all [1 false]
== true
;; they stop at the first deciding value
>> n: 0 any [n: n + 1 n: n + 1] n
== 1
>> n: 0 all [false n: n + 1] n
== 0
>> reduce [case [false [1] true [2] true [3]] case [false 1 true 5] case [1 > 2 [a]] case [false [1] 7] case 5]
== [2 5 none 7 none]
;; a skipped branch is not evaluated; /all evaluates every true branch
>> case [false [undefined-word] true [4]]
== 4
>> case/all [true [prin "a "] false [prin "b "] true [print "c" 2]]
a c
== 2
;; a branch that is not a block is one value: a word gives its value uncalled
>> native? case [true :print]
== true
>> case [true 'word]
== word
;; switch: equality without type strictness, case-sensitive strings,
;; datatypes against words, several candidates before one block
>> t: [a] reduce [switch 2 [1 [t] 2 3 ['b] 4 [c]] switch 3 [2 3 ['b]] switch 2.0 [2 [1]] switch "A" ["a" [1]]]
== [b b 1 none]
>> reduce [switch type? 5 [integer! [1]] switch 'integer reduce [integer! [2]] switch 'integer! reduce [integer! [3]]]
== [1 2 3]
>> reduce [switch 'INTEGER reduce [integer! [1]] switch 'int reduce [integer! [2]]]
== [1 none]
>> reduce [switch 'a [b [1] A [2]] switch 9 [1 [1]] switch 1 [1]]
== [2 none none]
>> switch/default 9 [1 [a]] [10]
== 10
;; a match with no block after it falls to the default
>> switch/default 1 [2 [a] 1] ['z]
== z
;; cases that are not a block give none, default or not
>> none? switch/default 1 5 [3]
== true
;; loops with nothing to do give none without evaluating
>> reduce [loop 0 [x] loop -3 [x] repeat i -1 [x] foreach x [] [x] foreach x 5 [x] foreach x %file [x]]
== [none none none none none none]
>> repeat i 3 [i]
== 3
>> i
== 3
>> n: 0 loop 4 [n: n + 2]
== 8
>> loop 2.9 [prin "x"] print ""
xx
>> foreach [a b] [1 2 3] [print [a b]]
1 2
3 none
>> foreach c "ab" [probe c]
#"a"
#"b"
== #"b"
>> foreach x next [1 2 3] [prin x] print ""
23
>> foreach x [1 2 3] [if x = 2 [break] x]
>> foreach x [1 2 3] [x * 10]
== 30
;; remove-each takes out consecutive matches too, and returns the block
>> remove-each x [2 4 1 6 8 8 3 4] [even? x]
== [1 3]
>> b: [1 2 3 4 5] remove-each x next b [x > 2]
== [2]
>> b
== [1 2]
>> remove-each x "abc" [true]
== "abc"
;; forall and forskip walk the word's series and give it back at its start,
;; also after a break
>> s: [1 2 3 4 5] forall s [prin s/1] print "" s
12345
== [1 2 3 4 5]
>> s: next [1 2 3 4 5] forall s [if s/1 = 3 [break]] s
== [2 3 4 5]
>> s: [1 2 3 4 5] forskip s 2 [prin s/1] print ""
135
>> s: "abc" forall s [prin s/1] print ""
abc
>> reduce [forall undefined-word [1] (s: 5 forall s [1])]
== [none none]
>> n: 0 while [n < 5] [n: n + 1]
== 5
>> n: 0 until [n: n + 1 n = 3]
== true
>> none? while [false] [1]
== true
;; for: after start-up the language-level one (its own transcript is boot_for.t)
>> for i 1 10 3 [prin i] print ""
14710
>> for i 10 1 -3 [prin i] print ""
10741
>> for i 1.0 2.0 0.5 [prin [i ""]] print ""
1.0 1.5 2.0 
;; a counter that cannot move on ends the loop, and NaN bounds run nothing
>> for i 1 3 0 [prin i] print ""
1
>> nan: power -1.0 0.5 reduce [for i 1.0 nan 1.0 [i] for i nan 5.0 1.0 [i]]
== [none none]
;; break ends the innermost loop, also from inside a called function
>> stop: func [] [break] n: 0 loop 5 [n: n + 1 stop] n
== 1
>> n: 0 loop 3 [loop 5 [n: n + 1 break]] n
== 3
>> forever [break]
>> n: 0 forever [n: n + 1 if n = 4 [break]] n
== 4
;; return ends the loop and the function around it
>> f: func [] [foreach x [1 2 3] [if x = 2 [return x * 100]] 0] f
== 200
>> f: func [] [while [true] [exit] 1] f
;; a break in the condition of while is left for the loop around it
>> n: 0 loop 3 [n: n + 1 while [break] [1]] n
== 1
;; loop words keep their last value; they are set where they are found
>> x: 0 foreach x [7 8] [] x
== 8
>> g: func [/local y] [foreach y [1 2] [] y] g
== 2
>> value? 'y
== false
