append is the boot text's function: whatever a program changes around it,
each call answers as evaluating its body would.

;; blocks, strings and binaries, with and without /only
>> b: [1] reduce [append b 2 append/only b [3] append b [4 5] append copy [] none]
== [[1 2 [3] 4 5] [1 2 [3] 4 5] [1 2 [3] 4 5] [none]]
>> reduce [append "ab" 12 append "" [x "y"] append #{01} #{0203} append %dir/ 'file]
== ["ab12" "xy" #{010203} %dir/file]
;; the series at any position comes back at its head
>> s: next next "abc" append s "d"
== "abcd"
>> index? append next [a b] 'c
== 1
;; values that are not series go to insert as they are
>> reduce [append none 1 append 5 6]
== [none 5]
;; a native the body names, redefined, is what the body calls
>> saved: :insert ()
>> insert: func [series value] [reduce ['inserted value]] ()
>> append [1] 2
== [inserted 2]
>> insert: :saved ()
>> append [1] 2
== [1 2]
;; the body's words mean what they mean where append was made, not where
;; it is called
>> insert: func [series value] ['global] ()
>> o: make object! [insert: :saved r: append [1] 2] ()
>> o/r
== global
>> insert: :saved ()
;; appending to the body while it runs: what is appended runs too
>> x: 42 body: second :append ()
>> append body 'x
== 42
>> remove back tail body mold body
== {[head either only [insert/only tail series :value] [insert tail series :value]]}
>> append [1] 2
== [1 2]
;; the body changed in place is the code that runs, and so is the body
;; changed back
>> body: second :append ()
>> change body 'tail ()
>> mold body
== {[tail either only [insert/only tail series :value] [insert tail series :value]]}
>> index? append [1 2] 3
== 4
>> change next body 'if ()
>> append [1 2] 3
== [insert tail series :value]
>> change body [head either] ()
>> index? append [1 2] 3
== 1
;; a call without /only reads it as not given, also right after a call with it
>> clear body insert body [print mold only head either only [insert/only tail series :value] [insert tail series :value]] ()
>> append/only [1] [2]
true
== [1 [2]]
>> append [1] [2]
none
== [1 2]
>> append [1] [2] /only
true
== [1 [2]]
