Copies and reversal: copy with /part and /deep, reverse with /part, and the
line-break markers new-line and new-line?.

The refinements come from the declarations of the boot text:
>> reduce [native? :copy native? :reverse native? :insert]
== [true true true]

;; a copy starts at the source's position and shares nothing with it
>> s: next "abcdef" c: copy s reduce [c index? c same? c s append c "!" s]
== ["bcdef!" 1 false "bcdef!" "bcdef"]
>> reduce [copy #{0102} copy next %ab.c copy <t> copy next [1 2 3] copy first [(1 2)] copy tail "abc"]
== [#{0102} %b.c <t> [2 3] (1 2) ""]
;; /part: a count, a position in the same series, or another series' length
>> s: "abcdef" reduce [copy/part s 3 copy/part s 0 copy/part s -2 copy/part s 99 copy/part next s at s 4]
== ["abc" "" "" "abcdef" "bc"]
>> s: [1 2 3 4] reduce [copy/part s at s 3 copy/part at s 3 s copy/part s "xyz" copy/part s 1.9 copy/part s none]
== [[1 2] [] [1 2 3] [1] []]
;; shallow copies share nested series, deep ones share none at any level
>> a: [[1 [2]] "s" #{01}] c: copy a d: copy/deep a
== [[1 [2]] "s" #{01}]
>> reduce [same? first a first c  same? first a first d  same? second first a second first d  same? second a second d]
== [true false false false]
>> append second first d 3 reduce [a d]
== [[[1 [2]] "s" #{01}] [[1 [2 3]] "s" #{01}]]
;; /deep with /part limits only the outer block
>> copy/deep/part [[1] [2] [3]] 2
== [[1] [2]]
;; a block that holds itself is copied once, its copy holding the copy
>> b: [1] insert/only tail b b c: copy/deep b
== [1 [...]]
>> reduce [same? second c c  same? second c b]
== [true false]
;; a copy of a position beyond the tail is empty
>> b: [1 2 3] p: at b 3 clear b reduce [copy p copy/part p 2 copy/deep p]
== [[] [] []]
;; values that are not series come back as they are
>> reduce [copy 5 copy none copy 1x2 copy 'w copy first [a/b]]
== [5 none 1x2 w a/b]

;; reverse works in place from the position, up to the tail or the /part end
>> b: [1 2 3 4] reduce [reverse b b]
== [[4 3 2 1] [4 3 2 1]]
>> reduce [reverse/part [1 2 3 4] 2 reverse next "abcd" reverse #{010203} reverse %abc reverse 1x2]
== [[2 1 3 4] "dcb" #{030201} %cba 2x1]
>> s: "abcdef" reduce [index? reverse/part next s at s 4 s]
== [2 "acbdef"]
>> reduce [reverse/part "abc" 0 reverse/part "abc" -3 reverse/part "abc" 99 reverse/part "abc" 9223372036854775807]
== ["abc" "abc" "cba" "cba"]
;; parens, tuples, images and other values are left alone
>> reduce [reverse first [(1 2)] reverse 1.2.3 reverse 5 reverse tail [1 2]]
== [(1 2) 1.2.3 5 []]

;; new-line marks nothing and new-line? is always false
>> reduce [new-line [a b] true new-line? [a b] new-line? 5]
== [[a b] false false]
