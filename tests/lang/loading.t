Loading texts, files, directories and binaries; headers; do of a file.

;; strings: one value comes back as itself, anything else as a block
>> load "1"
== 1
>> load "1 2"
== [1 2
]
>> load ""
== [
]
>> load "  "
== [
]
>> load/all "1"
== 1
>> load "QELTA [title: {x}] a b"
== [a b
]
>> load "QELTA 5"
== [QELTA 5
]
>> load "qelta [] 7"
== 7
>> load #{3120}
== 1
>> load 5
== 5
>> load [a]
== [a]
;; files are found relative to the script directory
>> load %loading/one.q
== 42
>> load %loading/headed.q
== [print "running headed" result: 5
]
>> load %loading/not-a-header.q
== [qelta 5 6
]
>> load %loading/no-such-file.q
** Script error: cannot-open ./loading/no-such-file.q 
>> e: disarm try [load %loading/no-such-file.q] reduce [e/code e/type e/id e/arg1]
== [500 access cannot-open "./loading/no-such-file.q"]
;; directories: written as a directory they list, otherwise they cannot be opened
>> load %loading/sub/
== [%entry.txt]
>> load %loading/sub
** Script error: cannot-open ./loading/sub 
>> load %loading/no-such-dir/
;; files without a size (devices) read as empty instead of without end
>> load %/dev/zero
== [
]
;; do of a file runs it without its header
>> do %loading/headed.q
running headed
== 5
>> result
== 5
>> do %loading/failing.q
in the error script
** not-defined 'undefined-in-file' idx=3 len=5 root?=0 near: print "in the error script" undefined-in-file print "not reached"
** Script error: not-defined undefined-in-file 
>> do %loading/missing.q
** Script error: cannot-open ./loading/missing.q 
>> do "1 = 1"
== true
