Words evaluated again after the contexts around them change: each lookup
answers as if it were the first.

;; a scope made by use shadows a global only while it runs
>> code: [x] x: 1 ()
>> reduce [do code use [x] [x: 2 do code] do code]
== [1 2 1]
;; a function's local shadows it only during the call
>> f: func [n /local x] [x: n * 10 do code] ()
>> reduce [f 3 do code f 4]
== [30 1 40]
;; bind sends the same words elsewhere
>> o: make object! [x: 5] ()
>> bind code o ()
>> reduce [do code f 6]
== [5 5]
;; a global defined after a failed lookup is found
>> g: func [] [later] ()
>> error? try [g]
** not-defined 'later' idx=1 len=1 root?=0 near: later
== true
>> later: 7 g
== 7
;; an operator shadowed in the current context is no longer infix there
>> sum: [1 + 2] ()
>> reduce [do sum use [+] [+: 0 do sum] do sum]
== [3 2 3]
;; the head of a path is looked up afresh as well
>> obj: make object! [v: 1] other: make object! [v: 2] ()
>> read-v: [obj/v] set-v: [obj/v: 10] ()
>> reduce [do read-v use [obj] [obj: other do read-v] do read-v]
== [1 2 1]
>> use [obj] [obj: other do set-v] reduce [obj/v other/v]
== [1 10]
;; a loop word that a call added to its function's frame is gone after it
>> leaf: [w] count-up: func [n] [repeat w n [] do leaf] ()
>> count-up 1
== 1
>> error? try [count-up 0]
** not-defined 'w' idx=1 len=1 root?=0 near: w
== true
;; a name an object's spec did not find is found once it is defined
>> make-one: [make object! [v: later-field]] ()
>> error? try [do make-one]
** not-defined 'later-field' idx=2 len=2 root?=0 near: v: later-field
== true
>> later-field: 3 get in do make-one 'v
== 3
;; an operator bound to an object is infix by what the running context holds
>> ops: make object! [+: :- inside: 5 + 1] ops/inside
== 4
>> sum2: [5 + 1] bind sum2 ops do sum2
== 6
