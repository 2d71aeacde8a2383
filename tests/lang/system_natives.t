The system natives that do little here, shift and query.

>> reduce [shift 1 4 shift -16 -2 shift 1 64 shift 1 65 shift -1 -63 shift 1 63 shift #{01} 1 shift 1 2.0]
== [16 -4 1 2 -1 -9223372036854775808 #{01} 1]
>> reduce [encloak "data" "key" decloak #{0102} 5 secure 'none stylize [x] path 'p]
== ["data" #{0102} none [x] p]
>> reduce [stats trace 'on update %f access-os 'pid browse http://x set-browser-path %b do-browser "c" create-link %l]
== [none none none none none none none none]
>> reduce [script? %x.q input? connected? list-env]
== [true false false []]
>> same? list-env list-env
== false
;; query: false for a TCP or UDP port, none for anything else
>> reduce [query with system/options [__kind: 'tcp] query with system/options [__kind: 'udp] query with system/options [__kind: 'file] query %file query 5]
== [false false none none none]
