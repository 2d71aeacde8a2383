; The boot text: one block of eight sections. Start-up evaluates the first
; four (actions, natives, mezzanine functions, the system object); the rest
; are kept for reference and never evaluated.
[
[
    ; Actions: the datatype-driven built-ins. Each declaration ties its word
    ; back to the built-in of the same name and gives its argument spec.

    add: action ["Returns the sum of two values." value1 value2]
    subtract: action ["Returns the second value subtracted from the first." value1 value2]
    multiply: action ["Returns the product of two values." value1 value2]
    divide: action ["Returns the first value divided by the second." value1 value2]
    remainder: action ["Returns what is left after dividing the first value by the second." value1 value2]
    power: action ["Returns the number raised to the exponent." number [number!] exponent [number!]]
    and~: action ["Returns the first value ANDed with the second." value1 value2]
    or~: action ["Returns the first value ORed with the second." value1 value2]
    xor~: action ["Returns the first value exclusive-ORed with the second." value1 value2]
    same?: action ["True when both values are the same value." value1 value2]
    equal?: action ["True when the values are equal." value1 value2]
    strict-equal?: action ["True when the values are equal and of the same datatype." value1 value2]
    not-equal?: action ["True when the values are not equal." value1 value2]
    strict-not-equal?: action ["True when the values differ in value or datatype." value1 value2]
    greater?: action ["True when the first value is greater than the second." value1 value2]
    lesser?: action ["True when the first value is less than the second." value1 value2]
    greater-or-equal?: action ["True when the first value is greater than or equal to the second." value1 value2]
    lesser-or-equal?: action ["True when the first value is less than or equal to the second." value1 value2]
    minimum: action ["Returns the lesser of two values." value1 value2]
    maximum: action ["Returns the greater of two values." value1 value2]
    negate: action ["Changes the sign of a number." number]
    complement: action ["Returns the one's complement of a value." value [logic! number! char! tuple! binary! string! bitset! image!]]
    absolute: action ["Returns the absolute value." value [number! pair! char! money! time!]]
    random: action [
        "Returns a random value of the same datatype, or shuffles a series."
        value "Maximum value of the result"
        /seed "Restart the generator from the value"
        /secure "Use a cryptographically strong generator"
        /only "Pick one random element of a series"
    ]
    odd?: action ["True when the number is odd." number [number! char! date! money! time!]]
    even?: action ["True when the number is even." number [number! char! date! money! time!]]
    negative?: action ["True when the number is below zero." number [number! money! time! pair!]]
    positive?: action ["True when the number is above zero." number [number! money! time! pair!]]
    zero?: action ["True when the number is zero." number]
    head: action ["Returns the series at its head." series [series! port!]]
    tail: action ["Returns the series just past its last value." series [series! port!]]
    head?: action ["True when the series is at its head." series [series! port!]]
    tail?: action ["True when the series is at its tail." series [series! port!]]
    next: action ["Returns the series at its next position." series [series! port!]]
    back: action ["Returns the series at its previous position." series [series! port!]]
    skip: action ["Returns the series moved forward or backward by the offset." series [series! port!] offset [number! logic! pair!]]
    at: action ["Returns the series at the given index." series [series! port!] index [number! logic! pair!]]
    index?: action [
        "Returns the index of the series' position."
        series [series! port!]
        /xy "Give the index of an image as a pair"
    ]
    length?: action ["Returns the length of the series from its position." series [series! port! tuple! bitset! struct!]]
    pick: action ["Returns the value at the given position of a series." series index]
    first: action ["Returns the first value of a series." series]
    second: action ["Returns the second value of a series." series]
    third: action ["Returns the third value of a series." series]
    fourth: action ["Returns the fourth value of a series." series]
    fifth: action ["Returns the fifth value of a series." series]
    sixth: action ["Returns the sixth value of a series." series]
    seventh: action ["Returns the seventh value of a series." series]
    eighth: action ["Returns the eighth value of a series." series]
    ninth: action ["Returns the ninth value of a series." series]
    tenth: action ["Returns the tenth value of a series." series]
    last: action ["Returns the last value of a series." series [series! tuple! pair!]]
    path: action ["Selects a value by a path segment." value selector]
    find: action [
        "Finds a value in a series and returns the series at its start."
        series [series! port! bitset!]
        value [any-type!]
        /part "Limit the search" range [number! series! port!]
        /only "Treat a series value as a single value"
        /case "Characters are case-sensitive"
        /any "Use * and ? as wildcards"
        /with "Use other wildcards" wild [string!]
        /skip "Treat the series as records of fixed size" size [integer!]
        /match "Match at the position only; return the tail of the match"
        /tail "Return the end of the match"
        /last "Search backward from the tail"
        /reverse "Search backward from the position"
    ]
    select: action [
        "Finds a value in a series and returns the value after it."
        series [series! port!]
        value [any-type!]
        /part "Limit the search" range [number! series! port!]
        /only "Treat a series value as a single value"
        /case "Characters are case-sensitive"
        /any "Use * and ? as wildcards"
        /with "Use other wildcards" wild [string!]
        /skip "Treat the series as records of fixed size" size [integer!]
    ]
    make: action ["Makes a value of the datatype, or of the example's datatype, from a spec." type [any-type!] spec [any-type!]]
    to: action ["Converts a value to the datatype, or to the example's datatype." type [any-type!] spec [any-type!]]
    copy: action [
        "Returns a copy of a value."
        value [series! port! bitset! object!]
        /part "Copy only part of it" range [number! series! port! pair!]
        /deep "Also copy the series it holds"
    ]
    insert: action [
        "Inserts a value into a series and returns the series just past the insertion."
        series [series! port! bitset!]
        value [any-type!]
        /part "Insert only part of the value" range [number! series! port! pair!]
        /only "Insert a block as one value"
        /dup "Insert the value several times" count [number! pair!]
    ]
    remove: action [
        "Removes the value at the position and returns the series there."
        series [series! port! bitset! none!]
        /part "Remove several values" range [number! series! port! pair!]
    ]
    change: action [
        "Changes values at the position and returns the series just past the change."
        series [series! port!]
        value [any-type!]
        /part "Replace this many values" range [number! series! port! pair!]
        /only "Change to a block as one value"
        /dup "Change several times" count [number! pair!]
    ]
    poke: action ["Changes the value at the given position of a series and returns the new value." value index data]
    clear: action ["Removes everything from the position to the tail." series [series! port! bitset! none!]]
    trim: action [
        "Removes whitespace from a string, or none values from a block."
        series [series! port!]
        /head "Only from the head"
        /tail "Only from the tail"
        /auto "Indent the lines as the first line is"
        /lines "Join the lines with single spaces"
        /all "Remove all whitespace"
        /with "Remove these characters as well" str [char! string!]
    ]
    sort: action [
        "Sorts a series in place."
        series [series! port!]
        /case "Characters are case-sensitive"
        /skip "Treat the series as records of fixed size" size [integer!]
        /compare "Compare with a function or at an offset" comparator [integer! any-function!]
        /part "Sort only part of the series" length [integer!]
        /all "Compare whole records"
        /reverse "Sort in descending order"
    ]
]
[
    ; Natives: the remaining built-ins and their argument specs.

    alias: native ["Makes a word another spelling of an existing word." word [word!] name [string!]]
    all: native ["Evaluates the expressions of a block while they are true; none at the first false one." block [block!]]
    any: native ["Evaluates the expressions of a block until one is true; none when none is." block [block!]]
    as-string: native ["The bytes of a binary seen as a string, without copying." string [any-string! binary!]]
    as-binary: native ["The bytes of a string seen as a binary, without copying." string [any-string! binary!]]
    bind: native [
        "Binds words to a known context."
        words [block! any-word!]
        known [any-word! object! port!]
        /copy "Bind a deep copy of the block"
    ]
    unbind: native [
        "Removes the binding of words."
        words [block! any-word!]
        /deep "Into nested blocks as well"
    ]
    bound?: native ["Returns the context a word is bound to." words [any-word!]]
    break: native [
        "Leaves the innermost loop."
        /return "Leave with a value" value [any-type!]
    ]
    case: native [
        "Evaluates the block after the first true condition."
        block [block!]
        /all "Evaluate every block whose condition is true"
    ]
    catch: native [
        "Catches a throw from inside the block and returns its value."
        block [block!]
        /name "Catch only throws of this name" word [word! block!]
    ]
    checksum: native [
        "Returns a checksum of the data."
        data [any-string! binary!]
        /tcp "The Internet checksum"
        /secure "A secure hash"
        /hash "A hash for tables of the given size" size [integer!]
        /method "The method to use: md5, sha1, crc32" word [word!]
        /key "A keyed hash (HMAC)" key-value [any-string!]
    ]
    comment: native ["Ignores its argument." value]
    debase: native [
        "Decodes a binary from text in base 64, 16 or 2."
        value [any-string!]
        /base "The base of the text" base-value [integer!]
    ]
    dehex: native ["Decodes %xx escapes in a string." value [any-string!]]
    exclude: native [
        "The first set without the values of the second."
        set1 [series! bitset!]
        set2 [series! bitset!]
        /case "Characters are case-sensitive"
        /skip "Treat the series as records of fixed size" size [integer!]
    ]
    difference: native [
        "The values found in only one of two sets."
        set1 [series! bitset! date!]
        set2 [series! bitset! date!]
        /case "Characters are case-sensitive"
        /skip "Treat the series as records of fixed size" size [integer!]
    ]
    disarm: native ["Turns an error into an object of its fields." error [error!]]
    do: native [
        "Evaluates a block, file, URL, function or other value."
        value
        /args "Pass arguments to a script" arg
        /next "Evaluate only the next expression"
    ]
    either: native [
        "Evaluates the first block when the condition is true, else the second."
        condition
        true-block [block!]
        false-block [block!]
    ]
    else: native ["Does nothing; returns none."]
    enbase: native [
        "Encodes a string or binary as text in base 64, 16 or 2."
        value [any-string! binary!]
        /base "The base to use" base-value [integer!]
    ]
    exit: native ["Leaves the function without a value."]
    foreach: native [
        "Evaluates the body for each value of a series."
        'word [word! block!] "Word, or block of words, set to each value"
        data [series! object!]
        body [block!]
    ]
    remove-each: native [
        "Removes the values of a series for which the body is true."
        'word [word! block!] "Word, or block of words, set to each value"
        data [series!]
        body [block!]
    ]
    form: native ["Converts a value to human-readable text." value]
    free: native ["Frees the resources of a value, such as a library." value]
    get: native [
        "Returns the value of a word."
        word [any-word! object!]
        /any "Allow an unset value"
    ]
    get-env: native ["Returns the value of an environment variable." var [any-string! any-word!]]
    list-env: native ["Returns a block of the environment variables."]
    halt: native ["Stops the program."]
    if: native [
        "Evaluates the block when the condition is true, else returns none."
        condition
        then-block [block!]
        /else "Accepted for old scripts; has no effect" else-block [block!]
    ]
    in: native ["Returns the word of the object's field of that name, or none." object [object! port!] word [any-word! block!]]
    intersect: native [
        "The values found in both sets."
        set1 [series! bitset!]
        set2 [series! bitset!]
        /case "Characters are case-sensitive"
        /skip "Treat the series as records of fixed size" size [integer!]
    ]
    load: native [
        "Loads a file, URL or text into values."
        source [file! url! string! any-block! binary!]
        /header "Keep the header"
        /next "Load only the next value"
        /library "Load a shared library"
        /markup "Split the text into tags and strings"
        /all "Load all values, even without a header"
    ]
    loop: native ["Evaluates the block the given number of times." count [integer!] block [block!]]
    minimum-of: native [
        "Returns the series at its least value."
        series [series!]
        /skip "Treat the series as records of fixed size" size [integer!]
        /case "Characters are case-sensitive"
    ]
    maximum-of: native [
        "Returns the series at its greatest value."
        series [series!]
        /skip "Treat the series as records of fixed size" size [integer!]
        /case "Characters are case-sensitive"
    ]
    mold: native [
        "Converts a value to text that loads back as the value."
        value
        /only "Leave out the outer brackets of a block"
        /all "Mold every value in its loadable form"
        /flat "No indentation"
    ]
    new-line: native [
        "Sets or clears the line break marker at the block's position."
        block [any-block!]
        value "True to set the marker"
        /all "Set or clear it at every position"
        /skip "Every size positions" size [integer!]
    ]
    new-line?: native ["True when a line break marker is at the block's position." block [any-block!]]
    not: native ["The logic complement of a value." value]
    now: native [
        "Returns the current date and time."
        /year "Only the year"
        /month "Only the month"
        /day "Only the day of the month"
        /time "Only the time"
        /zone "Only the time zone"
        /date "Only the date"
        /weekday "The day of the week, Monday being 1"
        /yearday "The day of the year"
        /precise "With sub-second precision"
        /utc "In universal time, zone 0"
    ]
    access-os: native [
        "Reads or sets information of the operating system."
        field [word!]
        /set "Set it" value
    ]
    parse: native [
        "Matches a series against rules, or splits a string."
        input [series!]
        rules [block! string! char! none!]
        /all "Do not skip whitespace"
        /case "Characters are case-sensitive"
    ]
    prin: native ["Prints a value without a line break." value]
    print: native ["Prints a value and a line break." value]
    quit: native [
        "Ends the program."
        /return "Give an exit status" value [integer!]
    ]
    recycle: native [
        "Runs a collection of unused memory."
        /off "Stop collecting"
        /on "Collect again"
        /torture "Collect as often as possible"
    ]
    reduce: native [
        "Evaluates the expressions of a block and returns a block of their values."
        value
        /only "Leave these words unevaluated" words [block! none!]
    ]
    compose: native [
        "Evaluates the parens of a block and returns a block with their values."
        value
        /deep "Into nested blocks as well"
        /only "Insert a block value as one value"
    ]
    construct: native [
        "Makes an object from a spec without evaluating it."
        block [block!]
        /with "Use this object as the prototype" object [object!]
    ]
    repeat: native [
        "Evaluates the body with the word counting from 1 to value, or over a series."
        'word [word!]
        value [integer! series! none!]
        body [block!]
    ]
    return: native ["Leaves the function with a value." value [any-type!]]
    reverse: native [
        "Reverses the order of values from the position, in place."
        value [series! tuple! pair!]
        /part "Reverse only part" range [number! series!]
    ]
    save: native [
        "Saves a value to a file, URL or binary in loadable form."
        where [file! url! binary! none!]
        value
        /header "Write a header" header-data [block! object! logic!]
        /bmp "As a BMP image"
        /png "As a PNG image"
        /all "Save every value in its loadable form"
    ]
    script?: native ["True when the text or file holds a script header." source [file! url! string! binary!]]
    set: native [
        "Sets a word, or block of words, to a value."
        word [any-word! block! object!]
        value [any-type!]
        /any "Allow an unset value"
        /pad "Set remaining words to none"
    ]
    set-env: native ["Sets an environment variable." var [any-string! any-word!] value [any-string! none!]]
    shift: native [
        "Shifts an integer's bits; a negative count shifts right."
        data [integer! binary!]
        bits [integer!]
        /left "Shift to the left"
        /logical "Shift without keeping the sign"
        /part "Only part of a binary" length [integer!]
    ]
    switch: native [
        "Evaluates the block after the first case equal to the value."
        value
        cases [block!]
        /default "Evaluated when no case matches" case
        /all "Evaluate every matching case"
    ]
    throw: native [
        "Throws a value to the innermost catch."
        value [any-type!]
        /name "Throw to a named catch" word [word!]
    ]
    to-hex: native ["Converts an integer to a hexadecimal issue." value [integer! tuple! char!]]
    trace: native [
        "Turns tracing on or off."
        mode [logic! integer!]
        /net "Trace the network"
        /function "Trace function calls"
    ]
    try: native ["Evaluates a block and returns its value, or the error it raised." block [block!]]
    type?: native [
        "Returns the datatype of a value."
        value [any-type!]
        /word "As a word"
    ]
    union: native [
        "The values found in either set, without duplicates."
        set1 [series! bitset! date!]
        set2 [series! bitset! date!]
        /case "Characters are case-sensitive"
        /skip "Treat the series as records of fixed size" size [integer!]
    ]
    unique: native [
        "The values of a set without duplicates."
        set [series! bitset!]
        /case "Characters are case-sensitive"
        /skip "Treat the series as records of fixed size" size [integer!]
    ]
    unless: native ["Evaluates the block when the condition is false, else returns none." condition block [block!]]
    unprotect: native ["Allows a word to be set again." value [word! block!]]
    unset: native ["Takes the value away from a word." word [any-word! block!]]
    until: native ["Evaluates the block until it returns true." block [block!]]
    use: native ["Evaluates the body with words that are local to it." words [block!] body [block!]]
    value?: native ["True when the word has a value." value]
    while: native ["Evaluates the body while the condition block is true." cond-block [block!] body-block [block!]]
    compress: native ["Compresses a string or binary." data [any-string! binary!]]
    decompress: native ["Decompresses data made by compress." data [binary!]]
    secure: native ["Sets the security policy and returns the old one." profile]
    open: native [
        "Opens a port to a file, URL, the console or the network."
        spec [file! url! block! object! word!]
        /binary "Binary data"
        /string "Text data"
        /direct "Without a buffer"
        /seek "Random access"
        /new "Create or empty the target"
        /read "For reading only"
        /write "For writing only"
        /no-wait "Do not block"
        /lines "Line by line"
        /with "Line end" end-of-line [char! string!]
        /allow "Access rights" access [block!]
        /mode "Modes" args [block!]
        /custom "Scheme options" params [block!]
        /skip "Skip that much first" length [number!]
    ]
    close: native ["Closes a port." port [port!]]
    read: native [
        "Reads a file, URL or other port."
        source [file! url! object! block!]
        /binary "As binary data"
        /string "As text, line ends converted"
        /direct "Without a buffer"
        /no-wait "Do not block"
        /lines "As a block of lines"
        /part "Read only this much" size [number!]
        /with "Line end" end-of-line [char! string!]
        /mode "Modes" args [block!]
        /custom "Scheme options" params [block!]
        /skip "Skip that much first" length [number!]
    ]
    read-io: native ["Reads a port into a buffer, at most length bytes." port [port!] buffer [any-string! binary!] length [integer!]]
    write-io: native ["Writes at most length bytes of a buffer to a port." port [port!] buffer [any-string! binary!] length [integer!]]
    write: native [
        "Writes to a file, URL or other port."
        destination [file! url! object! block!]
        value
        /binary "As binary data"
        /string "As text, line ends converted"
        /direct "Without a buffer"
        /append "At the end of the file"
        /no-wait "Do not block"
        /lines "Each value of a block on a line"
        /part "Write only this much" size [number!]
        /with "Line end" end-of-line [char! string!]
        /allow "Access rights" access [block!]
        /mode "Modes" args [block!]
        /custom "Scheme options" params [block!]
    ]
    update: native ["Updates a port with its buffered data." port [port!]]
    query: native [
        "Returns the status of a port."
        target [port! file! url! block!]
        /clear "Clear the changed state"
    ]
    wait: native [
        "Waits for a time, a port, or the events of open windows."
        value
        /all "Return every port that is ready"
    ]
    input?: native ["True when console input is waiting."]
    exp: native ["Returns e raised to the power." power [number!]]
    log-10: native ["Returns the base-10 logarithm." value [number!]]
    log-2: native ["Returns the base-2 logarithm." value [number!]]
    log-e: native ["Returns the natural logarithm." value [number!]]
    square-root: native ["Returns the square root." value [number!]]
    cosine: native [
        "Returns the cosine of an angle in degrees."
        value [number!]
        /radians "The angle is in radians"
    ]
    sine: native [
        "Returns the sine of an angle in degrees."
        value [number!]
        /radians "The angle is in radians"
    ]
    tangent: native [
        "Returns the tangent of an angle in degrees."
        value [number!]
        /radians "The angle is in radians"
    ]
    arccosine: native [
        "Returns the angle in degrees whose cosine is the value."
        value [number!]
        /radians "Give the angle in radians"
    ]
    arcsine: native [
        "Returns the angle in degrees whose sine is the value."
        value [number!]
        /radians "Give the angle in radians"
    ]
    arctangent: native [
        "Returns the angle in degrees whose tangent is the value."
        value [number!]
        /radians "Give the angle in radians"
    ]
    protect: native ["Keeps a word from being set." value [word! block!]]
    lowercase: native [
        "Converts a string to lower case."
        string [any-string! char!]
        /part "Only part of it" range [number! any-string!]
    ]
    uppercase: native [
        "Converts a string to upper case."
        string [any-string! char!]
        /part "Only part of it" range [number! any-string!]
    ]
    entab: native [
        "Turns leading spaces into tabs."
        string [any-string!]
        /size "Tab size" number [integer!]
    ]
    detab: native [
        "Turns tabs into spaces."
        string [any-string!]
        /size "Tab size" number [integer!]
    ]
    connected?: native ["True when the computer is connected to a network."]
    browse: native [
        "Opens a URL in the web browser."
        value [url! file! string! none!]
        /only "Do not reuse a browser window"
    ]
    launch: native [
        "Starts a new interpreter, or opens a document."
        value [file! string! block! url!]
        /reboot "Restart this program"
        /uninstall "Remove the installed program"
        /link "Open a link" url
        /quit "Quit this program afterwards"
        /secure-cmd "Ask before running a command"
        /as-is "Pass the command line unchanged"
        /install "Install the program"
    ]
    run: native [
        "Runs a program or opens a file with its program."
        file [file! url!]
        /as "As if it had this suffix" suffix [string! file!]
    ]
    set-browser-path: native ["Sets the path of the web browser." path [file! string! none!]]
    stats: native [
        "Returns statistics of the interpreter."
        /pools "Memory pools"
        /types "Values by datatype"
        /series "Series"
        /frames "Frames"
        /recycle "Collections"
        /evals "Evaluations"
        /clear "Reset the counters"
    ]
    get-modes: native ["Returns the modes of a port or file." target [file! url! block! port!] modes [word! block!]]
    set-modes: native ["Changes the modes of a port or file." target [file! url! block! port!] modes [block!]]
    to-local-file: native [
        "Converts a file path to the local system's form."
        path [file! string!]
        /full "Complete a relative path"
    ]
    to-qelta-file: native ["Converts a local system path to a file path." path [file! string!]]
    encloak: native [
        "Scrambles data with a key."
        data [binary! string!]
        key [string! binary! integer!]
        /with "Use the key as it is"
    ]
    decloak: native [
        "Unscrambles data scrambled with a key."
        data [binary! string!]
        key [string! binary! integer!]
        /with "Use the key as it is"
    ]
    create-link: native ["Creates a shortcut to a file." spec [block!]]
    do-browser: native ["Runs code in the web browser." code [string! block!]]
]
[
    ; Mezzanine functions: the everyday vocabulary written in the language.
    ; Declarations are over, so the words that make them go.
    unset 'action
    unset 'infix

    on: yes: true
    off: no: false
    zero: 0

    ; Edition flags; the view text turns view? on.
    view?: pro?: link?: sdk?: false

    null: #"^@"
    backspace: bs: #"^H"
    tab: #"^-"
    newline: #"^/"
    newpage: #"^L"
    slash: #"/"
    backslash: #"\"
    escape: #"^["
    cr: #"^M"
    lf: #"^/"
    crlf: "^M^/"
    q: :quit

    min: :minimum
    max: :maximum
    abs: :absolute
    empty?: :tail?

    throw-on-error: func [
        "Evaluates a block; an error it raises is thrown instead."
        blk [block!]
    ][
        if error? set/any 'blk try [do caller-function blk] [throw :blk]
        get/any 'blk
    ]

    ; Every maker below hands `make function!` a body it was given. Such a
    ; function gets the context the maker was called from as its home, not
    ; the maker's frame (see make_function in the evaluator).
    func: func [
        "Defines a function with a spec and a body."
        spec [block!] "Arguments, refinements and doc strings"
        body [block!] "The code it evaluates"
    ][
        make function! spec body
    ]

    function: func [
        "Defines a function with local words."
        spec [block!] "Arguments, refinements and doc strings"
        vars [block!] "Local words"
        body [block!] "The code it evaluates"
    ][
        spec: copy spec
        insert tail spec [/local]
        insert tail spec vars
        make function! spec body
    ]

    does: func [
        "Defines a function without arguments."
        body [block!] "The code it evaluates"
    ][
        make function! copy [] body
    ]

    ; Functions of this text that evaluate a block they were handed run it
    ; through a function made by this one: the block then sees the words of
    ; the place it came from, not the locals of the function running it.
    caller-function: func [
        "A function that evaluates the code where the code came from."
        code [block!]
        /with "The arguments it takes" spec [block!]
    ][
        make function! either with [spec] [copy []] code
    ]

    has: func [
        "Defines a function with local words and no arguments."
        locals [block!] "Local words"
        body [block!] "The code it evaluates"
    ][
        function [] locals body
    ]

    context: func [
        "Makes an object from a spec block."
        blk [block!]
    ][
        do caller-function reduce ['make 'object! blk]
    ]

    probe: func [
        "Prints the molded value and returns the value."
        value [any-type!]
    ][
        print mold get/any 'value
        get/any 'value
    ]

    ??: func [
        "Prints a word and its molded value, or the molded value."
        'name
    ][
        either word? :name [
            prin mold :name
            prin ": "
            print mold do caller-function reduce [to get-word! :name]
        ][
            print mold :name
        ]
        :name
    ]

    sign?: func [
        "Returns 1, -1 or 0 by the sign of the number."
        number [number! money! time!]
    ][
        either positive? number [1] [either negative? number [-1] [0]]
    ]

    as-pair: func [
        "Makes a pair of two numbers."
        x [number!] y [number!]
    ][
        make pair! reduce [x y]
    ]

    mod: func [
        "Remainder of a divided by b, with the sign of b."
        a [number! money! time!] b [number! money! time!]
        /local r
    ][
        r: a // b
        if negative? r [r: r + b]
        ; A remainder that only rounding keeps from b counts as zero.
        either all [(abs a) + r = ((abs a) + b) positive? r + r - b] [r - b] [r]
    ]

    modulo: func [
        "Remainder of a divided by b, near zero results made exact."
        a [number! money! time!] b [number! money! time!]
        /local r
    ][
        unless number? a [b: to type? a b]
        r: mod a abs b
        either any [a - r = a r + b = b] [r - r] [r]
    ]

    boot-list: []

    queue-boot: func [
        "Queues a block to run at the end of start-up."
        name priority block
    ][
        insert tail boot-list reduce [priority name block]
        none
    ]

    free-boot: func ["Forgets the boot queue."] [
        clear boot-list
        unset 'boot-list
        unset 'queue-boot
    ]

    usage: func ["Prints how to start the program."] [print "Usage not provided."]
    about: none
    set-net: func ["Sets the network settings." settings] [print "Set-Net not provided."]
    bind?: :bound?

    funct: func [
        "Defines a function whose set-words are local."
        spec [block!] "Arguments, refinements and doc strings"
        body [block!] "The code it evaluates"
        /with "Also bind the body to an object" object [object! block!]
        /extern "Words that stay outside" words [block!]
        /local known locals member? gather item
    ][
        spec: copy/deep spec
        body: copy/deep body
        member?: func [list word /local w] [
            foreach w list [if w = word [return true]]
            false
        ]
        known: copy []
        foreach item spec [
            if any [any-word? :item refinement? :item] [insert tail known to word! :item]
        ]
        if with [
            if block? object [object: make object! object]
            bind body object
            insert tail known words-of object
        ]
        if extern [insert tail known words]
        locals: copy []
        gather: func [block /local item] [
            foreach item block [
                if all [set-word? :item not member? known to word! :item] [
                    insert tail known to word! :item
                    insert tail locals to word! :item
                ]
                if any-block? :item [gather item]
            ]
        ]
        gather body
        unless empty? locals [
            unless member? known 'local [insert tail spec [/local]]
            insert tail spec locals
        ]
        make function! spec body
    ]

    closure: func [
        "Defines a function that gets a fresh context on every call."
        spec [block!] "Arguments, refinements and doc strings"
        body [block!] "The code it evaluates"
        /local slots values item
    ][
        ; Each call makes a function of the call's slots as plain arguments
        ; and hands it their values: every call has a context of its own.
        slots: copy []
        foreach item spec [
            if all [refinement? :item item = /local] [break]
            if any [any-word? :item refinement? :item] [insert tail slots to word! :item]
        ]
        values: copy []
        foreach item slots [insert tail values to get-word! item]
        make function! spec head insert tail reduce [
            'do 'make 'function! slots head insert/only tail copy first [(copy/deep)] body
        ] values
    ]

    to-function: func [
        "Makes a function from a block of its spec and body."
        value [block!]
    ][
        make function! first value second value
    ]

    closure!: function!

    closure?: func [
        "True for a function made by closure."
        value [any-type!]
        /local body
    ][
        to logic! all [
            function? get/any 'value
            3 <= length? body: second :value
            'do = first body
            'make = second body
            'function! = third body
        ]
    ]

    to-closure: func [
        "Makes a closure from a block of its spec and body."
        value [block!]
    ][
        closure first value second value
    ]

    cause-error: func [
        "Makes an error value of a class and id with up to three arguments."
        err-type [word!] err-id [word!] args
        /local slot
    ][
        args: either block? :args [copy args] [reduce [:args]]
        repeat slot 3 [
            if function? pick args slot [poke args slot copy/deep first pick args slot]
        ]
        make error! reduce [err-type err-id pick args 1 pick args 2 pick args 3]
    ]

    throw-error: func [
        "Makes an error value, as cause-error does, and throws it."
        err-type [word!] err-id [word!] args
    ][
        throw cause-error err-type err-id :args
    ]

    offset?: func [
        "How far the second series position lies after the first."
        series1 [series!] series2 [series!]
    ][
        (index? series2) - (index? series1)
    ]

    found?: func ["True unless the value is none." value] [not none? :value]

    append: func [
        "Appends a value to the tail of a series and returns the series at its head."
        series [series! port!]
        value [any-type!]
        /only "Append a block as one value"
    ][
        head either only [insert/only tail series :value] [insert tail series :value]
    ]

    repend: func [
        "Appends the reduced value."
        series [series! port!]
        value
        /only "Append a block as one value"
    ][
        value: do caller-function reduce ['reduce :value]
        either only [append/only series :value] [append series :value]
    ]

    join: func [
        "Joins a value with the reduced rest."
        value rest
    ][
        value: either series? :value [copy value] [form :value]
        append value do caller-function reduce ['reduce :rest]
    ]

    rejoin: func [
        "Reduces a block and joins its values."
        block [block!]
    ][
        if empty? block: do caller-function reduce ['reduce block] [return block]
        append either series? first block [copy first block] [form first block] next block
    ]

    ajoin: func ["Reduces a block and joins its values as a string." block [block!]] [
        make string! do caller-function reduce ['reduce block]
    ]

    reform: func ["Forms the reduced value." value] [form do caller-function reduce ['reduce :value]]
    remold: func ["Molds the reduced value." value] [mold do caller-function reduce ['reduce :value]]

    charset: func ["Makes a bitset of characters." chars [string! block!]] [make bitset! chars]

    replace: func [
        "Replaces a value found in a series, or with /all every one, in place."
        target [series!] "The series to change"
        search "What to find"
        replace "What to put in its place; a function is given the found position"
        /all "Replace every occurrence"
        /case "Characters are case-sensitive"
        /tail "Return the position after the last change"
        /local size position changed
    ][
        ; Here all, case and tail are the refinements, not the natives.
        size: either bitset? :search [1] [
            either any-string? target [
                unless string? :search [search: form :search]
                length? search
            ][
                either block? :search [length? search] [1]
            ]
        ]
        position: target
        changed: target
        while [position: either case [find/case position :search] [find position :search]] [
            position: changed: change/part position either any-function? :replace [replace position] [:replace] size
            ; An empty search is found again right where it was replaced.
            if any [not all zero? size] [break]
        ]
        either tail [changed] [target]
    ]

    swap: func [
        "Exchanges the first values of two series."
        series1 [series!] series2 [series!]
        /local first1
    ][
        unless any [empty? series1 empty? series2] [
            first1: first series1
            change/only series1 first series2
            change/only series2 :first1
        ]
        series1
    ]

    extract: func [
        "Takes every width-th value of a series into a new series."
        series [series!] width [integer!]
        /index "Start at this position, or take these positions" pos [integer! block!]
        /default "Put this in place of none" value
        /into "Insert into this series" output [series!]
        /local positions record item
    ][
        positions: either index [either block? pos [pos] [reduce [pos]]] [[1]]
        unless into [output: make series length? series]
        unless default [value: if any-string? output [copy ""]]
        if width > 0 [
            record: series
            while [not tail? record] [
                foreach item positions [
                    item: pick record item
                    output: insert/only output either none? :item [:value] [:item]
                ]
                record: skip record width
            ]
        ]
        either into [output] [head output]
    ]

    first+: func [
        "Returns the first value of the series in a word and moves the word on."
        'word [word!]
        /local series
    ][
        series: do caller-function reduce [to get-word! word]
        do caller-function reduce [to set-word! word next series]
        first series
    ]

    last?: func ["True when the series has one value." series [series!]] [1 = length? series]

    collect: func [
        "Evaluates a body that keeps values, and returns them in a block."
        body [block!]
        /into "Insert into this series instead" output [series!]
        /local keep
    ][
        unless into [output: make block! 16]
        ; A fresh copy of keep's body per call: a nested collect makes its
        ; own keep, which must not rebind the body of this one.
        keep: func [value [any-type!] /only "Keep a block as one value"] copy/deep [
            output: either only [insert/only output :value] [insert output :value]
            :value
        ]
        do make function! [keep] body :keep
        either into [output] [head output]
    ]

    map-each: func [
        "Evaluates a body for each value of a series and collects the results."
        'word [word! block!] "Word, or block of words, set to each value"
        data [series!]
        body [block!]
        /into "Insert into this series" output [series!]
        /local words spec context result slot
    ][
        words: either block? word [word] [reduce [word]]
        unless into [output: make block! length? data]
        ; The words live in a context of their own for the run.
        spec: copy []
        foreach slot words [insert tail spec to set-word! slot]
        insert tail spec none
        context: do caller-function reduce ['make 'object! spec]
        words: bind copy words context
        body: caller-function bind copy/deep body context
        while [not tail? data] [
            repeat slot length? words [set/any pick words slot pick data slot]
            data: skip data length? words
            set/any 'result body
            unless unset? get/any 'result [output: insert/only output get/any 'result]
        ]
        either into [output] [head output]
    ]

    collect-words: func [
        "The words of a block, each once, as plain words."
        block [block!]
        /deep "Also the words of nested blocks and paths"
        /set "Only the set-words"
        /ignore "Leave these words out" words [block! object!]
        /local result gather known?
    ][
        words: either ignore [either object? words [words-of words] [words]] [copy []]
        result: copy []
        known?: func [word /local other] [
            foreach other words [if other = word [return true]]
            foreach other result [if other = word [return true]]
            false
        ]
        gather: func [block /local item] [
            foreach item block [
                if all [
                    any-word? :item
                    any [not set set-word? :item]
                    not known? to word! :item
                ][
                    insert tail result to word! :item
                ]
                if all [deep any-block? :item] [gather item]
            ]
        ]
        gather block
        result
    ]

    ; The built-in for stays within reach of the language-level one: it
    ; raises the errors for a start and an end that make no range.
    context [
        builtin-for: :for

        ; How many rounds a counter of integers makes from start to end, by
        ; a step that is not zero, when it cannot wrap around on the way;
        ; none when it is to be stepped and watched instead.
        counted-rounds: func [start end bump /local span rounds] [
            unless all [integer? start integer? end integer? bump bump <> 0] [return none]
            if bump < 0 [span: start start: end end: span bump: 0 - bump]
            if end < start [return 0]
            span: end - start
            if any [span < 0 bump < 0] [return none]
            rounds: (span - (span // bump)) / bump + 1
            either rounds > 0 [rounds] [none]
        ]

        set 'for func [
            "Evaluates a body for each value from start to end, stepping by bump."
            'word [word!] "Given each value, as the body's argument"
            start [number! series! money! time! date! char!]
            end [number! series! money! time! date! char!]
            bump [number! money! time! char!]
            body [block!]
            /local round result previous descending? reaches? moved? rounds
        ][
            ; Without a loop word the built-in only checks start and end.
            builtin-for 0 start end bump []
            ; NaN is unequal even to itself, and no counter would pass it.
            if any [start <> start end <> end] [return none]
            ; A copy per call: a for running inside this body rebinds its
            ; own copy, not the words this one reads.
            round: caller-function/with copy/deep body reduce [word]
            result: none
            ; negative? knows only numbers: compare the step with its own zero.
            descending?: bump < (bump - bump)
            either series? start [
                either descending? [
                    ; Down to the first position at or before the end,
                    ; that one included.
                    until [
                        set/any 'result round start
                        previous: start
                        start: skip start bump
                        any [(index? end) >= index? previous (index? start) = index? previous]
                    ]
                ][
                    while [(index? end) >= index? start] [
                        set/any 'result round start
                        previous: start
                        start: skip start bump
                        if (index? start) = index? previous [break]
                    ]
                ]
            ][
                either rounds: counted-rounds start end bump [
                    loop rounds [
                        set/any 'result round start
                        start: start + bump
                    ]
                ][
                    reaches?: either descending? [:lesser-or-equal?] [:greater-or-equal?]
                    moved?: either descending? [:lesser?] [:greater?]
                    while [reaches? end start] [
                        set/any 'result round start
                        previous: start
                        start: start + bump
                        ; A counter that stood still (a zero step, an integer
                        ; that wrapped around) would never pass the end.
                        unless moved? start previous [break]
                    ]
                ]
            ]
            get/any 'result
        ]
    ]

    forever: func [
        "Evaluates a block until a break, a return or an error ends it."
        body [block!]
        /local round-done result
    ][
        ; Each round gives a marker of its own unless a return left the
        ; body early: then the loop ends with the returned value.
        round-done: copy []
        body: caller-function reduce ['do body round-done]
        result: round-done
        while [same? :result round-done] [set/any 'result body]
        get/any 'result
    ]

    !: :not

    also: func [
        "Returns the first value; the second has been evaluated already."
        value1 [any-type!] value2 [any-type!]
    ][
        get/any 'value1
    ]

    quote: func ["Returns the value unevaluated." :value] [:value]

    true?: func ["The truth of a value as a logic." val] [not not :val]

    default: func [
        "Sets a word to a value unless it already has one other than none."
        'word [word!] value
    ][
        if do caller-function reduce [
            'any reduce ['not 'value? to lit-word! word 'none? to get-word! word]
        ][
            do caller-function reduce [to set-word! word :value]
        ]
        :value
    ]

    attempt: func [
        "Evaluates a value; none when that raises an error."
        value
        /local result
    ][
        unless block? :value [return :value]
        either error? set/any 'result try [do caller-function value] [none] [get/any 'result]
    ]

    resolve: func [
        "Copies the values of an object's fields into the same-named fields of another."
        target [object!] source [object!]
        /only "Only these words, or the target's words from this index" from [block! integer!]
        /all "Also into fields that have a value"
        /local names name target-words known
    ][
        target-words: words-of target
        names: words-of source
        if only [names: either integer? from [at target-words from] [from]]
        foreach name names [
            name: to word! name
            known: false
            foreach other target-words [if other = name [known: true]]
            if known [
                name: in target name
                if any [all not value? name] [set/any name get/any in source to word! name]
            ]
        ]
        target
    ]

    undirize: func ["A copy of a path without its trailing slash." path [file! string! url!]] [
        path: copy path
        if #"/" = last path [remove back tail path]
        path
    ]

    what-dir: func ["Returns the current directory."] [copy system/script/path]

    ; The to-type functions: `to` of the datatype, for every datatype that
    ; converts (not the pseudo-types, words and functions).
    use [type name convertible?] [
        convertible?: func [name] [
            switch/default name [
                "unset" "end" "number" "series" "symbol" "context" "object" "native" "routine" "action" "function"
                "op" "event" "struct" [false]
            ] ["any-" <> copy/part name 4]
        ]
        foreach type datatypes [
            name: form type
            if convertible? name [
                set to word! append copy "to-" name func [value] reduce ['to type to get-word! 'value]
            ]
        ]
    ]

    pwd: :what-dir
    rm: :delete
]

[
    ; The system object. Start-up later writes the fields it owns (words,
    ; script, options, version, core, build, product) and the face prototypes.
    System: make object! [
        version: 0.0.0
        build: 1
        product: none
        core: 0.0.0
        components: []
        words: none
        license: {The QELTA interpreter: free to use, copy and share.}
        options: make object! [
            home: script: path: boot: args: do-arg: link-url: server: none
            quiet: trace: help: install: false
            boot-flags: 0
            boot-version: 0.0.0
            binary-base: 16
            cgi: make object! [
                server-software: server-name: gateway-interface: server-protocol: server-port:
                request-method: path-info: path-translated: script-name: query-string:
                remote-host: remote-addr: auth-type: remote-user: remote-ident:
                content-type: content-length: none
                other-headers: []
            ]
            browser-type: 0
        ]
        user: make object! [name: email: home: words: none]
        script: make object! [title: header: parent: path: args: words: none]
        console: make object! [
            history: []
            keys: none
            prompt: ">> "
            result: "== "
            escape: "(escape)"
            busy: "|/-\"
            tab-size: 4
            break: true
            lookup: none
        ]
        ports: make object! [input: output: echo: system: serial: none wait-list: []]
        network: make object! [host: "" host-address: 0.0.0.0 smtp: none]
        schemes: make object! [
            default: make object! [
                name: host: port-id: user: pass: target: path: proxy: access: allow:
                buffer-size: limit: handler: status: size: date: url: sub-port: none
                timeout: 30
            ]
        ]
        error: make object! [
            throw: make object! [
                code: 0
                type: "Throw Error"
                no-loop: "Nothing to break"
                no-function: "Return or exit not in function"
                no-catch: ["No catch for throw:" :arg1]
            ]
            note: make object! [
                code: 100
                type: "Note"
                no-load: ["Cannot load: " :arg1]
                exited: "Exit occurred"
            ]
            syntax: make object! [
                code: 200
                type: "Syntax Error"
                invalid: ["Invalid" :arg1 "--" :arg2]
                missing: ["Missing" :arg2 "at" :arg1]
                header: "Script is missing a QELTA header"
            ]
            script: make object! [
                code: 300
                type: "Script Error"
                no-value: [:arg1 "has no value"]
                need-value: [:arg1 "needs a value"]
                no-arg: [:arg1 "is missing its" :arg2 "argument"]
                expect-arg: [:arg1 "expected" :arg2 "argument of type:" :arg3]
                expect-set: ["Expected one of:" :arg1 "- not:" :arg2]
                invalid-arg: ["Invalid argument:" :arg1]
                invalid-op: ["Invalid operator:" :arg1]
                no-op-arg: "Operator is missing an argument"
                no-return: "Block did not return a value"
                not-defined: [:arg1 "word has no context"]
                no-refine: [:arg1 "has no refinement called" :arg2]
                invalid-path: ["Invalid path value:" :arg1]
                cannot-use: ["Cannot use" :arg1 "on" :arg2 "value"]
                already-used: ["Alias name is already in use:" :arg1]
                out-of-range: ["Value out of range:" :arg1]
                past-end: "Out of range or past end"
                no-memory: "Not enough memory"
                block-lines: "Block lines must be blocks"
                invalid-part: ["Invalid /part count:" :arg1]
                wrong-denom: [:arg1 "not same denomination as" :arg2]
                else-gone: "ELSE is obsolete: use EITHER"
                bad-press: ["Invalid compressed data - problem:" :arg1]
                bad-prompt: ["Error in the prompt:" :arg1]
                bad-port-action: ["Cannot use" :arg1 "on this type of port"]
                needs: ["Script needs:" :arg1]
                locked-word: ["Word" :arg1 "is protected, cannot modify"]
                too-many-refines: "Too many refinements"
                dup-vars: ["Duplicate variable:" :arg1]
                feature-na: "Feature not available in this edition"
                bad-bad: [:arg1 "error:" :arg2]
                limit-hit: ["Internal limit reached:" :arg1]
                call-fail: ["External call failed:" :arg1]
                face-error: ["Invalid graphics face object:" :arg1]
                face-reused: ["Face object reused (in more than one pane):" :arg1]
                bad-refine: ["Incompatible or invalid refinement:" :arg1]
                permission: ["Permission denied:" :arg1]
            ]
            math: make object! [
                code: 400
                type: "Math Error"
                zero-divide: "Attempt to divide by zero"
                overflow: "Math or number overflow"
                positive: "Positive number required"
            ]
            access: make object! [
                code: 500
                type: "Access Error"
                cannot-open: ["Cannot open" :arg1]
                not-open: ["Port" :arg1 "not open"]
                already-open: ["Port" :arg1 "already open"]
                already-closed: ["Port" :arg1 "already closed"]
                read-error: ["Error reading:" :arg1]
                invalid-spec: ["Invalid port spec:" :arg1]
                socket-open: ["Error opening socket" :arg1]
                no-connect: ["Cannot connect to" :arg1]
                no-delete: ["Cannot delete" :arg1]
                no-rename: ["Cannot rename" :arg1]
                no-make-dir: ["Cannot make directory" :arg1]
                protocol: ["Protocol error:" :arg1]
                timeout: "Network timeout"
                new-level: ["Security level changed to" :arg1]
                security: ["Security violation:" :arg1]
                invalid-path: ["Bad file path:" :arg1]
                bad-image: "Invalid image format"
                would-block: ["Operation on port" :arg1 "would block"]
                serial-timeout: "Serial port timeout"
                write-error: ["Error writing:" :arg1]
                not-open-lib: ["Library" :arg1 "not open"]
            ]
            command: make object! [
                code: 600
                type: "Command Error"
                fmt-too-short: "Format string is too short"
                fmt-no-struct-size: ["Missing size for struct field:" :arg1]
                fmt-no-struct-align: ["Missing alignment for struct field:" :arg1]
                fmt-bad-word: ["Invalid word in format:" :arg1]
                fmt-type-mismatch: ["Type mismatch in format:" :arg1]
                fmt-size-mismatch: ["Size mismatch in format:" :arg1]
                dll-arg-count: "Number of arguments exceeds 25"
                empty-command: "Command is empty"
                db-not-open: "Database is not open"
                db-too-many: "Too many database connections"
                cant-free: ["Cannot free" :arg1]
                nothing-to-free: "Nothing to free"
                ssl-error: ["SSL error:" :arg1]
            ]
            resv700: none
            user: make object! [
                code: 800
                type: "User Error"
                message: [:arg1]
            ]
            internal: make object! [
                code: 900
                type: "Internal Error"
                bad-path: ["Bad path:" :arg1]
                not-here: [:arg1 "not supported on your system"]
                stack-overflow: "Stack overflow"
                globals-full: "No more global variable space"
                bad-internal: "Bad internal state"
            ]
        ]
        standard: make object! [
            script: make object! [
                title: "Untitled" date: name: version: file: home: author: purpose: needs: none
            ]
            port: make object! [
                scheme: host: port-id: user: pass: target: path: proxy: access: allow:
                buffer-size: limit: handler: status: size: date: url: sub-port: locals: state:
                timeout: local-ip: local-service: remote-service: last-remote-service:
                direction: key: strength: algorithm: block-chaining: init-vector: padding:
                async-modes: remote-ip: local-port: remote-port: backlog: device: speed:
                data-bits: parity: stop-bits: none
                rts-cts: true
                user-data: awake: none
            ]
            port-flags: make object! [direct: pass-thru: open-append: open-new: none]
            email: make object! [
                to: cc: bcc: from: reply-to: date: subject: return-path: organization:
                message-id: comment: x-mailer: mime-version: content-type: content: none
            ]
            face: none
            sound: make object! [type: 'wave rate: 44100 channels: 2 bits: 16 volume: 1.0 data: #{}]
            ; The error template joins these with the module texts, once
            ; start-up has copied the templates to global words: `error`
            ; stays the native that makes error values.
            port-state: make object! [
                flags: misc: tail: num: with: custom: index: func: fpos: inBuffer: outBuffer: none
            ]
            compress: make object! [level: 6 data: none]
            checksum: make object! [method: 'crc key: none]
            net-interface: make object! [name: addr: netmask: broadcast: dest-addr: flags: none]
            shell: make object! [command: input: output: error: none wait: true]
            crypt: make object! [
                direction: key: strength: algorithm: block-chaining: init-vector: padding: none
            ]
            crypt-dh: make object! [p: g: priv-key: pub-key: none]
            crypt-dsa: make object! [p: q: g: priv-key: pub-key: none]
            crypt-dsa-sig: make object! [r: s: none]
            crypt-rsa: make object! [n: e: d: p: q: dmp1: dmq1: iqmp: none]
            locale: make object! [
                months: ["January" "February" "March" "April" "May" "June" "July"
                    "August" "September" "October" "November" "December"]
                days: ["Monday" "Tuesday" "Wednesday" "Thursday" "Friday" "Saturday" "Sunday"]
            ]
            proxy: make object! [host: port-id: user: pass: type: bypass: none]
        ]
        view: none ; built by the view text
    ]

    ; One scheme object per protocol, each made from the default.
    system/schemes: make system/schemes [
        http: make default [name: 'http port-id: 80]
        https: make default [name: 'https port-id: 443]
        ftp: make default [name: 'ftp port-id: 21]
        pop: make default [name: 'pop port-id: 110]
        imap: make default [name: 'imap port-id: 143]
        smtp: make default [name: 'smtp port-id: 25]
        esmtp: make default [name: 'esmtp port-id: 25]
        dns: make default [name: 'dns port-id: 53]
        tcp: make default [name: 'tcp]
        udp: make default [name: 'udp]
        file: make default [name: 'file]
        console: make default [name: 'console]
    ]

    QELTA: system
]
[] ; word list
[] ; messages
[] ; final set-up
[] ; start-up of user files
]
