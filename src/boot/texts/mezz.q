QELTA [
    Title: "QELTA Mezzanine Extensions"
    Name: mezz
    Version: 1.2.0
]

; The error template joins the standard templates only now, after start-up
; has copied templates to global words: `error` stays the native.
system/standard: make system/standard [
    error: make object! [
        code: 0 type: 'user id: 'message arg1: arg2: arg3: near: where: none
    ]
]

; Later-version datatype names. Start-up already makes them datatypes;
; a name is filled in here only where it is missing.
unless value? 'map! [map!: hash!]
unless value? 'typeset! [typeset!: block!]
unless value? 'get-path! [get-path!: path!]

; Later-version type tests and conversions.
any-object?: func ["True for an object." value [any-type!]] [object? get/any 'value]

scalar?: func [
    "True for a number, char, pair, tuple, money, time or date."
    value [any-type!]
][
    to logic! any [
        number? get/any 'value char? get/any 'value pair? get/any 'value tuple? get/any 'value
        money? get/any 'value time? get/any 'value date? get/any 'value
    ]
]

; The scanner also makes get-path! values of its own; both tests take them.
any-path?: func ["True for a path, lit-path, set-path or get-path." value [any-type!]] [
    to logic! any [
        path? get/any 'value lit-path? get/any 'value set-path? get/any 'value
        get-path! = type? get/any 'value
    ]
]

get-path?: func ["True for a get-path, or a path whose first element is a get-word." value [any-type!]] [
    to logic! any [
        get-path! = type? get/any 'value
        all [path? get/any 'value get-word? pick value 1]
    ]
]

to-get-path: func [
    "A path whose first word becomes a get-word."
    value
    /local parts
][
    parts: to block! :value
    if any-word? pick parts 1 [change parts to get-word! first parts]
    to path! parts
]

to-map: func ["Converts a value to a hash." value] [to-hash :value]

to-typeset: func ["A block of the datatypes a value names." value /local types] [
    types: copy []
    foreach type either block? :value [value] [reduce [:value]] [
        if word? :type [type: get type]
        if datatype? :type [insert tail types type]
    ]
    types
]

; Reflection: parts of functions and objects. Values without such a part
; give none.
spec-of: func ["A copy of a function's spec." value [any-type!]] [
    either any-function? get/any 'value [copy/deep third :value] [none]
]

body-of: func ["A copy of a function's body." value [any-type!]] [
    either function? get/any 'value [copy/deep second :value] [none]
]

words-of: func [
    "An object's words, or a function's argument words."
    value [any-type!]
    /local words
][
    case [
        object? get/any 'value [bind copy next first value value]
        any-function? get/any 'value [
            words: copy []
            foreach item third :value [
                if all [refinement? :item item = /local] [break]
                if any [any-word? :item refinement? :item] [insert tail words to word! :item]
            ]
            words
        ]
    ]
]

values-of: func ["An object's values." value [any-type!]] [
    if object? get/any 'value [copy next second value]
]

reflect: func [
    "A part of a value: spec, body, words or values."
    value [any-type!] field [word!]
][
    switch field [
        spec [spec-of get/any 'value]
        body [body-of get/any 'value]
        words [words-of get/any 'value]
        values [values-of get/any 'value]
    ]
]

; Object dumping: one line per field, as the help printer shows objects.
context [
    name-width: 16
    type-width: 12
    value-width: 48

    padded: func [text width] [
        text: form text
        head insert/dup tail text #" " max 1 width - length? text
    ]

    ; Newlines and tabs would break the one line a field gets.
    one-line: func [text /local position] [
        position: text
        while [not tail? position] [
            if any [#"^/" = first position #"^-" = first position] [change position #" "]
            position: next position
        ]
        text
    ]

    clipped: func [text] [
        either value-width < length? text [join copy/part text value-width - 3 "..."] [text]
    ]

    summary: func [value [any-type!]] [
        case [
            not value? 'value [""]
            object? :value [mold/flat words-of value]
            any-function? :value [
                either string? pick third :value 1 [first third :value] [mold/flat words-of :value]
            ]
            true [mold/flat :value]
        ]
    ]

    set 'dump-obj func [
        "Lines that show an object's fields: name, datatype and value."
        obj [object!]
        /local lines word value line
    ][
        lines: make block! 8
        unless object? :obj [return lines]
        foreach word words-of obj [
            set/any 'value get/any word
            line: padded word name-width
            append line padded mold type? get/any 'value type-width
            append lines append line clipped one-line summary get/any 'value
        ]
        lines
    ]
]

; The help printer.
help: func [
    "Prints information about a word or value."
    'word [any-type!]
    /local value line
][
    unless value? 'word [
        print "QELTA 2 clone -- help"
        print "  help word        show information about a word"
        print "  help             this message"
        print "  Type  help print  to try it."
        exit
    ]
    unless word? :word [print mold :word exit]
    ; The word is the caller's: look it up where the caller is.
    unless do caller-function reduce ['value? to lit-word! word] [print [word "is not defined"] exit]
    value: do caller-function reduce [to get-word! word]
    if object? :value [
        print [word "is an object with these fields:"]
        foreach line dump-obj value [print join "    " line]
        exit
    ]
    unless any-function? :value [
        print [word "is a" mold type? :value "value:" mold :value]
        exit
    ]
    help-usage word :value
]

help-usage: func [
    "Prints the usage, description and arguments of a function."
    word [word!] value [any-function!]
    /local spec item line
][
    spec: third :value
    line: join "USAGE:^/^-" form word
    foreach item spec [
        if all [refinement? :item item = /local] [break]
        if any [any-word? :item refinement? :item] [insert tail line join " " mold :item]
    ]
    print line
    print "^/DESCRIPTION:"
    print join "^-" either string? pick spec 1 [first spec] ["(undocumented)"]
    print rejoin ["^-" word " is a " either native? :value ["native"] ["function"] " value."]
    print-help-args spec
]

print-help-args: func [
    "Prints the arguments and refinements of a spec with their types and notes."
    spec [block!]
    /local item args-shown refinements-shown
][
    foreach item spec [
        if all [refinement? :item item = /local] [break]
        if all [refinement? :item not refinements-shown] [
            print "^/REFINEMENTS:"
            refinements-shown: true
        ]
        if all [any-word? :item not args-shown not refinements-shown] [
            print "^/ARGUMENTS:"
            args-shown: true
        ]
        case [
            refinement? :item [print join "^-" mold item]
            any-word? :item [print join "^-" mold :item]
            block? :item [print join "^-^-" mold item]
            all [string? :item not same? :item pick spec 1] [print join "^-^-" item]
        ]
    ]
]

?: :help

source: func [
    "Prints the source of a word's value."
    'word [word!]
][
    print rejoin [word ": " either do caller-function reduce ['value? to lit-word! word] [
        mold do caller-function reduce [to get-word! word]
    ]["undefined"]]
]

what: func [
    "Prints every function defined globally, with the first line of its description."
    /local value title name
][
    foreach word words-of system/words [
        if any-function? set/any 'value get/any word [
            title: pick spec-of :value 1
            name: form word
            while [16 > length? name] [insert tail name " "]
            print join name either string? :title [title] [""]
        ]
    ]
    exit
]

; Text utilities.
deline: func [
    "Turns CR LF and lone CR line ends into LF, in place."
    string [any-string!]
    /local pos
][
    pos: string
    while [not tail? pos] [
        either #"^M" = first pos [
            either #"^/" = pick pos 2 [remove pos] [pos: change pos #"^/"]
        ][
            pos: next pos
        ]
    ]
    string
]

enline: func [
    "Turns LF line ends into CR LF, in place."
    string [any-string!]
    /local pos
][
    pos: string
    while [not tail? pos] [
        if #"^/" = first pos [pos: insert pos #"^M"]
        pos: next pos
    ]
    string
]

; Text utilities for the web: tags, markup with code in it, query strings
; and XML. The helpers they share stay inside this context.
context [
    space?: func [char] [any [char = #" " char = #"^-" char = #"^/" char = #"^M"]]

    letter?: func [char] [
        all [char? :char any [all [char >= #"a" char <= #"z"] all [char >= #"A" char <= #"Z"]]]
    ]

    ; What these functions read: a text as it is, any other value formed.
    text-of: func [value [any-type!]] [either any-string? get/any 'value [value] [form get/any 'value]]

    ; The position of a character in a text, or none.
    char-find: func [text char] [
        while [not tail? text] [
            if char = first text [return text]
            text: next text
        ]
        none
    ]

    ; The position where a text starts in another, or none. Letters match
    ; exactly.
    text-find: func [text pattern /local size] [
        size: length? pattern
        while [size <= length? text] [
            if all [(first pattern) = first text pattern = copy/part text size] [return text]
            text: next text
        ]
        none
    ]

    ; The parts of a text between the delimiter characters.
    split-text: func [text delimiter /local parts start] [
        parts: make block! 4
        start: text
        while [text: char-find text delimiter] [
            append parts copy/part start text
            start: text: next text
        ]
        append parts copy start
    ]

    hex-value: func [char /local code] [
        unless char? :char [return none]
        code: to integer! char
        case [
            all [code >= 48 code <= 57] [code - 48]
            all [code >= 65 code <= 70] [code - 55]
            all [code >= 97 code <= 102] [code - 87]
        ]
    ]

    ; A query-string text decoded: + is a space, %xx a character. A %
    ; without two hex digits after it stays as it is.
    url-decode: func [text /local out high low] [
        out: make string! length? text
        while [not tail? text] [
            either all [#"%" = first text high: hex-value pick text 2 low: hex-value pick text 3] [
                append out to char! high * 16 + low
                text: skip text 3
            ][
                append out either #"+" = first text [#" "] [first text]
                text: next text
            ]
        ]
        out
    ]

    ; Puts a character's entity in place of each quote.
    quote-escaped: func [text /local position] [
        text: copy text
        position: text
        while [position: char-find position #"^""] [position: change/part position "&quot;" 1]
        text
    ]

    attribute-name?: func [value [any-type!]] [all [any-word? :value not refinement? :value]]

    ; What a paren of a tag block gives, evaluated where the block came from.
    tag-part: func [value [any-type!]] [
        either paren? :value [do caller-function reduce [:value]] [:value]
    ]

    tag-text: func [value [any-type!]] [
        either attribute-name? :value [form to word! :value] [form :value]
    ]

    set 'build-tag func [
        "Makes a tag of a block: its name, then attribute words, each with its value if one follows."
        values [block!] "Parens are evaluated first; an attribute whose value is none is left out"
        /local parts item text
    ][
        unless block? :values [values: reduce [:values]]
        parts: make block! length? values
        foreach item values [append/only parts tag-part :item]
        text: make string! 32
        unless empty? parts [
            append text tag-text first parts
            parts: next parts
        ]
        while [not tail? parts] [
            item: first parts
            parts: next parts
            either all [attribute-name? :item not tail? parts not attribute-name? first parts] [
                unless none? first parts [
                    append text " "
                    append text tag-text item
                    append text {="}
                    append text quote-escaped form first parts
                    append text {"}
                ]
                parts: next parts
            ][
                append text " "
                append text tag-text :item
            ]
        ]
        to tag! text
    ]

    ; The formed result of the code of a markup part; unset gives nothing.
    markup-value: func [code /local result] [
        if error? set/any 'result try [do caller-function to block! load code] [
            result: disarm result
            return join "***ERROR " [result/id " in: " code]
        ]
        either value? 'result [form get/any 'result] [""]
    ]

    set 'build-markup func [
        "Evaluates the <%...%> parts of a text and puts their formed results in their place."
        content [any-string!]
        /quiet "Leave out the parts that raise an error, instead of showing the error"
        /local out part-start code-end value
    ][
        content: text-of :content
        out: make string! length? content
        while [part-start: text-find content "<%"] [
            append out copy/part content part-start
            content: part-start
            ; An unclosed part is kept as text.
            unless code-end: text-find skip part-start 2 "%>" [break]
            value: markup-value copy/part skip part-start 2 code-end
            unless all [quiet "***ERROR" = copy/part value 8] [append out value]
            content: skip code-end 2
        ]
        append out content
    ]

    set 'decode-cgi func [
        "Decodes a query string of name=value pairs into a block of set-words and strings."
        query [any-string!] "As in a=1&b=two%20words"
        /local result pair equals name
    ][
        query: text-of :query
        result: make block! 8
        foreach pair split-text query #"&" [
            ; A pair without = is a name with an empty value.
            equals: any [char-find pair #"=" tail pair]
            name: url-decode copy/part pair equals
            unless empty? name [
                append result to set-word! name
                append result url-decode copy next equals
            ]
        ]
        result
    ]

    ; XML. Each element, and the document around them, is a block of name,
    ; attributes (a block of name and value strings, or none) and content
    ; (a block of elements and texts, or none). The reader is forgiving:
    ; unclosed elements end with the document, a stray end tag is dropped,
    ; and a < that starts no markup is text.

    entities: ["lt" #"<" "gt" #">" "amp" #"&" "quot" #"^"" "apos" #"'"]

    prefix?: func [text prefix] [prefix = copy/part text length? prefix]

    skip-space: func [text] [
        while [all [not tail? text space? first text]] [text: next text]
        text
    ]

    ; The character of an entity name (lt, #65, #x41), or none.
    entity-char: func [name /local code digit entity char] [
        if empty? name [return none]
        unless #"#" = first name [
            foreach [entity char] entities [if entity = name [return char]]
            return none
        ]
        code: 0
        either any [#"x" = pick name 2 #"X" = pick name 2] [
            if 2 = length? name [return none]
            foreach digit skip name 2 [
                unless digit: hex-value digit [return none]
                code: code * 16 + digit
            ]
        ][
            if 1 = length? name [return none]
            foreach digit next name [
                unless all [digit >= #"0" digit <= #"9"] [return none]
                code: code * 10 + (to integer! digit) - 48
            ]
        ]
        if code < 256 [to char! code]
    ]

    ; Text with its entities decoded; an & that starts no entity stays.
    decode-entities: func [text /local out name name-end char] [
        out: make string! length? text
        while [not tail? text] [
            ; Entity names are short: the ; is looked for close by.
            either all [
                #"&" = first text
                name-end: char-find name: copy/part next text 10 #";"
                char: entity-char copy/part name name-end
            ][
                append out char
                text: skip text 1 + index? name-end
            ][
                append out first text
                text: next text
            ]
        ]
        out
    ]

    ; The > that ends a tag, quoted values passed over, or none.
    tag-end: func [text /local quoting] [
        quoting: none
        while [not tail? text] [
            case [
                quoting [if quoting = first text [quoting: none]]
                any [#"^"" = first text #"'" = first text] [quoting: first text]
                #">" = first text [return text]
            ]
            text: next text
        ]
        none
    ]

    ; A word of a tag: up to a space, or also an = when stop-at-equals.
    tag-word-end: func [text stop-at-equals] [
        while [all [not tail? text not space? first text any [not stop-at-equals #"=" <> first text]]] [
            text: next text
        ]
        text
    ]

    ; The name="value" pairs of a start tag, as a block of strings, or none.
    ; A name without a value gets an empty one.
    read-attributes: func [text /local attributes start name value closing] [
        attributes: make block! 4
        while [not tail? text: skip-space text] [
            start: text
            name: copy/part start text: tag-word-end text true
            value: copy ""
            text: skip-space text
            if all [not tail? text #"=" = first text] [
                text: skip-space next text
                either all [not tail? text any [#"^"" = first text #"'" = first text]] [
                    closing: first text
                    start: next text
                    text: any [char-find start closing tail start]
                    value: copy/part start text
                    unless tail? text [text: next text]
                ][
                    start: text
                    value: copy/part start text: tag-word-end text false
                ]
            ]
            unless empty? name [
                append attributes name
                append attributes decode-entities value
            ]
        ]
        unless empty? attributes [attributes]
    ]

    ; Text joins the text before it; blank text between elements is left out.
    add-text: func [open text /local content] [
        content: third last open
        case [
            string? last content [append last content text]
            not tail? skip-space text [append content copy text]
        ]
    ]

    ; A start tag's text (between < and >) as a new element in the open one.
    start-element: func [open text /local self-closing name-end element] [
        if self-closing: #"/" = last text [text: copy/part text (length? text) - 1]
        name-end: tag-word-end text false
        element: reduce [
            copy/part text name-end
            read-attributes name-end
            either self-closing [none] [make block! 4]
        ]
        append/only third last open element
        unless self-closing [append/only open element]
    ]

    ; Closes the innermost open element of that name and the ones inside it.
    end-element: func [open name /local depth] [
        depth: length? open
        while [depth > 1] [
            if name = first pick open depth [
                clear at open depth
                exit
            ]
            depth: depth - 1
        ]
    ]

    ; Reads the node at a position into the open element; gives the
    ; position after it.
    read-node: func [open text /local end start] [
        case [
            #"<" <> first text [
                end: any [char-find text #"<" tail text]
                add-text open decode-entities copy/part text end
                end
            ]
            prefix? text "<!--" [
                either end: text-find text "-->" [skip end 3] [tail text]
            ]
            prefix? text "<![CDATA[" [
                start: skip text 9
                end: any [text-find start "]]>" tail start]
                add-text open copy/part start end
                either tail? end [end] [skip end 3]
            ]
            prefix? text "<?" [
                either end: text-find text "?>" [skip end 2] [tail text]
            ]
            all [
                any [prefix? text "</" prefix? text "<!" letter? pick text 2 #"_" = pick text 2]
                end: tag-end text
            ][
                start: copy/part next text end
                case [
                    #"/" = first start [end-element open copy/part next start tag-word-end next start false]
                    #"!" <> first start [start-element open start]
                ]
                next end
            ]
            true [
                add-text open "<"
                next text
            ]
        ]
    ]

    ; Empty contents become none, all the way down.
    settle: func [element /local item] [
        either empty? third element [poke element 3 none] [
            foreach item third element [if block? item [settle item]]
        ]
        element
    ]

    set 'parse-xml func [
        "Parses XML text into nested blocks: [name attributes content] per element, inside a document block."
        text [any-string!]
        /local document open
    ][
        text: text-of :text
        document: reduce ['document none make block! 8]
        ; The open elements, innermost last.
        open: reduce [document]
        while [not tail? text] [text: read-node open text]
        settle document
    ]
]
