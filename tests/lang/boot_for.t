The language-level for of the mezzanine section: counters of every
scalar type, series ranges, the errors for start and end that make no
range, and how the body runs (a function of the loop word).

;; it is the language definition after start-up
>> function? :for
== true
;; counters: integer, decimal, char, money, time, date; a bump of another type
>> reduce [collect [for i 1 10 3 [keep i]] collect [for x 0.5 1.5 0.25 [keep x]] collect [for c #"a" #"e" 2 [keep c]] collect [for i 1 2 0.5 [keep i]]]
== [[1 4 7 10] [0.5 0.75 1.0 1.25 1.5] [#"a" #"c" #"e"] [1 1.5 2.0]]
>> reduce [collect [for m $1 $2 $0.5 [keep m]] collect [for t 0:00 0:02 0:01 [keep t]] collect [for d 30-Jan-2020 2-Feb-2020 2 [keep d]]]
== [[$1.00 $1.50 $2.00] [0:00 0:01 0:02] [30-Jan-2020 1-Feb-2020]]
;; negative bumps count down; an empty range runs nothing and gives none
>> reduce [collect [for i 3 -3 -2 [keep i]] collect [for t 0:02 0:00 -0:01 [keep t]] for i 2 1 1 [i] for i 1 2 -1 [i]]
== [[3 1 -1 -3] [0:02 0:01 0:00] none none]
;; series: positions of one series; a negative bump also runs where it passes the end
>> s: [a b c d e] reduce [collect [for x s at s 4 2 [keep index? x]] collect [for x at s 5 s -2 [keep index? x]] collect [for x at s 5 at s 2 -1 [keep index? x]]]
== [[1 3] [5 3 1] [5 4 3 2]]
>> s: "abcde" reduce [collect [for x s at s 3 1 [keep copy x]] collect [for x s s -1 [keep index? x]] for x at s 3 s 1 [x]]
== [["abcde" "bcde" "cde"] [1] none]
;; the counter that stands still ends the loop: zero bump, wrap-around, a step too small to count, a series at its tail
>> reduce [collect [for i 1 3 0 [keep i]] collect [for i 9223372036854775806 9223372036854775807 1 [keep i]] collect [for x 1.0 1e30 1e-20 [keep x]]]
== [[1] [9223372036854775806 9223372036854775807] [1.0]]
>> s: [1 2 3] reduce [collect [for x s tail s 2 [keep index? x]] collect [for x s tail s 0 [keep index? x]]]
== [[1 3 4] [1]]
;; integers near the ends of the range: counted up front where the distance
;; fits, stepped and watched where it or the step does not
>> big: 9223372036854775807 small: negate big + 1 reduce [collect [for i big - 4 big 2 [keep i]] collect [for i small + 4 small -3 [keep i]] collect [for i small big big [keep i]] collect [for i big small small [keep i]] collect [for i 0 5 small [keep i]]]
== [[9223372036854775803 9223372036854775805 9223372036854775807] [-9223372036854775804 -9223372036854775807] [-9223372036854775808 -1 9223372036854775806] [9223372036854775807 -1] []]
>> n: 0 for i small big 1 [n: n + 1 if n = 3 [break]] n
== 3
;; NaN bounds run nothing
>> nan: power -1.0 0.5 reduce [for i 1.0 nan 1.0 [i] for i nan 5.0 1.0 [i]]
== [none none]
;; start and end of two types: expect-arg naming start's type
>> for i 1 5.0 1 [i]
** Script error: expect-arg for end
>> e: disarm try [for x "abc" [a b] 1 [x]] reduce [e/id e/arg1 e/arg2 e/arg3]
== [expect-arg for end [string!]]
;; series from two different series: invalid-arg
>> for x [a b] [a b] 1 [x]
** Script error: invalid-arg end 
>> e: disarm try [for x "ab" next "ab" 1 [x]] reduce [e/id e/arg1]
== [invalid-arg end]
;; the loop word is the body's argument: nothing global is set or changed
>> unset 'i i: 'kept for i 1 3 1 [i] i
== kept
>> for j 1 3 1 [j] value? 'j
== false
>> f: func [n /local k] [k: 0 for i 1 n 1 [k: k + i] k] f 4
== 10
;; the result is the last body result; break ends the loop, return only its round
>> n: 0 reduce [for i 1 4 1 [i * 10] for i 1 9 1 [if i = 3 [break] i] for i 1 5 1 [n: n + 1 if i > 2 [break]] n]
== [40 none none 3]
>> f: func [] [for i 1 5 1 [if odd? i [return 0] i]] f
== 0
>> f: func [] [for i 1 4 1 [if odd? i [return 0] i]] f
== 4
;; nested and recursive loops each keep their own word
>> reduce [collect [for i 1 2 1 [for j 1 2 1 [keep i * 10 + j]]] collect [for i 1 2 1 [for i 5 6 1 [keep i]]]]
== [[11 12 21 22] [5 6 5 6]]
>> out: copy [] g: func [n] [for i 1 2 1 [if n > 0 [g n - 1] append out n * 10 + i]] g 1 out
== [1 2 11 1 2 12]
;; an error in the body goes on out
>> for i 1 3 1 [i / 0]
** Script error: divide-by-zero  
