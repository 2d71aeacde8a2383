Binding an object that holds append rebinds the words of its body, and
later calls answer as that body now does (append stays rebound, so this
file holds nothing else).

>> holder: make object! [f: :append] ()
>> ctx: make object! [series: value: only: none head: func [x] [x] either: func [c a b] [do b] tail: func [s] [s] insert: func [s v] ['replaced]] ()
>> bind holder ctx ()
>> probe append [1] 2 ()
replaced
