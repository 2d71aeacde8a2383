Loop bodies run round after round: whatever a round changes, the next
one (and the rest of the same round) sees it, as if each were the first.

;; a body that grows while it runs: the rest of the round runs what was added
>> body: [n: n + 1 if n = 2 [append body [m: m + 10]]] n: 0 m: 0 loop 4 body reduce [n m]
== [4 30]
;; a body that changes every round, for many rounds
>> body: [n: n + 1 append body [m: m + 1]] n: 0 m: 0 loop 50 body reduce [n m length? body]
== [50 1275 207]
;; a long body
>> code: copy [] repeat i 2000 [append code reduce [to set-word! 'x 'x '+ i]] x: 0 loop 2 code x
== 4002000
;; a paren in the body, changed between two loops
>> body: [y: y + (x * 2)] p: last body x: 1 y: 0 loop 2 body poke p 3 5 loop 2 body y
== 14
;; an operator redefined by the body counts from the next round on
>> plus: :+ minus: :- n: 0 loop 3 [n: n + 10 +: :minus] +: :plus n
== -10
;; a word that comes to name a function is called
>> double: 1 n: 0 loop 2 [n: double 5 double: func [x] [x * 2]] n
== 10
;; a conditional's word redefined by the body
>> when: :if n: 0 loop 2 [if true [n: n + 1] if: :unless] if: :when n
== 1
;; break inside a branch ends the loop
>> n: 0 loop 10 [n: n + 1 if n = 3 [break]] n
== 3
;; either, unless and numbers of both kinds
>> s: 0 repeat i 5 [either odd? i [s: s + i] [s: s - 1]] s
== 7
>> t: 0 repeat i 4 [unless i < 3 [t: t + (i * 1.5)]] t
== 10.5
>> z: 0.0 k: 0 while [all [k < 5 z <= 10.0]] [z: (z * 2.0) + 1.0 k: k + 1] reduce [z k]
== [15.0 4]
;; an operator that fails in a round raises its error there
>> x: 3 error? try [repeat i 4 [x: x // (2 - i)]]
== true
>> x
== 0
;; a body bound to another context between two loops
>> o: make object! [v: 100 w: 0] v: 1 w: 0 body: [w: w + v] loop 2 body bind body o loop 2 body reduce [w o/w]
== [2 200]
;; bodies of numbers, run round after round, see what changes between rounds
>> i: 0 x: 1 while [if i = 3 [x: 0.5] i < 5] [i: i + 1 x: x * 2] x
== 2.0
>> times: :* i: 0 x: 1 while [if i = 2 [*: :+] i < 5] [i: i + 1 x: x * 3] *: :times x
== 18
>> when: :if i: 0 while [when i = 2 [if: :unless] i < 4] [i: i + 1 if true [x: i]] if: :when x
== 2
>> n: 0 p: [n: n + 1] w: 'n loop 3 p set w 2.5 loop 2 p n
== 4.5
;; what such a body gives: its last statement's value, a branch's or none
>> reduce [repeat i 4 [if i = 2 [i]] repeat i 4 [either i > 2 [i * 1.5] [i]] repeat i 3 [unless i > 5 []]]
== [none 6.0 unset]
>> reduce [repeat i 3 [all [i > 0 i < 2]] repeat i 3 [any [i > 5 i * 2]] repeat i 3 [x: i x = 3]]
== [none 6 true]
;; a value whose datatype differs from one way through a branch to the other
>> n: 0 f: 1 repeat i 4 [either i > 2 [f: f * 1.5] [n: n + 1]] reduce [n f]
== [2 2.25]
>> n: 0 repeat i 4 [if i > 2 [n: 1.5] n: n * 2] n
== 3.0
;; an integer with a decimal counts as a decimal, in arithmetic, remainders and comparisons
>> x: 1 repeat i 5 [x: x * 1.5 + i] x
== 37.15625
>> y: 0.0 repeat i 7 [y: y + (i // 2.5) - (0.5 * i)] y
== -6.0
>> k: 0 repeat i 6 [if i = 3.0 [k: k + 1] if 2.5 > i [k: k + 10]] k
== 21
;; integers wrap, and a remainder by zero is still an error
>> x: 9223372036854775807 repeat i 3 [x: x + 1] x
== -9223372036854775806
>> z: 1 error? try [repeat i 3 [y: i // z if i = 2 [z: 0]]]
== true
;; a loop's condition and body that change the datatype of what the other reads
>> i: 0 x: 1 while [x: 0.5 i < 4] [i: i + 1 y: x + x x: 2] y
== 1.0
>> i: 0 x: 1 while [x: 0.5 i < 4] [i: i + 1 y: x * 2.0] y
== 1.0
;; none is false where a body of numbers tests it
>> n: none c: 0 repeat i 3 [if n [c: c + 1] unless n [c: c + 10] either n [c: c - 1] [c: c + 100]] c
== 330
>> reduce [repeat i 3 [all [i > 0 n]] repeat i 3 [any [n i]] repeat i 3 [any [n i > 5]]]
== [none 3 none]
