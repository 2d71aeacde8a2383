Changing series in place: insert, append, change, remove and clear on
blocks, text and binaries, with /part, /only and /dup; series inserted into
themselves; positions beyond the tail; hostile counts. Each case shows the
index of the result (taken at once) and then the whole series.

The refinements come from the declarations the boot text makes:
>> reduce [native? :insert native? :change native? :remove]
== [true true true]

;; insert into blocks: spliced, /only, /dup; the result is after the insertion
>> b: [a b] reduce [index? insert b [x y] b]
== [3 [x y a b]]
>> b: [a b] reduce [index? insert/only b [x y] b]
== [2 [[x y] a b]]
>> b: [a] reduce [index? insert/dup b 'x 3 b]
== [4 [x x x a]]
>> b: [a] reduce [index? insert/dup next b [x y] 2 b]
== [6 [a x y x y]]
>> b: [a] reduce [index? insert/dup b 'z 0 index? insert/dup next b 'z -4 b]
== [1 2 [a]]
;; parens are inserted whole; a block is spliced from its position
>> b: [a b] reduce [index? insert b first [(p q)] index? insert tail b next [1 2] b]
== [2 5 [(p q) a b 2]]
;; /part is accepted and changes nothing; /dup needs an integer
>> b: [a] reduce [index? insert/part b [x y] 1 index? insert/dup b 'z 2.5 b]
== [3 2 [z x y a]]
;; text takes the formed value; a block gives its elements' forms run together
>> s: "ab" reduce [index? insert s 12 s]
== [3 "12ab"]
>> s: "ab" reduce [index? insert s [1 "x" #"y" [2 3] #"^(41)"] s]
== [8 "1xy2 3Aab"]
>> s: "ab" reduce [index? insert/dup s "-" 0 index? insert/dup next s "-=" 2 s]
== [1 6 "a-=-=b"]
>> reduce [head insert %a.q "dir/" head insert <b> 'x head insert next #abc 1.5 head insert tail a@b ".c"]
== [%dir/a.q <xb> #a1.5bc a@b.c]
;; a binary takes raw bytes of text and binaries, the formed text of the
;; rest, and keeps its position
>> x: #{0102} reduce [index? insert next x "AB" index? insert x #"C" index? insert tail x 7 x]
== [2 1 6 #{430141420237}]
>> x: #{0102} reduce [index? insert/dup next x next #{AABB} 3 x]
== [2 #{01BBBBBB02}]
;; targets that are not blocks, parens, text or binaries come back as they are
>> reduce [insert 5 1 insert none [1] insert first [a/b] 'c insert 1.2.3 4 insert #[none] "x"]
== [5 none a/b 1.2.3 none]
;; a series inserted into itself is copied first
>> b: [1 2] reduce [index? insert b b b]
== [3 [1 2 1 2]]
>> b: [1 2] reduce [index? insert tail b b b]
== [5 [1 2 1 2]]
>> b: [1 2 3] reduce [index? insert/dup next b next b 2 b]
== [6 [1 2 3 2 3 2 3]]
>> s: "ab" reduce [index? insert tail s s index? insert/dup s next s 2 s]
== [5 7 "babbababab"]
;; text formed from a block that shows the target is formed before it grows
>> s: "ab" reduce [index? insert tail s reduce [reduce [s s]] s]
== [8 "abab ab"]
>> s: "ab" reduce [index? append s 12 index? append s [3 4] s]
== [1 1 "ab1234"]
;; hostile counts are refused before anything is allocated
>> insert/dup "ab" "x" 1000000000000000000
** Script error: no-memory  
>> insert/dup [] 'x 9223372036854775807
** Script error: no-memory  
>> insert/dup #{} #{0102} 4611686018427387904
** Script error: no-memory  
>> reduce [insert/dup [a] [] 1000000000000000000 insert/dup "a" "" 9223372036854775807]
== [[a] "a"]

;; append adds at the tail and gives the series at its head
>> b: next [1 2] reduce [index? append b [3 4] index? append b [[5]] head b]
== [1 1 [1 2 3 4 [5]]]
>> reduce [append "ab" 3.5 append "ab" [1 #"x"] append #{01} "AB" append #{01} 2 append 5 6]
== ["ab3.5" "ab1x" #{014142} #{0132} 5]
>> s: "xy" append s s
== "xyxy"
;; onto a block, one value goes in whole but a block, which is spliced (also itself)
>> b: [1] append b first [(p)] append b first [a/b] append b 'w append/only b [x] append b none
== [1 (p) a/b w [x] none]
>> b: [1 2] append b b
== [1 2 1 2]
>> s: "xy" reduce [copy append next s next "abc" copy append s #"!" copy append s tail "q" append s next s]
== ["xybc" "xybc!" "xybc!" "xybc!ybc!"]
;; text put together piece by piece: integers at each width and its
;; bounds, and strings of every short length
>> s: copy "" foreach n [0 7 9 10 99 100 999 1000 9999 10000 99999 100000 999999 1000000 1099511627776 999999999999999999 1000000000000000000 9223372036854775807 -1 -10 -100 -99999 -1000000000000000000 -9223372036854775807 -9223372036854775808] [append s n append s #" "] s
== {0 7 9 10 99 100 999 1000 9999 10000 99999 100000 999999 1000000 1099511627776 999999999999999999 1000000000000000000 9223372036854775807 -1 -10 -100 -99999 -1000000000000000000 -9223372036854775807 -9223372036854775808 }
>> s: copy "" t: "abcdefghijklmnopq" repeat n 17 [append s copy/part t n append s #"|"] s
== {a|ab|abc|abcd|abcde|abcdef|abcdefg|abcdefgh|abcdefghi|abcdefghij|abcdefghijk|abcdefghijkl|abcdefghijklm|abcdefghijklmn|abcdefghijklmno|abcdefghijklmnop|abcdefghijklmnopq|}

;; change: one element per round without /part, up to part with it
>> b: [a b c] reduce [index? change b [x y] b]
== [3 [x y b c]]
>> b: [a b c] reduce [index? change/part b 'x 2 b]
== [2 [x c]]
>> b: [a b c] reduce [index? change/only b [x y] b]
== [2 [[x y] b c]]
>> b: [a b c d e] reduce [index? change/dup next b 'x 2 b]
== [4 [a x x d e]]
>> b: [a b c d e] reduce [index? change/dup/part next b [x y] 2 3 b]
== [6 [a x y x y]]
>> b: [a b c] reduce [index? change/dup next b 'x 0 index? change/dup next b 'x -1 b]
== [2 2 [a b c]]
>> b: [a b] reduce [index? change tail b 'z index? change/part b [] 5 b]
== [4 1 []]
;; /part given as a position in the same series, or as another series' length
>> b: [a b c d] reduce [index? change/part b 'x at b 3 b]
== [2 [x c d]]
>> b: [a b c d] reduce [index? change/part next b 'y [1 2] b]
== [3 [a y d]]
;; text: the formed value replaces up to part chars; /only and /dup do nothing
>> s: "abc" reduce [index? change s "XY" s]
== [3 "XYbc"]
>> s: "abc" reduce [index? change/part s "X" 3 s]
== [2 "X"]
>> s: "abc" reduce [index? change/dup next s 7 3 s]
== [3 "a7c"]
>> s: "abc" reduce [index? change/part next s [] 1 s]
== [2 "ac"]
;; binaries and other values are not changed
>> reduce [change #{0102} #{FF} change 1.2.3 4 change none 1]
== [#{0102} 1.2.3 none]
;; changing a block with itself
>> b: [1 2 3] reduce [index? change/dup next b b 2 b]
== [8 [1 1 2 3 1 2 3]]
>> change/dup [1 2] [] 1000000000000000000
== []
>> change/dup [1] 'x 1000000000000000000
** Script error: no-memory  

;; remove takes one element, or up to part, at the position
>> b: [a b c d] reduce [index? remove next b b]
== [2 [a c d]]
>> s: "abcd" reduce [index? remove/part at s 3 5 index? remove/part s 0 index? remove/part s -2 s]
== [3 1 1 "ab"]
>> s: "abcd" reduce [index? remove/part next s at s 3 s]
== [2 "acd"]
>> x: #{010203} reduce [index? remove/part next x 9223372036854775807 x]
== [2 #{01}]
;; a removal near the head: other values keep their positions, which now
;; see the elements that moved up; a block used as a queue keeps its order
>> b: [1 2 3 4 5 6] c: at b 4 d: next b remove b reduce [b c d]
== [[2 3 4 5 6] [5 6] [3 4 5 6]]
>> remove next b reduce [b c d]
== [[2 4 5 6] [6] [4 5 6]]
>> q: copy [] repeat i 5 [append q i] repeat i 40 [remove q append q i * 10] q
== [360 370 380 390 400]
>> s: "abcdef" remove s remove next s append s "gh" insert s "<" s
== "<bdefgh"
;; parens and values that are not series are left alone
>> reduce [remove first [(1 2)] remove 5 remove first [a/b]]
== [(1 2) 5 a/b]

;; clear cuts at the position
>> b: [a b c] reduce [index? clear next b b]
== [2 [a]]
>> s: "abc" reduce [index? clear at s 2 append s "Z"]
== [2 "aZ"]
>> reduce [clear #{0102} clear first [(1)] clear 5]
== [#{} (1) 5]

;; a position beyond the tail: removal does nothing, insertion appends
>> b: [1 2 3 4] c: at b 4 clear next b
== []
>> reduce [index? remove c index? clear c b]
== [4 4 [1]]
>> reduce [index? insert c 'z b]
== [3 [1 z]]
>> s: "abcd" t: at s 4 clear s reduce [index? change t "x" s]
== [2 "x"]
;; text and binaries grown past a megabyte by many appends keep every byte
>> s: copy "" repeat i 300000 [append s "abcdefg" append s i] insert s "<" reduce [length? s copy/part s 9 copy/part skip s 2000001 20 last s]
== [3788896 "<abcdefg1" "2393abcdefg162394abc" #"0"]
>> b: make binary! 0 repeat i 200000 [append b #{DEADBEEF0102}] reduce [length? b copy/part skip b 1199990 8]
== [1200000 #{BEEF0102DEADBEEF}]
