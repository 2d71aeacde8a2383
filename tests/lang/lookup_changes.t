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
