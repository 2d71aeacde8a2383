Non-local exits: break, return and exit; catch and throw; try, attempt,
disarm and error; and how the catchers put things back.

>> reduce [catch [1 throw 2 3] catch [4] catch []]
== [2 4 unset]
>> throw 1
** Script error: no-catch  
;; the innermost catch takes the throw, from any depth of calls
>> thrower: func [v] [throw v 99] catch [(catch [thrower 5]) + 1]
== 6
>> catch [loop 10 [throw 'out]]
== out
;; a throw passes through try, an error passes through catch
>> catch [try [throw 7]]
== 7
>> error? try [catch [1 / 0]]
== true
;; afterwards no catcher is left over: errors and throws are reported again
>> 1 / 0
** Script error: divide-by-zero  
>> throw 2
** Script error: no-catch  
;; return from within a loop inside catch makes the function return
>> f: func [] [catch [loop 3 [return 3]] 9] f
== 3
>> f: func [] [try [foreach x [1 2] [return x]] 9] f
== 1
>> f: func [] [catch [exit] 9] f
;; a break inside catch or try ends the loop around it
>> n: 0 loop 5 [n: n + 1 catch [break]] n
== 1
>> n: 0 loop 5 [n: n + 1 try [break]] n
== 1
>> f: func [x] [if x > 1 [return "big"] "small"] reduce [f 1 f 2]
== ["small" "big"]
;; disarm shows the parts of the error that try made
>> e: disarm try [1 / 0] reduce [e/code e/type e/id e/arg1 e/near]
== [400 math zero-divide none [1 / 0]]
>> e: disarm try [undefined-word] reduce [e/code e/type e/id e/arg1]
** not-defined 'undefined-word' idx=1 len=1 root?=0 near: undefined-word
== [300 script no-value undefined-word]
>> word? e/arg1
== true
>> e: disarm try [first ""] reduce [e/code e/id e/arg1 e/arg2 e/arg3]
== [315 past-end none none none]
>> e: disarm try [1 + "a"] reduce [e/code e/id e/arg1 e/arg2]
== [312 cannot-use add string!]
>> e: disarm try [halt-here: 1 q: qqq] reduce [e/near e/where]
** not-defined 'qqq' idx=4 len=4 root?=0 near: halt-here: 1 q: qqq
== [[halt-here: 1 q: qqq] none]
>> words-of disarm try [1 / 0]
== [code type id arg1 arg2 arg3 near where]
>> reduce [try [5] disarm 5 attempt [5] attempt [1 / 0] attempt []]
== [5 5 5 none unset]
;; the context is put back after an error inside a function
>> g: func [a] [a / 0] error? try [g 1]
== true
>> a
** not-defined 'a' idx=1 len=1 root?=0 near: a
** Script error: not-defined a 
;; error makes the plain error, whatever its argument
>> e: disarm error "x" reduce [e/code e/type e/id e/arg1 e/near]
== [0 user error none none]
>> error? error 5
== true
