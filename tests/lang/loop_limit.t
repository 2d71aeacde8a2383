With Q2_LOOP_LIMIT set, every loop but remove-each stops quietly after that
many body evaluations.
;; env: Q2_LOOP_LIMIT=5

>> n: 0 forever [n: n + 1] n
== 5
>> n: 0 loop 100 [n: n + 1] n
== 5
>> repeat i 100 [i]
== 5
>> n: 0 foreach x [1 2 3 4 5 6 7] [n: n + 1] n
== 5
>> foreach c "abcdefg" [c]
== #"e"
>> s: [1 2 3 4 5 6 7] forall s [s/1]
== 5
>> s: [1 2 3 4 5 6 7 8 9 10 11 12] forskip s 2 [s/1]
== 9
>> n: 0 while [true] [n: n + 1]
== 5
>> n: 0 until [n: n + 1 false] n
== 5
>> for i 1 100 1 [i]
== 5
;; the limit counts per loop, not per process
>> n: 0 loop 3 [loop 3 [n: n + 1]] n
== 9
>> remove-each x [1 2 3 4 5 6 7 8] [true]
== []
