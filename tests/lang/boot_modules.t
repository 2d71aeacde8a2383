The module texts after start-up: the view text's declarations and window
functions, the graphics fonts, the draw declaration, and the mezzanine
extensions (help printer, type tests, reflection).

>> reduce [view? native? :draw native? :show native? :hide native? :rgb-to-hsv native? :init-view-system]
== [true true true true true true]
>> reduce [font-serif font-sans-serif font-fixed]
== ["serif" "sans-serif" "monospace"]
>> words-of system/view
== [screen-face focal-face caret highlight-start highlight-end pop-face pop-list event-port VID]
>> reduce [object? system/view/screen-face empty? system/view/screen-face/pane]
== [true true]
;; view stays the language function; unview, alert and request-file are re-asserted after the desktop
>> reduce [function? :view native? :unview native? :alert native? :request-file]
== [true true true true]
>> reduce [inside? 5x5 1x1 inside? 0x5 1x1 function? :pop-detect object? popface-feel]
== [true false true true]
;; the error template joins the standard templates, and error stays the native
>> reduce [object? system/standard/error error? error "x"]
== [true true]
;; type tests and reflection
>> reduce [any-path? first [a/b] any-path? first [a/b:] any-path? 'a get-path? first [a/b] any-object? system scalar? 1x2 scalar? "s"]
== [true true false false true true false]
>> o: context [a: 1 b: "x"] reduce [words-of o values-of o]
== [[a b] [1 "x"]]
>> f: func [a /b c /local d] [a] reduce [words-of :f spec-of :f body-of :f]
== [[a b c] [a /b c /local d] [a]]
>> reduce [spec-of 5 body-of :print words-of 5 values-of :f]
== [none none none none]
>> same? body-of :f body-of :f
== false
>> reduce [reflect :f 'words to-typeset [integer! string! 5]]
== [[a b c] [integer! string!]]
;; the help printer
>> reduce [function? :help same? :help :?]
== [true true]
>> help
QELTA 2 clone -- help
  help word        show information about a word
  help             this message
  Type  help print  to try it.
>> help probe
USAGE:
	probe value

DESCRIPTION:
	Prints the molded value and returns the value.
	probe is a function value.

ARGUMENTS:
	value
		[any-type!]
>> x: 5 help x
x is a integer! value: 5
>> help no-such-word
no-such-word is not defined
>> ? "text"
"text"
;; the word is looked up where help was called, not among help's own words
>> value: 5 help value
value is a integer! value: 5
>> f: func [word] [help word] f 3
word is a integer! value: 3
;; source and the line-end utilities
>> f: func [a] [a + 1] source f
f: func [a][a + 1]
>> value: 3 source value
value: 3
>> source nothing-here
nothing-here: undefined
>> reduce [deline "a^M^/b^Mc^/" enline "a^/b" enline deline "x^M^/y^M"]
== [{a
b
c
} "a^M^/b" "x^M^/y^M^/"]
