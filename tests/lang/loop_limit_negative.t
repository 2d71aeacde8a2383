A negative Q2_LOOP_LIMIT ends every loop that consults it before its first
round; remove-each does not consult it.
;; env: Q2_LOOP_LIMIT=-1

>> n: 0 forever [n: n + 1] loop 3 [n: n + 1] repeat i 3 [n: n + 1] while [true] [n: n + 1] n
== 0
>> none? foreach x [1 2] [x]
== true
>> remove-each x [1 2 3] [odd? x]
== [2]
