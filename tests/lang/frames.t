Function frames: each call's arguments and locals live in the function's
one frame while the call runs, and the frame is put back afterwards.

;; after a call the frame holds what it held before it, so a later call starts from none
>> peek: none g: func [a /local v] [peek: [a v] v: a * 10 reduce peek] ()
>> g 4
== [4 40]
>> reduce peek
== [none none]
;; words added to the frame during a call are gone afterwards
>> w: func [a] [frame-word: [a] do bind [extra: a + 1] frame-word/1 extra] ()
>> w 1
== 2
>> reduce [w 5 w 6]
== [6 7]
>> extra
** not-defined 'extra' idx=1 len=1 root?=0 near: extra
** Script error: not-defined extra 
;; an error inside the body still puts the frame back
>> e: func [a /local v] [peek: [a v] v: a :no-such] ()
>> e 7
** Script error: not-defined no-such 
>> reduce peek
== [none none]
;; with refinements too: a recursive call with the refinement given does
;; not change what the outer call, made without it, sees afterwards; and
;; after an error the frame holds none again
>> r: func [n /by k] [peek: [n by k] either n > 0 [reduce [r/by n - 1 7 n by k]] [reduce [n by k]]] ()
>> r 1
== [[0 true 7] 1 none none]
>> r/by 1 2
== [[0 true 7] 1 true 2]
>> try [r/by 1 :no-such] reduce peek
== [none none none]
;; locals start as the frame holds them, so an inner call sees the outer
;; call's; what the inner call sets is gone when it returns
>> q: func [n /local seen v] [seen: v v: n * 10 either n > 0 [reduce [q n - 1 seen v]] [reduce [seen v]]] ()
>> q 2
== [[[10 0] 20 10] none 20]
;; set-words of the body that are not arguments or locals are global
>> z: func [x] [y: x + 1] ()
>> z 1
== 2
>> y
== 2
