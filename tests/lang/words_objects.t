Words and objects: get, set, unset, value?, in, use, with, collect and
keep, the reflection natives and infix. Objects here are made with `with`
from system/options until object construction exists.

>> reduce [get 'undefined-word get system get 5]
== [none none none]
>> x: 5 q: [x: :x] reduce [get 'x get q/1 get q/2 get /x]
== [5 5 5 5]
;; set: words beyond the values are left alone; a non-block value sets nothing
>> a: 10 c: 30 set [a b c] [1 2] reduce [a b c]
== [1 2 30]
>> set [a b] 5
== 5
>> a
== 1
>> set [a 7 b] [3 4 5] reduce [a b]
== [3 5]
>> reduce [value? 'print value? 'no-such-word value? 5 value? "print"]
== [true false false false]
>> unset 'a value? 'a
== false
;; unset creates nothing
>> unset 'never-seen value? 'never-seen
== false
>> o: with system/options [n: 1 items: [1 [2]] text: "t" f: func [] [n]] o/n
== 1
>> reduce [get in o 'n in o 'nofield in 5 'n in o "n"]
== [1 nofield none none]
;; a word bound to an object sets its field, or adds one
>> set in o 'n 2 set in o 'extra 3 reduce [o/n o/extra]
== [2 3]
;; use: new words for the body, seen by all code that runs meanwhile
>> x: 100 use [x] [x: 1 x]
== 1
>> x
== 100
>> code: [x + 1] use [x] [x: 5 do code]
== 6
>> use [u1 u2] [reduce [value? 'u1 value? 'u2]]
== [false false]
>> use 'w [w: 3 w]
== 3
;; with: series fields are copied deeply, functions work on the new object
;; a plain word takes the next value as it stands, a paren evaluated
>> p: with o [n: 1 + 1 flag true extra (2 * 5)] reduce [p/n word? p/flag p/extra o/n]
== [2 true 10 2]
>> reduce [same? p/items o/items same? p/items/2 o/items/2 p/items = o/items]
== [false false true]
>> same? p/text o/text
== false
;; a block that holds itself is copied once and still holds itself
>> c: with system/options [b: [1 2]] c/b/2: c/b d: with c [] reduce [same? d/b second d/b same? d/b c/b]
== [true false]
>> p/n: 40 reduce [p/f o/f]
== [40 2]
>> same? p/self p
== true
>> with 5 [a: 1]
== 5
>> words-of with o [n: 7 q: n + 1]
== [boot home args script quiet n items text f extra q]
>> collect [keep 1 keep [2 3] loop 2 [keep 'x]]
== [1 2 3 x x]
>> collect [collect [keep 1] keep 2]
== [2]
>> reduce [keep 5 collect []]
== [5 []]
;; a prototype of many fields (found through an index) goes over whole: the
;; new object finds every field, its cloned function reads the new object,
;; and the prototype keeps its own values
>> big: with system/options [a: 1 b: 2 c: 3 d: 4 e: 5 f: 6 g: 7 h: 8 i: 9 get-h: func [] [h]] kid: with big [h: 80 j: 10] reduce [kid/a kid/h kid/j kid/get-h big/h big/get-h same? kid/self kid]
== [1 80 10 80 8 8 true]
>> words-of kid
== [boot home args script quiet a b c d e f g h i get-h j]
;; reflection
>> r: with system/options [a: 1] reduce [words-of r values-of r]
== [[boot home args script quiet a] [none "./" [] none false 1]]
>> none? body-of r
== true
>> w: words-of r get w/2
== "./"
>> f: func [a /b] [a + 1] reduce [spec-of :f body-of :f]
== [[a /b] [a + 1]]
>> reduce [words-of 5 values-of :f body-of "x" spec-of none]
== [none none none none]
>> reduce [bound? 'x unbind 'x alias 'x "y" protect 'x unprotect 'x comment "c"]
== [true x x x x none]
;; bind reaches every nested block, however many there are
>> nested: copy [] repeat i 40 [append/only nested copy [x]] x: 1 c: context [x: 99] ()
>> bind nested c total: 0 foreach b nested [total: total + do b] total
== 3960
