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

; The help printer.
help: func [
    "Prints information about a word or value."
    'word [any-type!]
    /local value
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
