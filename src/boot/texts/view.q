QELTA [
    Title: "View and VID"
    Name: view
    Version: 1.159.0
]

view?: true

init-view-system: native ["Sets up the window system."]
show: native ["Shows a face, or updates it on the screen." face [object! block!]]
hide: native [
    "Takes a face off the screen."
    face [object! block!]
    /show "Show it again after hiding"
]
size-text: native ["Returns the size of a face's text." face [object!]]
textinfo: native [
    "Fills a line-info object for a line of a face's text."
    face [object!] line-info [object!] line [number! any-string!]
]
offset-to-caret: native ["Returns the text position at an offset within a face." face [object!] offset [pair!]]
caret-to-offset: native ["Returns the offset of a text position within a face." face [object!] offset [any-string!]]
local-request-file: native ["Asks the user for files with the system dialog." parms [block!]]
rgb-to-hsv: native ["Converts an RGB colour to HSV." rgb [tuple!]]
hsv-to-rgb: native ["Converts an HSV colour to RGB." hsv [tuple!]]

system/view: make object! [
    screen-face: make face [size: 1024x768 pane: copy [] text: "Screen"]
    focal-face: caret: highlight-start: highlight-end: pop-face: none
    pop-list: copy []
    event-port: none
    VID: none
]

; A pop-up window face is known by the pop-detect field of its feel.
pop-detect: func ["Passes an event on unchanged." face event] [event]

window-feel: make feel [
    detect: func [face event] [event]
]

popface-feel: make window-feel [
    pop-detect: :pop-detect
]
popface-feel-nobtn: make popface-feel []
popface-feel-away: make popface-feel []

inside?: func [
    "True when the first pair lies at or beyond the second on both axes."
    pair1 [pair!] pair2 [pair!]
][
    to logic! all [pair1/x >= pair2/x pair1/y >= pair2/y]
]

set 'view func [
    "Shows a window face and, for the first window, runs the event loop."
    view-face [object!]
    /new "Open another window, without running the event loop"
    /offset "Place the window" xy [pair!]
    /options "Window options" opts [block!]
    /title "Window title" text [string!]
    /local screen pane run?
][
    screen: system/view/screen-face
    pane: screen/pane
    foreach window pane [if same? window view-face [return view-face]]
    either any [new empty? pane] [
        if any [none? view-face/text empty? view-face/text] [
            view-face/text: either none? system/script/header [copy ""] [copy system/script/title]
        ]
        run?: all [not new empty? pane]
        insert tail pane view-face
    ][
        change pane view-face
    ]
    if same? view-face/feel feel [view-face/feel: window-feel]
    if offset [view-face/offset: xy]
    if options [view-face/options: opts]
    if title [view-face/text: text]
    show screen
    if run? [do-events]
    view-face
]

set 'unview func [
    "Closes a window, all windows, or the last one."
    /all "Close every window"
    /only "Close this window" face [object!]
    /local pane
][
    pane: system/view/screen-face/pane
    case [
        only [remove-each window pane [same? window face]]
        all [clear pane]
        not empty? pane [remove back tail pane]
    ]
    show system/view/screen-face
]
