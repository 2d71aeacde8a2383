Functions made by the function makers of the boot text see the context the
maker was called from, never the maker's own arguments.

;; globals named like the makers' arguments stay visible
>> body: 10 f: func [n] [n + body] f 1
== 11
>> spec: 1 vars: 2 locals: 3 blk: 4 g: does [reduce [spec body vars locals blk]] g
== [1 10 2 3 4]
>> h: has [x] [x: 5 reduce [x body vars]] h
== [5 10 2]
>> k: function [a] [b] [b: a * 2 reduce [a b spec]] k 3
== [3 6 1]
>> m: funct [a] [c: a + 1 reduce [c body locals]] reduce [m 1 value? 'c]
== [[2 10 3] false]
>> c: closure [a] [reduce [a body spec]] c 7
== [7 10 1]
>> my-maker: func [s b] [make function! s b] n: my-maker [x] [x + body] n 5
== 15
;; inside an object's spec: the object's fields
>> o: context [body: 20 f: func [] [body] g: does [body + 1]] reduce [o/f o/g]
== [20 21]
>> o: make object! [spec: "own" h: has [t] [t: spec]] o/h
== "own"
;; inside another function: that function's arguments and locals
>> outer: func [body /local inner] [inner: does [body * 2] inner] outer 21
== 42
>> outer2: func [spec] [f: func [x] [reduce [x spec]] f 1] outer2 "s"
== [1 "s"]
>> fact: func [n] [either n = 0 [1] [n * fact n - 1]] fact 10
== 3628800
>> r: func [a /twice /by n] [if twice [a: a * 2] if by [a: a + n] a] reduce [r 1 r/twice 1 r/by 1 10 r/twice/by 1 10]
== [1 2 11 12]
>> fib: closure [n] [either n < 2 [n] [(fib n - 1) + fib n - 2]] fib 15
== 610
>> cc: closure [a /more b] [reduce [a more b]] reduce [cc 1 cc/more 1 2]
== [[1 none none] [1 true 2]]
;; a closure is told apart from other functions
>> reduce [closure? :fib closure? :fact closure? 5]
== [true false false]
;; funct: set-words become locals, /extern keeps them global, /with binds an object
>> total: 0 ft: funct [x] [total: x] ft 5 total
== 0
>> fe: funct/extern [x] [total: x] [total] fe 6 total
== 6
>> fw: funct/with [] [count: count + 1] [count: 10] reduce [fw fw]
== [11 12]
>> second :ft
== [total: x]
>> third :ft
== [x /local total]
;; errors inside made functions unwind as usual and leave no trace behind
>> e: func [] [1 / 0] reduce [error? try [e] body]
== [true 10]
;; blocks handed to the texts' functions are evaluated where they came from,
;; never among the locals of the function that evaluates them
>> value: 5 block: 7 rest: 1 reduce [reform [value 1] rejoin [block 1] join "a" [rest] remold [value] ajoin [block 2] repend [] [value]]
== ["5 1" "71" "a1" "[5]" "7 2" [5]]
>> value: 3 blk: 2 reduce [attempt [value + 1] throw-on-error [blk]]
== [4 2]
>> body: 0 n: 0 forever [n: n + 1 if n > 3 [break]] n
== 4
>> data: 9 map-each x [1 2] [x + data]
== [10 11]
>> series: [1 2] reduce [first+ series series]
== [1 [2]]
>> word: none default word 5 word
== 5
>> value: 4 ?? value
value: 4
== value
>> blk: 4 o: context [x: blk f: does [blk]] reduce [o/x o/f]
== [4 4]
>> g: func [x] [rejoin [x "!"]] g "a"
== "a!"
>> o: context [a: 1 f: func [] [reform [a 2]]] o/f
== "1 2"
;; a function whose body is written inside a running function is made in
;; that function's frame: it sees a word the frame gained while running
>> y: "global" maker: func [a] [do bind [y: "frame"] first [a] f: func [] [y] f] maker 1
== "frame"
>> y
== "global"
;; the helpers that run a caller's block call what the words of their
;; bodies name: a program's own copy is called by join and by the helper
>> old: :copy n: 0 copy: func [v /part p /deep /types t] [n: n + 1 old v] join "a" "b" copy: :old n
== 2
