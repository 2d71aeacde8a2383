Recursion: each call sees its own arguments, frames come back after inner
calls and after errors, and endless recursion stops with stack-overflow.

>> fact: func [n] [either n = 0 [1] [n * fact n - 1]] ()
>> fact 10
== 3628800
>> fib: func [n] [either n < 2 [n] [(fib n - 1) + (fib n - 2)]] ()
>> fib 20
== 6765
;; after the inner call returns, the outer call sees its own argument again
>> k: func [n] [either n = 0 [[]] [reduce [k n - 1 n]]] ()
>> k 3
== [[[[] 1] 2] 3]
;; locals are not cleared on entry: an inner call sees the running call's locals,
;; and the outer call sees its own again afterwards
>> h: func [depth /local v] [either depth = 0 [v] [v: depth reduce [h depth - 1 v]]] ()
>> h 2
== [[1 1] 2]
>> h 0
;; an error caught inside an outer call leaves that call's frame as it was
>> g: func [n] [if n < 3 [attempt [g n + 1]] if n = 3 [1 / 0] n] ()
>> g 0
== 0
>> reduce [g 1 g 2]
== [1 2]
;; break inside a function called from a loop ends that loop
>> stopper: does [break] ()
>> loop 3 [print "once" stopper print "not reached"]
once
;; a recursion twenty thousand calls deep runs to its end: the interpreter
;; runs on a stack of its own, larger than the one the system gives a program
>> depth: func [n] [either n = 0 [0] [1 + depth n - 1]] depth 20000
== 20000
;; endless recursion, directly or through do, stops and the console goes on
>> r: func [] [r] r
** Script error: stack-overflow  
>> s: func [x] [do [s x]] s 1
** Script error: stack-overflow  
>> t: does [try [t]] type? t
== error!
>> fact 5
== 120
;; functions of numbers called from loops and from themselves, as their
;; definitions and what they read change between calls
>> sq: func [x] [x * x] n: 0 i: 0 while [if i = 2 [sq: func [x] [x + 100]] i < 4] [i: i + 1 n: n + sq i] n
== 212
>> k: 2 f: func [x] [x * k] n: 0 i: 0 while [if i = 2 [k: 0.5] i < 4] [i: i + 1 n: n + f i] n
== 9.5
>> g: func [x] [x + 1] repeat i 3 [y: g i] reduce [y g 2.5]
== [4 3.5]
>> inf: func [n] [inf n + 1] inf 0
** Script error: stack-overflow  
>> fact 5
== 120
;; a function with a refinement, called with and without it from a loop
>> sc: func [x /by k] [either by [x * k] [x]] t: 0 repeat i 4 [t: t + sc i t: t + sc/by i 3] t
== 40
>> t: 0 repeat i 3 [t: t + sc/by i 0.5] t
== 3.0
