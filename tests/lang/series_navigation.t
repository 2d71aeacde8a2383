Series navigation and position queries: head, tail, next, back, skip, at,
index?, head?, tail?, empty?, length? and series? on every kind of series,
on values that are not series, and on positions left beyond the tail when
the series was shortened through another value.

;; skip and at clamp to the head and the tail; at counts from 1
>> s: [1 2 3]
== [1 2 3]
>> reduce [index? skip s 2  index? skip s 10  index? skip s -5  index? skip next s -1]
== [3 4 1 1]
>> reduce [index? at s 0  index? at s 1  index? at s 3  index? at s -7  index? at s 99]
== [1 1 3 1 4]
>> reduce [index? at next s 2  index? skip tail s 1  index? skip tail s -1]
== [2 4 3]
;; counts far outside any series, and decimals (truncated) and logic
>> reduce [index? skip s 9223372036854775807  index? skip next s -9223372036854775808  index? at s -9223372036854775808]
== [4 1 1]
>> reduce [index? skip s 1.9  index? skip s -1e300  index? skip s 1e300  index? skip s true  index? skip s false  index? at s true]
== [2 1 4 2 1 1]
;; other offset types leave the position alone
>> reduce [index? skip next s "x"  index? at next s none]
== [2 2]
;; next and back stop at the ends
>> reduce [index? next tail s  index? back head s  index? next s  index? back tail s]
== [4 1 2 3]
>> reduce [head? s  head? next s  tail? s  tail? tail s  empty? tail s  empty? []]
== [true false false true true true]
;; every series type moves alike
>> reduce [next "abc" next #{010203} next %abc next http://x next a@b.c next #abc next <abc> next first [(1 2)]]
== ["bc" #{0203} %bc ttp://x @b.c #bc <bc> (2)]
>> reduce [length? "abc"  length? next "abc"  length? #{0102}  length? tail [1 2]  length? next %ab  length? <tag>]
== [3 2 2 0 1 3]
;; values that are not series
>> reduce [next 5  back 5  head 5  tail 5  skip 5 1  at 5 2  index? 5  head? 5  tail? 5]
== [5 5 5 5 5 5 1 false true]
>> reduce [length? 5  length? none  length? 1.2.3.4  length? 'word  length? 'a/b/c  length? :print  length? func [a] [a]]
== [1 1 4 1 1 2 2]
>> reduce [empty? none  empty? 0  empty? ""  empty? next "a"  empty? 'w]
== [true true true true true]
>> reduce [series? "a"  series? #{}  series? []  series? first [()]  series? %f  series? http://x  series? a@b  series? #i  series? <t>]
== [true true true true true true true true true]
>> reduce [series? 1  series? none  series? 'a/b  series? 1x2  series? :print]
== [false false false false false]
;; a position left beyond the tail by clearing through another reference
>> b: [1 2 3 4 5] c: skip b 4 clear b
== []
>> reduce [index? c  length? c  tail? c  head? c  index? next c  index? back c  index? skip c 0  index? at c 9]
== [5 -4 true false 5 4 1 1]
>> reduce [first b  pick c 1  last c  second c]
** Script error: past-end  
>> reduce [pick c 1  last c  second c  first c]
== [none none none none]
