Errors at the console: the messages of raised errors, the not-defined
report, stack overflow, and what the console restores afterwards.

>> undefined-word
** not-defined 'undefined-word' idx=1 len=1 root?=0 near: undefined-word
** Script error: not-defined undefined-word 
;; the report shows the values from six before to five after the position
;; just past the word
>> 1 2 3 4 5 6 7 missing 8 9 10 11 12 13 14
** not-defined 'missing' idx=8 len=15 root?=0 near: 3 4 5 6 7 missing 8 9 10 11 12 13
** Script error: not-defined missing 
;; a get-word raises without the report
>> :missing
** Script error: not-defined missing 
>> b: [x] b/1: 5 b
== [5]
>> help
QELTA 2 clone -- help
  help word        show information about a word
  help             this message
  Type  help print  to try it.
>> first []
** Script error: past-end  
>> f: func [a] [a nothing-here]
== func [a][a nothing-here]
>> f 1
** not-defined 'nothing-here' idx=2 len=2 root?=0 near: a nothing-here
** Script error: not-defined nothing-here 
;; after an error inside a function the next line runs in the global context
>> g: func [x] [y: x undefined-too]
== func [x][y: x undefined-too]
>> g 3
** not-defined 'undefined-too' idx=3 len=3 root?=0 near: y: x undefined-too
** Script error: not-defined undefined-too 
>> y
== 3
>> x
** not-defined 'x' idx=1 len=1 root?=0 near: x
** Script error: not-defined x 
;; endless recursion stops with stack-overflow and the console goes on
>> r: func [] [r] r
** Script error: stack-overflow  
>> b: [(1)] p: b/1 p/1: p ()
>> do p
** Script error: stack-overflow  
>> 1 = 1
== true
;; a word bound to an object resolves through the object's parents: only a
;; name missing everywhere is not defined
>> w: [print] bind w system do w
unset
>> w: [no-such-name] bind w system do w
** not-defined 'no-such-name' idx=1 len=1 root?=0 near: no-such-name
** Script error: not-defined no-such-name 
;; natives and functions that are not called get no diagnostics
>> :f
== func [a][a nothing-here]
;; break and return typed at the console stop that line only
>> print "a" break print "b"
a
>> return 3 print "c"
>> 1 + 1
== 2
