Functions, natives and operators: specs, argument kinds, refinements from
paths and from the block, missing arguments, apply, and declarations that
attach to the native table by the name they are first assigned to.

>> f: func [a /b c /local d] [reduce [a b c d]]
== func [a /b c /local d][reduce [a b c d]]
>> f 1
== [1 none none none]
>> f/b 1 2
== [1 true 2 none]
>> f 1 /b 2
== [1 true 2 none]
;; an unknown refinement ends the call and then evaluates to itself
>> f 1 /x 2
== 2
;; a refinement already given ends the call as well
>> reduce [f/b 1 2 /b 3]
== [[1 true 2 none] /b 3]
;; a path refinement's argument is a whole expression: a value and the
;; operators after it, or a call
>> f/b 1 2 + 3
== [1 true 5 none]
>> n: 4 f/b 1 n * 2
== [1 true 8 none]
>> f/b 1 negate 2
== [1 true -2 none]
;; path refinements take evaluated arguments whatever their kind
>> g: func [/r 'w] [w]
== func [/r 'w][w]
>> g/r reduce [1]
== [1]
>> g /r reduce
== reduce
;; missing arguments at the end of a block are unset
>> h: func [a b] [reduce [a b]]
== func [a b][reduce [a b]]
>> h 1
== [1 unset]
;; literal and raw arguments
>> lit: func ['w :r] [reduce [w r]]
== func ['w :r][reduce [w r]]
>> lit x: (1 = 2)
== [x (1 = 2)]
>> lit 'y :z
== [y :z]
>> v: 42 lit :v 5
== [42 5]
>> lit :no-such-word 5
== [unset 5]
;; doc strings, type blocks and set-words in a spec are not arguments
>> k: func ["doc" a [integer!] return: /only] [a]
== func ["doc" a [integer!] return: /only][a]
>> k 3
== 3
;; do applies a function that follows it to the values after it
>> do :f 7 /b 8
== [7 true 8 none]
>> do :h 1 2
== [1 2]
;; apply passes the block's values unevaluated as argument slots
>> apply :f [1 true x]
== [1 true x none]
>> apply :f [1]
== [1 none none none]
>> apply :h 2
>> apply 1 [2]
>> apply := [1 1]
== true
;; a native declaration attaches to the table row of the name it is set to
>> my-mold: native [value]
== ?native
>> my-mold 1
** Script error: native-not-implemented my-mold 
>> mold: native [value /only]
== ?native
>> mold/only [1 2]
== "1 2"
>> o: op [a b]
== ?native
>> o 1 2
** Script error: native-not-implemented o 
;; without its refinement in the call, a native finds it unused; given a
;; row fewer arguments than it reads, it finds the others unset
>> reduce [mold [1 2] mold [1 2] /only]
== ["[1 2]" "1 2"]
>> remainder: native [value1]
== ?native
>> remainder 7 2
** Script error: cannot-use remainder unset!
;; a function takes the first name it is assigned to
>> n: does [42]
== func [][42]
>> m: :n
== func [][42]
>> help m
USAGE:
	m

DESCRIPTION:
	(undocumented)
	m is a function value.
>> n
== 42
;; an operator word first in an expression is a prefix call
>> = 1 1
== true
>> does 5
== func [][]
