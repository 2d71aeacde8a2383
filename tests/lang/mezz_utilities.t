The mezzanine extensions text: object dumping and the help printer on
objects, the web text utilities (build-tag, build-markup, decode-cgi,
parse-xml) with well-formed and malformed input, and the type shims.

;; the later-version datatype names keep the values start-up gave them
>> reduce [map! typeset! get-path!]
== [block! block! get-path!]
;; dump-obj: name, datatype and a one-line, clipped value per field
>> o: context [n: 1 s: "a^/b" b: [1 [2]] f: func ["Doubles it." x] [x * 2] g: func [x y] [x] sub: context [p: q: none] long: "123456789 123456789 123456789 123456789 123456789"] foreach line dump-obj o [print line]
n               integer!    1
s               string!     "a^/b"
b               block!      [1 [2]]
f               function!   Doubles it.
g               function!   [x y]
sub             object!     [p q]
long            string!     "123456789 123456789 123456789 123456789 1234...
>> reduce [dump-obj context [] dump-obj 5 first dump-obj context [a-field-name-longer-than-the-column: 1]]
== [[] [] "a-field-name-longer-than-the-column integer!    1"]
>> help o
o is an object with these fields:
    n               integer!    1
    s               string!     "a^/b"
    b               block!      [1 [2]]
    f               function!   Doubles it.
    g               function!   [x y]
    sub             object!     [p q]
    long            string!     "123456789 123456789 123456789 123456789 1234...
;; build-tag: a name, attributes with values, bare attributes, parens evaluated, none values left out
>> page: %x.html reduce [build-tag [a href "x.html"] build-tag [input type "checkbox" checked] build-tag [a href (page) title (none) target: "_new"] build-tag [/a] build-tag [br /]]
== [<a href="x.html"> <input type="checkbox" checked> <a href="x.html" target="_new"> </a> <br />]
>> reduce [build-tag [img alt {say "hi"} width 10] build-tag [] build-tag 5]
== [<img alt="say &quot;hi&quot;" width="10"> <> <5>]
;; build-markup: each <%...%> part replaced by its formed result, evaluated where the call is
>> out: "mine" reduce [build-markup "a<%1 + 2%>b" build-markup "<%out%>" build-markup "x<%%>y" build-markup "<%none%>" build-markup ""]
== ["a3b" "mine" "xy" "none" ""]
;; an error shows in place, or with /quiet leaves nothing; an unclosed part stays as text
>> reduce [build-markup "a<%1 / 0%>b" build-markup/quiet "a<%1 / 0%>b" build-markup "a<%1%>b<%2" build-markup "%><%"]
== ["a***ERROR zero-divide in: 1 / 0b" "ab" "a1b<%2" "%><%"]
;; decode-cgi: set-words and decoded strings; a name without = gets an empty value
>> reduce [decode-cgi "a=1&b=two%20x" decode-cgi "q=a+b%2Bc&e=" decode-cgi "" decode-cgi "flag&x=1"]
== [[a: "1" b: "two x"] [q: "a b+c" e: ""] [] [flag: "" x: "1"]]
;; malformed: empty pairs and names are skipped, a bad %-escape stays as written
>> reduce [decode-cgi "&&a=1&=x&" decode-cgi "a=%zz%4" decode-cgi "a=100%" decode-cgi "a=b=c"]
== [[a: "1"] [a: "%zz%4"] [a: "100%"] [a: "b=c"]]
;; parse-xml: [name attributes content] blocks; entities decoded; blank text between elements dropped
>> parse-xml {<?xml version="1.0"?><a href="x.html" n='2'>text &amp; more<br/><c>in</c></a>}
== [document none [["a" ["href" "x.html" "n" "2"] ["text & more" ["br" none none] ["c" none ["in"]]]]]]
>> parse-xml {<!DOCTYPE x><!-- note --><r>  <e x=1 flag/>  <![CDATA[<raw> &amp;]]></r>}
== [document none [["r" none [["e" ["x" "1" "flag" ""] none] "<raw> &amp;"]]]]
>> parse-xml "<x>&#65;&#x42;&lt;&bogus;&;&#;&#x;&#999;</x>"
== [document none [["x" none ["AB<&bogus;&;&#;&#x;&#999;"]]]]
;; malformed XML: unclosed elements end with the document, stray end tags are dropped, a lone < is text
>> reduce [parse-xml "<a><b>open" parse-xml "<a>x</b>y</a>z" parse-xml "1 < 2" parse-xml "<a" parse-xml {<a t="open>x}]
== [[document none [["a" none [["b" none ["open"]]]]]] [document none [["a" none ["xy"]] "z"]] [document none ["1 < 2"]] [document none ["<a"]] [document none [{<a t="open>x}]]]
>> reduce [parse-xml "" parse-xml "<!-- open" parse-xml "<![CDATA[open" parse-xml "</>" parse-xml 5]
== [[document none none] [document none none] [document none ["open"]] [document none none] [document none ["5"]]]

;; what prints one line per global function: its name, padded, and the
;; first line of its description (nothing more when it has none)
>> my-fn: func ["Does a little." x] [x] bare: func [] [] ()
>> lines: copy [] shown: :print print: func [line] [append lines line] ()
>> what print: :shown ()
>> found: copy [] foreach line lines [if any [line = "my-fn           Does a little." line = "bare            "] [append found line]] found
== ["my-fn           Does a little." "bare            "]
>> 300 < length? lines
== true
