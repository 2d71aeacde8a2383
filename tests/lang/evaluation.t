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
;; infix operators combine left to right without precedence
>> 1 + 2 * 3
== 9
>> 2 * 3 + 1
== 7
>> x: 1 + 2
== 3
>> x
== 3
>> 10 - 2 - 3
== 5
;; the right operand is a single value, which may be a call gathering its own
;; arguments (with their own infix operators)
>> 1 + negate 2 * 3
== -5
>> 1 + (2 * 3)
== 7
;; an operator word first in an expression is a prefix call
>> + 1 2
== 3
;; arguments of a prefix call are whole expressions
>> * 2 3 + 1
== 8
;; any word holding an operator is infix; functions never are
>> plus: :+ 1 plus 2
== 3
>> f: func [a] [a] 1 f 2
== 2
>> 1 < 2 = true
== true
>> 2 < 1 = false
== true
>> = 1 1
== true
>> < 2 1
== false
>> 1 = do [1]
== true
>> reduce [1 = 1 2 < 1 x]
== [true false 3]
>> reduce 5
== 5
>> do "1 = 1"
== true
;; do starts at the head of the block, reduce at the block's position
>> b: next [print "from the head" 7] ()
>> do b
from the head
== 7
>> reduce b
== ["from the head" 7]
;; the not-defined report is printed even when the error is caught
>> error? try [undefined-here]
** not-defined 'undefined-here' idx=1 len=1 root?=0 near: undefined-here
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
;; a set-word at the end of a block assigns unset; a paren gives its last value
>> do [y: 1 y:]
>> (1 2 3)
== 3
;; a set-word assigns the word it was, also when its expression rewrites the block
>> blk: [x: 1 + (poke blk 1 to set-word! 'y 2)] do blk
== 3
>> reduce [x value? 'y mold blk]
== [3 false "[y: 1 + (poke blk 1 to set-word! 'y 2)]"]
>> blk2: [z: (clear blk2 5)] do blk2
== 5
>> reduce [z blk2]
== [5 []]
