Start-up: which words the texts leave as functions and which stay natives,
the words start-up removes, the aliases and constants of the mezzanine
section, and the behaviour of its functions.

;; the language definitions stay in force over the natives of those names
>> foreach w [append attempt charset collect does empty? for forever func join probe reform rejoin replace] [unless function? get w [print w]]

;; re-asserted at the end of start-up: natives again
>> foreach w [round forall forskip exists? rename delete with size? dir? make-dir clean-path split-path dirize suffix? apply] [unless native? get w [print w]]

;; declarations are tied to their natives; action and infix are gone
>> reduce [native? :insert native? :parse native? :print value? 'action value? 'infix]
== [true true true false false]
;; the to- functions: one per converting datatype, the rest stay natives
>> reduce [function? :to-integer function? :to-none function? :to-image function? :to-library native? :to-object native? :to-hash]
== [true true true true true true]
>> reduce [value? 'to-routine value? 'to-unset value? 'to-struct value? 'to-native value? 'to-op]
== [false false false false false]
>> reduce [to-integer "12" to-string 5 to-pair [3 4] to-word "w"]
== [12 "5" 3x4 w]
;; aliases and constants
>> reduce [same? :min :minimum same? :max :maximum same? :abs :absolute same? :empty? :tail? same? :q :quit same? :! :not same? QELTA system]
== [true true true true true true true]
>> reduce [on off yes no zero null bs newpage slash backslash escape cr lf crlf]
== [true false true false 0 #"^@" #"^H" #"^L" #"/" #"\" #"^[" #"^M" #"^/" "^M^/"]
;; numbers
>> reduce [mod -1 3 mod 7 3 modulo 5 -3 modulo -5 3 sign? -2.5 sign? 0 sign? 3 as-pair 1 2]
== [2 1 2 1 -1 0 1 1x2]
;; values
>> reduce [found? false found? none true? 0 true? none also 1 2 quote (1 + 1) offset? s: [a b c] skip s 2]
== [true false true false 1 (1 + 1) 2]
>> d: none default d 5 n: 0 default n 7 reduce [d n]
== [5 0]
>> x: 42 ?? x
x: 42
== x
>> ?? 5
5
== 5
>> probe [1 "a"]
[1 "a"]
== [1 "a"]
;; series
>> reduce [append [1] [2 3] append/only [1] [2 3] repend [1] [1 + 1] join "a" [1 2] join 'w "x"]
== [[1 2 3] [1 [2 3]] [1 2] "a12" "wx"]
>> reduce [rejoin [] rejoin ["a" 1 2] rejoin [[1] 2] reform [1 + 1 "x"] remold [1 + 1 'x]]
== [[] "a12" [1 2] "2 x" "[2 x]"]
>> a: [1 2] b: [3] swap a b reduce [a b last? [x] last? [] undirize %dir/ undirize %file]
== [[3 2] [1] true false %dir %file]
>> s: [1 2] reduce [first+ s first+ s s]
== [1 2 []]
>> collect/into [keep 1 keep/only [2]] out: [0] out
== [1 [2] 0]
>> charset "ab"
== make bitset! #{
0000000000000000000000000600000000000000000000000000000000000000
}
>> reduce [attempt [1 / 0] attempt [1 + 1] catch [throw-on-error [1 / 0] 5]]
== [none 2 make error! [code: 400 type: math id: zero-divide]]
;; boot hooks
>> queue-boot 'x 1 [y] boot-list
== [1 x [y]]
>> free-boot reduce [value? 'boot-list value? 'queue-boot]
== [false false]
>> usage
Usage not provided.
>> set-net []
Set-Net not provided.
;; extract: records, several positions, defaults, /into, width 0
>> reduce [extract [1 2 3 4 5 6] 2 extract/index [a 1 b 2 c] 2 2 extract/index [a 1 x b 2 y] 3 [1 3] extract "abcdef" 2 extract [1 2] 0]
== [[1 3 5] [1 2 none] [a x b y] "ace" []]
>> reduce [extract/default reduce [1 2 none 4] 2 0 extract reduce ["a" none] 1 extract/into [1 2 3 4] 2 out: [x] out]
== [[1 0] ["a" none] [x] [1 3 x]]
;; map-each: one or several words per round, unset results left out, its words stay its own
>> reduce [map-each x [1 2 3] [x * 10] map-each [a b] [1 2 3 4] [a + b] map-each x [] [x] map-each c "ab" [c]]
== [[10 20 30] [3 7] [] [#"a" #"b"]]
>> x: 5 reduce [map-each x [1 2 3] [if odd? x [x]] map-each x [1 2] [()] x]
== [[1 none 3] [] 5]
;; collect-words
>> reduce [collect-words [a b: [c d] a 'e :f b] collect-words/deep [a b: [c d]] collect-words/set/deep [a b: [c: d] b:] collect-words/ignore [a b c] [b]]
== [[a b e f] [a b c d] [b c] [a c]]
;; resolve: only into fields without a value unless /all; /only by words or by index
>> t: context [a: 1 b: none c: ()] s: context [a: 10 b: 20 c: 30 d: 40] resolve t s reduce [t/a t/b t/c]
== [1 none 30]
>> t: context [a: 1 b: 2] s: context [a: 10 b: 20] resolve/all t s reduce [t/a t/b]
== [10 20]
>> t: context [a: 1 b: 2] s: context [a: 10 b: 20] resolve/all/only t s [b] reduce [t/a t/b]
== [1 20]
>> t: context [a: 1 b: 2] s: context [a: 10 b: 20] resolve/all/only t s 2 reduce [t/a t/b]
== [1 20]
;; forever ends by break, by a return in its body (giving the returned value) or by a throw
>> n: 0 reduce [forever [n: n + 1 if n = 3 [break]] n]
== [none 3]
>> f: func [] [forever [return 5]] f
== 5
>> catch [forever [throw 4]]
== 4
