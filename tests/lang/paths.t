Paths, set-paths and get-paths on each kind of container.

;; objects (system stands in for any object here)
>> o: system ()
>> o/product
== View
>> o/script/title
== "Untitled"
>> o/nope
** Script error: no-field nope 
>> :o/nope
>> o/f: func [/x] [reduce ['x x]]
== func [/x][reduce ['x x]]
>> o/f
== [x none]
>> o/f/x
== [x true]
>> o/g: 7
== 7
>> o/g
== 7
>> o/script/nope/deeper: 1
** Script error: no-field nope 
>> o/1
** Script error: no-field ? 
>> n: 'script
== script
>> o/:n/title
== "Untitled"
;; blocks
>> b: [a 10 b 20]
== [a 10 b 20]
>> b/b
== 20
>> b/2
== 10
>> b/c
** Script error: no-field c 
>> b/9
** Script error: out-of-range  
>> b/0
** Script error: out-of-range  
>> b/20
** Script error: out-of-range  
>> b/c: 30
== 30
>> b/2: 5
== 5
>> b
== [a 5 b 20 c 30]
>> k: "x" b/:k
== [a 5 b 20 c 30]
>> :b/c
== 30
>> :b/zz
== [a 5 b 20 c 30]
>> :b/99
== [a 5 b 20 c 30]
>> blk: [1 2]
== [1 2]
>> blk/x/y: 9
== 9
>> blk
== [1 2 y 9]
>> nested: [x [y 1]]
== [x [y 1]]
>> nested/x/y
== 1
;; strings and binaries
>> s: "abc"
== "abc"
>> s/2
== #"b"
>> s/4
** Script error: out-of-range  
>> s/2: #"x"
== #"x"
>> s/3: 65
== 65
>> s/1: "zy"
== "zy"
>> s
== "zxA"
>> s/x
** Script error: invalid-path x 
>> bin: #{0102}
== #{0102}
>> bin/2
== #"^B"
>> bin/1: 255
== 255
>> bin
== #{FF02}
;; files, urls, e-mail
>> f: %dir
== %dir
>> f/file
== %dir/file
>> d: %dir/
== %dir/
>> d/x
== %dir/x
>> f/1
== %dir/1
>> k: 1.5 f/:k
** Script error: invalid-path path 
>> http://host/a
== http://host/a
>> u: http://host u/page
== http://host/page
;; tuples
>> t: 1.2.3
== 1.2.3
>> t/2
== 2
>> t/4
** Script error: out-of-range  
>> t/2: 300
== 300
>> t
== 1.44.3
>> t/x
** Script error: invalid-path x 
;; pairs
>> p: 10x20
== 10x20
>> p/x
== 10
>> p/2
== 20
>> p/3
== 0
>> p/z
** Script error: no-field z 
>> p/y: 5
== 5
>> p
== 10x5
>> p/x: 2.5
== 2.5
>> p
== 3x5
;; times
>> tm: 1:30:15
== 1:30:15
>> tm/hour
== 1
>> tm/minute
== 30
>> tm/second
== 15.0
>> tm/day
** Script error: no-field day 
;; dates
>> d: 15-Mar-2020/10:30
== 15-Mar-2020/10:30
>> reduce [d/year d/month d/day d/weekday d/yearday d/time d/zone d/date]
== [2020 3 15 7 75 10:30 0:00 15-Mar-2020]
>> d/day: 32
== 32
>> d
== 1-Apr-2020/10:30
>> d/zone: 2
== 2
>> d
== 1-Apr-2020/10:30+2:00
>> d/time: none
>> d
== 1-Apr-2020
>> d/time: 3600
== 3600
>> d
== 1-Apr-2020/1:00
>> d/date: 5
** Script error: invalid-arg date 
>> d/zone: "x"
** Script error: invalid-arg zone 
>> d/time: "x"
** Script error: invalid-arg time 
>> d/hour: 1
** Script error: no-field hour 
>> d/1
** Script error: invalid-path path 
;; other values
>> i: 5
== 5
>> i/x
** Script error: invalid-path x 
>> i/1
** Script error: invalid-path path 
>> none/x
** Script error: invalid-path x 
>> undefined-head/x
** Script error: not-defined undefined-head 
;; path refinements the function does not have are ignored
>> mold/x/only [1 2]
== "1 2"
