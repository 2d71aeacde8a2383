make: objects from a spec block or a prototype, and the value of every other
target datatype from a spec; make with an example value.

;; make object!: self first, the set-words as fields, the spec evaluated in the object
>> o: make object! [a: 1 b: a + 1 print "side" c: does [a * 10]] reduce [o/a o/b o/c same? o o/self]
side
== [1 2 10 true]
>> mold o
== {make object! [
    a: 1
    b: 2
    c: func [][a * 10]
]}
>> reduce [o/a o/b o/c]
== [1 2 10]
;; a field read before it is set holds none; other expressions are dropped
>> p: make object! [x: y y: 2 3 + 4] reduce [p/x p/y]
== [none 2]
>> mold make object! [1 2]
== "make object! [^/]"
;; the spec runs as a copy of its blocks: a spec met again, as inside a
;; function, makes objects that keep their own functions and blocks
>> mk: func [v] [make object! [n: v get: func [] [n] self-n: func [] [self/n] here: [n]]]
== func [v][make object! [n: v get: func [] [n] self-n: func [] [self/n] here: [n]]]
>> a: mk 1 b: mk 2 reduce [a/get b/get a/self-n b/self-n do a/here do b/here]
== [1 2 1 2 1 2]
>> spec: [n: 1 code: [n + 1]] q: make object! spec reduce [do q/code same? q/code spec/4]
== [2 false]
;; so does a spec of plain fields: the spec itself stays unbound, and what
;; it appends to itself while it runs is not run
>> spec: [a: b] b: 1 o: make object! spec b: 2 do spec reduce [a o/a]
== [2 1]
>> spec: [a: 1 n: length? append spec to set-word! 'c] o: make object! spec reduce [o/n words-of o]
== [10 [a n]]
>> spec: next [x: 1 a: 2 b: a + 1] o: make object! spec reduce [o/a o/b words-of o]
== [2 3 [a b]]
;; a plain spec's words that name fields (in any case, before or after their
;; set-words, as get-words) are bound to the object, the others left unbound
>> word-of: func ['w] [w] i: 5 o: make object! [a: word-of b b: 1 c: word-of i d: :b e: word-of B f: word-of A] i: 6 ()
>> reduce [get o/a get o/c o/d get o/e get get o/f]
== [1 6 1 1 1]
;; a spec with many blocks, some met twice, is copied whole all the same
>> many: copy [] shared: [s] repeat i 40 [append many to set-word! join "f" i append/only many reduce [i shared]] ()
>> o: make object! many reduce [o/f40/1 same? o/f1 many/2 same? o/f1/2 shared same? o/f1/2 o/f2/2]
== [40 false false true]
;; words that are not fields are found through the context the object was made in
>> outer: 7 r: make object! [v: outer * 2 g: func [] [outer + v]] reduce [r/v r/g]
== [14 21]
>> mold make object! 5
== "make object! [^/]"
>> mold construct [a: 1 + 1]
== "make object! [^/    a: 2^/]"
;; an error while the object block runs reaches the caller
>> make object! [a: 1 b: missing-word]
** not-defined 'missing-word' idx=4 len=4 root?=0 near: a: 1 b: missing-word
** Script error: not-defined missing-word 
>> e: disarm try [make object! [a: 1 + none]] e/id
== cannot-use
;; make from an example object: series copied deeply, functions rebound to the copy
>> proto: make object! [n: 1 items: [1 [2]] text: next "abc" f: func [] [n * 100]]
== make object! [
    n: 1
    items: [1 [2]]
    text: "bc"
    f: func [][n * 100]
]
>> k: make proto [n: 5 extra: n + 1] reduce [k/n k/extra k/f proto/n proto/f same? k k/self]
== [5 6 500 1 100 true]
>> append k/items/2 3 reduce [proto/items k/items]
== [[1 [2]] [1 [2 3]]]
>> reduce [k/text head k/text same? head k/text head proto/text]
== ["bc" "abc" false]
>> mold make proto none
== {make object! [
    n: 1
    items: [1 [2]]
    text: "bc"
    f: func [][n * 100]
]}
>> f: %a reduce [make file! f same? f make file! f]
== [%a false]
;; numbers: only a spec of the same type is used
>> reduce [make integer! 5 make integer! "12" make integer! 2.5 make decimal! 2.5 make decimal! 5 make decimal! "1.5"]
== [5 0 0 2.5 0.0 0.0]
;; tuples and pairs convert as to does
>> reduce [make tuple! 255 make tuple! [1 2] make pair! "3x4" make pair! 2.5]
== [0.0.0 1.2.0 3x4 3x3]
;; strings: an integer is no capacity; anything else is formed
>> reduce [make string! 10 make string! [a "b" 1.5] make string! 'word make string! next "abc"]
== ["" "a b 1.5" "word" "bc"]
>> b: #{0102} reduce [make binary! next "abc" make binary! 5 same? b make binary! b]
== [#{6263} #{} true]
;; a block spec is the same block, not a copy
>> blk: [a b] append make block! blk 'c blk
== [a b c]
>> reduce [make block! 10 make block! -5 make block! "x" make block! 'w]
== [[] [] ["x"] [w]]
;; words of every kind from a string, a word or the formed value
>> reduce [make word! next "xyz" make set-word! 'a make get-word! "g" make lit-word! first [s:] make refinement! 12]
== [yz a: :g 's /12]
>> reduce [make file! next "ab c" make file! 12 make file! [a b]]
== [%b c %12 %a b]
>> f: make function! [x /twice] [either twice [x * 2] [x]] reduce [f 3 f/twice 3]
== [3 6]
>> g: make function! [x] none mold :g
== "func [x][]"
;; times: hours, minutes and seconds from a block (decimals rounded, chars their code);
;; a fourth value counts nanoseconds
>> reduce [make time! 1:02:03 make time! [1 2 3] make time! [1 2.5 #"^A"] make time! [1 x 3] make time! [1 2]]
== [1:02:03 1:02:03 1:03:01 1:00:03 0:00]
>> reduce [make time! [0 0 1 250000000] make time! [0 0 0 1500000000] make time! [0 0 1 -1] make time! 90]
== [0:00:01.25 0:00:01.5 0:00:00.999999999 0:00]
>> reduce [make date! [2024 2 29] make date! [1 3 2025 10:00] make date! 3-Mar-2003 make date! "1-1-2000" make date! none]
== [29-Feb-2024 1-Mar-2025/10:00 3-Mar-2003 1-Jan-1970 1-Jan-1970]
>> make date! [2024 13 1]
** Script error: invalid-arg date 
>> make date! [1 2]
** Script error: invalid-arg date 
;; images: a pair, an integer n for n by n, or [size colour transparency]
>> i: make image! 3x2 reduce [i/size length? i first i]
== [3x2 6 0.0.0.0]
>> i4: make image! 4 i0: make image! 0x-5 ix: make image! "x" reduce [i4/size i0/size ix/size]
== [4x4 1x1 1x1]
>> mold make image! [2x1 10.20.30.40]
== {make image! [2x1 #{
0A141E0A141E
} #{
2828
}]}
>> i: make image! [2 1.2.3 300] reduce [i/size first i]
== [2x2 1.2.3.44]
>> i: make image! 2x2 same? i make image! i
== true
;; sizes beyond one buffer are refused before anything is allocated
>> make image! 100000000x100000000
** Script error: no-memory  
>> make image! [2147483647]
** Script error: no-memory  
;; bitsets: string bytes below 128; blocks of chars, integers, strings and ranges
>> mold make bitset! "ab^(80)"
== {make bitset! #{
0000000000000000000000000600000000000000000000000000000000000000
}}
>> mold make bitset! [#"0" - #"9" 65 "z" #"q" - #"a"]
== {make bitset! #{
000000000000FF03020000000000000400000000000000000000000000000000
}}
>> mold make bitset! none
== {make bitset! #{
0000000000000000000000000000000000000000000000000000000000000000
}}
;; other datatypes come back themselves; structs and routines come with the foreign-function layer
>> reduce [make money! 5 make none! 1 make logic! 1 make url! "x" make char! 65]
== [money! none! logic! url! char!]
>> make struct! [a [int]] none
** Script error: native-not-implemented make struct!
>> make routine! [] none "f"
** Script error: native-not-implemented make routine!
;; from an example series: a new empty one of the same type
>> s: "abc" n: make s 100 append n "x" reduce [s n make #{01} 3 make [a] 2 make first [(x)] 0]
== ["abc" "x" #{} [] ()]
>> make "abc" 1000000000000000000
== ""
>> reduce [make 5 10 make 'w "x" make 1.2.3 none]
== [5 w 1.2.3]
