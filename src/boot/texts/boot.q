; The boot text: one block of eight sections. Start-up evaluates the first
; four (actions, natives, mezzanine functions, the system object); the rest
; are kept for reference and never evaluated.
[
    [] ; actions
    [] ; natives
    [] ; mezzanine functions
    [] ; the system object
    [] ; word list
    [] ; messages
    [] ; final set-up
    [] ; start-up of user files
]
