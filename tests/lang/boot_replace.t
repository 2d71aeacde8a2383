The language-level replace of the mezzanine section. The find native is
not built yet, so a small find written in the language stands in for it
(fixtures/find.q); replace is checked against that.

>> function? :replace
== true
>> do %fixtures/find.q function? :find
== true
;; strings: first match, every match with /all, letters folded unless /case
>> reduce [replace "abcabc" "b" "X" replace/all "abcabc" "B" "X" replace/all/case "abcabc" "B" "X" replace "abc" "z" "y"]
== ["aXcabc" "aXcaXc" "abcabc" "abc"]
;; how much is replaced: the search's length, a char 1, a non-string search formed first
>> reduce [replace "abcd" "bc" "X" replace "abc" #"b" "XY" replace "a12b" 12 "-" replace/all "a.b.c" "." ""]
== ["aXd" "aXYc" "a-b" "abc"]
;; blocks: one value, or a block found as a sequence; a block replacement is spliced
>> reduce [replace [a b c b] 'b 'x replace/all [a b c b] 'b [x y] replace [a b c d] [b c] 'x replace/all [1 "b" 2] "b" 3]
== [[a x c b] [a x y c x y] [a x d] [1 3 2]]
;; a function replacement is called with the found position
>> replace/all "a-b-c" "-" func [pos] [index? pos]
== "a2b4c"
;; the result: the target where it started, or with /tail the position after the last change
>> s: "abab" reduce [replace next s "a" "X" s replace/tail "abcabc" "b" "X" replace/all/tail "abcabc" "b" "X" replace/tail "abc" "z" "y"]
== ["bXb" "abXb" "cabc" "c" "abc"]
;; /all goes on after the replacement, so it ends also when that holds the search; an empty search is replaced once
>> reduce [replace/all "aa" "a" "aa" replace/all "ab" "" "-" replace/all [] 'a 'b]
== ["aaaa" "-ab" []]
