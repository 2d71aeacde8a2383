to: conversion to every target datatype from every kind of source, the
to- natives and to-hex.

;; a first argument that is no datatype, a target without conversion, or a
;; value already of the target type comes back unchanged
>> s: "abc" reduce [to 5 "x" to none! 3 to function! 3 to error! "e" same? s to string! s]
== ["x" 3 3 "e" true]
>> i: #abc reduce [same? i to issue! i to issue! i]
== [false #abc]
>> reduce [to logic! none to logic! 0 to logic! "" to logic! false to logic! unset]
== [false true true false false]
;; integers: truncation toward zero, text read from the position
>> reduce [to integer! true to integer! 2.9 to integer! -2.9 to integer! #"A" to integer! 3x4 to integer! 1:02:03.5 to integer! $3.99 to integer! negate $3.99 to integer! 1.2.3]
== [1 2 -2 65 3 3723 3 -3 0]
>> reduce [to integer! "  -42xyz" to integer! "12abc" to integer! next "x7" to integer! "+5" to integer! "99999999999999999999"]
== [-42 12 7 5 9223372036854775807]
;; text beyond the 64-bit range stops at its limits
>> reduce [to integer! "-9223372036854775808" to integer! "9223372036854775807" to integer! "-99999999999999999999"]
== [-9223372036854775808 9223372036854775807 -9223372036854775808]
>> reduce [to integer! 1e300 to integer! -1e300]
== [-9223372036854775808 -9223372036854775808]
>> to integer! "x"
** Script error: invalid-arg to-integer x
>> e: disarm try [to integer! " - 1"] reduce [e/id e/arg1]
== [invalid-arg to-integer]
>> reduce [to decimal! 3 to decimal! "1.5e3xyz" to decimal! " -.25" to decimal! "x" to decimal! 1:30.5 to decimal! $1.25 to decimal! #"a"]
== [3.0 1500.0 -0.25 0.0 5400.5 1.25 0.0]
>> reduce [to char! 65 to char! 321 to char! next "ab" to char! tail "ab" to char! 65.0]
== [#"A" #"A" #"b" #"^@" #"^@"]
;; tuples from numbers, pairs, text, binaries and blocks
>> reduce [to tuple! 255 to tuple! 16909060 to tuple! -1 to tuple! 257.5 to tuple! #"A" to tuple! 300x2 to tuple! none]
== [0.0.0 1.2.3.4 255.255.255 0.0.1.2 0.0.0.65 44.2.0 0.0.0.0]
>> reduce [to tuple! "1.2" to tuple! "300.-5.7" to tuple! "1.2.3.4.5" to tuple! "1.2x" to tuple! "x"]
== [1.2.0 255.0.7 1.2.3.4.5 1.2.0 0.0.0]
>> reduce [to tuple! #{01020304} to tuple! #{010203FF} to tuple! #{0102} to tuple! #{} to tuple! next #{FF0102}]
== [1.2.3.4 1.2.3 1.2.0 0.0.0 1.2.0]
>> reduce [to tuple! [1 2] to tuple! [300 -5 2.5 #"A"] to tuple! [a b c] length? to tuple! [] length? to tuple! "x"]
== [1.2.0 255.0.3.65 0.0.0 0 0]
>> to tuple! [1 2 3 4 5 6 7 8 9 10 11]
** Script error: out-of-range 11 
>> reduce [to pair! 3 to pair! 2.5 to pair! #"A" to pair! 1.2.3 to pair! "3x4" to pair! "5" to pair! " -2X7" to pair! "x" to pair! [2.5] to pair! [1 2] to pair! [] to pair! 1:00]
== [3x3 3x3 65x65 1x2 3x4 5x5 -2x7 0x0 3x3 1x2 0x0 0x0]
;; text and binaries
>> reduce [to string! 12 to string! [a "b" [c]] to string! #"x" to string! 'w to string! next %ab]
== ["12" "a b c" "x" "w" "b"]
>> reduce [to binary! #"A" to binary! 1.2.3 to binary! next "abc" to binary! 12 to binary! [a b]]
== [#{41} #{010203} #{6263} #{3132} #{612062}]
>> to binary! make image! [1x1 1.2.3.4]
== #{03020104}
;; blocks and parens: text is scanned, other values are wrapped
>> b: to block! next "x [a] 1 + 2" reduce [b length? b new-line? b]
== [[[a] 1 + 2] 4 false]
>> reduce [to block! #{3120322033} to block! 5 to block! 'w to block! ""]
== [[1 2 3] [5] [w] []]
>> b: [1 2] p: to paren! b reduce [p same? p to paren! p type? p]
== [(1 2) true paren!]
>> append p 3 b
== [1 2 3]
>> reduce [to paren! 5 to paren! "x"]
== [(5) ("x")]
;; words of every kind from words, text and formed values
>> reduce [to word! "abc" to word! first [x:] to set-word! 'a to get-word! "g" to lit-word! 12 to refinement! first [:r] to word! 1.5]
== [abc x a: :g '12 /r 1.5]
>> o: make object! [f: 9] w: to word! in o 'f get w
== 9
;; paths from blocks, text split at slashes, words
>> s: "a/1//b" p: to path! s reduce [mold :p s]
== ["a/1/b" "a/1//b"]
;; a path of another kind gives its values, as a block does
>> reduce [to set-path! first [a/b] to lit-path! first [x/y/z]]
== [a/b: 'x/y/z]
>> reduce [to set-path! [a b] to get-path! next [x y z] to lit-path! 'w to path! 5 to path! "" type? to lit-path! "a/b"]
== [a/b: :y/z 'w   lit-path!]
;; files, urls, e-mail, issues and tags hold the formed text
>> reduce [to file! next "abc" to file! 12 to url! 12345 to email! "a@b" to issue! "x y" to tag! 'img to tag! <b>]
== [%bc %12 12345 a@b #x y <img> <<b>>]
;; objects and datatypes
>> o: to object! [a: 1 + 1] reduce [o/a mold to object! 5]
== [2 "make object! [^/]"]
>> reduce [to datatype! "Integer!" to datatype! "" to datatype! 'money! to datatype! "string" to datatype! "port!" to datatype! integer!]
== [integer! none! money! none! none! integer!]
;; times, dates and money
>> reduce [to time! 90 to time! 1.5 to decimal! to time! -1.25 to time! "1:30 x" to time! "x 1:30" to time! none]
== [0:01:30 0:00:01.5 -1.25 1:30 0:00 0:00]
>> reduce [to date! 0 to date! 19782 to date! "3-Mar-2003 x" to date! "x" to date! [2024 2 29] to date! none]
== [1-Jan-1970 29-Feb-2024 3-Mar-2003 1-Jan-1970 29-Feb-2024 1-Jan-1970]
>> to date! [2024 13 1]
** Script error: invalid-arg date 
>> reduce [to money! 5 to money! 1.23456 to money! -1.999 to money! "5" (to money! 1.23456) = $1.23 ($0 + 1.23456) = $1.23]
== [$5.00 $1.23 -$2.00 $0.00 true false]
;; images and bitsets
>> i: make image! 2x2 reduce [same? i to image! i to image! 5]
== [true 5]
>> reduce [mold to bitset! "ab" mold to bitset! [#"a"]]
== [{make bitset! #{
0000000000000000000000000600000000000000000000000000000000000000
}} {make bitset! #{
0000000000000000000000000200000000000000000000000000000000000000
}}]
;; the to- words convert like to (to-get-path, to-map and to-typeset are the
;; mezzanine extensions' own)
>> reduce [to-integer "7" to-decimal 7 to-string 7 to-block "7" to-binary "7" to-char 55 to-logic none to-word "w" to-lit-word "w" to-set-word "w" to-get-word "w" to-refinement "w" to-file "f" to-tuple 7 to-pair 7]
== [7 7.0 "7" [7] #{37} #"7" false w 'w w: :w /w %f 0.0.0.7 7x7]
>> reduce [to-hash "a b" to-list 1 to-path "a/b" to-set-path "a" to-lit-path "a" to-datatype "time!"]
== [[a b] [1] a/b a: 'a time!]
>> reduce [to-date 1 to-time 1 to-money 1 to-email "e@f" to-url "u:v" to-tag "t" to-issue "i" mold to-object [a: 1] to-paren 1 mold to-bitset "a"]
== [2-Jan-1970 0:00:01 $1.00 e@f u:v <t> #i "make object! [^/    a: 1^/]" (1) {make bitset! #{
0000000000000000000000000200000000000000000000000000000000000000
}}]
>> reduce [to-hex -1 to-hex 255 to-hex #"a" to-hex 2.5 to-hex -2.5 to-hex 4294967296 to-hex "ff" to-hex 1e300]
== [#FFFFFFFF #000000FF #00000061 #00000003 #FFFFFFFD #00000000 #00000000 #00000000]
