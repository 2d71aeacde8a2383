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
