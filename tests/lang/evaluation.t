Evaluation of single values, set-words, parens, infix operators and the
do and reduce natives.

>> x: 5
== 5
>> x
== 5
>> x:
>> 'a
== a
>> ['a/b]
== ['a/b]
>> :x
>> /ref
== /ref
>> (1 = 1)
== true
>> ()
>> []
== []
;; infix operators combine left to right, an operator word first is a prefix call
>> 1 < 2 = true
== true
>> 2 < 1 = false
== true
>> = 1 1
== true
>> < 2 1
== false
;; the right operand is one value that may be a call gathering its own arguments
>> 1 = do [1]
== true
>> reduce [1 = 1 2 < 1 x]
== [true false unset]
>> reduce 5
== 5
>> do "1 = 1"
== true
>> do [x: 7 x]
== 7
>> do 5
== 5
>> do http://example.com
== http://example.com
>> do :reduce [1 = 2]
== [false]
>> f: func [] [1] :f
== func [][1]
>> do :f
== 1
