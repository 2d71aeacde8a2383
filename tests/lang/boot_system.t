The system object after start-up: the fields start-up owns, the sub-objects
the boot text builds, and the error catalog.

>> words-of system
== [version build product core components words license options user script console ports network schemes error standard view]
>> reduce [system/version system/core system/build system/product]
== [2.7.8.3.1 2.7.8 1-Jan-2011/16:39:07-8:00 View]
>> words-of system/options
== [boot home args script quiet]
>> words-of system/script
== [path args title header parent]
>> reduce [system/script/path system/script/title system/options/home system/options/quiet]
== [%./ "Untitled" "./" false]
;; the script header starts as the standard script template
>> reduce [same? system/script/header system/standard/script words-of system/script/header]
== [true [title date name version file home author purpose needs]]
;; QELTA is the final system object
>> same? QELTA system
== true
>> c: system/console reduce [c/prompt = ">> " c/result c/escape length? c/busy c/tab-size c/break]
== [true "== " "(escape)" 4 4 true]
>> words-of system/ports
== [input output echo system serial wait-list]
>> reduce [system/network/host system/network/host-address]
== ["" 0.0.0.0]
>> words-of system/standard
== [script port port-flags email face sound port-state compress checksum net-interface shell crypt crypt-dh crypt-dsa crypt-dsa-sig crypt-rsa locale proxy feel error]
>> reduce [system/schemes/esmtp/port-id system/schemes/http/port-id system/schemes/default/host]
== [25 80 none]
;; the error catalog: every class with its code, display name and ids
>> foreach class words-of system/error [e: system/error/:class either object? e [print [class e/code mold e/type mold skip words-of e 2]] [print [class mold e]]]
throw 0 "Throw Error" [no-loop no-function no-catch]
note 100 "Note" [no-load exited]
syntax 200 "Syntax Error" [invalid missing header]
script 300 "Script Error" [no-value need-value no-arg expect-arg expect-set invalid-arg invalid-op no-op-arg no-return not-defined no-refine invalid-path cannot-use already-used out-of-range past-end no-memory block-lines invalid-part wrong-denom else-gone bad-press bad-prompt bad-port-action needs locked-word too-many-refines dup-vars feature-na bad-bad limit-hit call-fail face-error face-reused bad-refine permission]
math 400 "Math Error" [zero-divide overflow positive]
access 500 "Access Error" [cannot-open not-open already-open already-closed read-error invalid-spec socket-open no-connect no-delete no-rename no-make-dir protocol timeout new-level security invalid-path bad-image would-block serial-timeout write-error not-open-lib]
command 600 "Command Error" [fmt-too-short fmt-no-struct-size fmt-no-struct-align fmt-bad-word fmt-type-mismatch fmt-size-mismatch dll-arg-count empty-command db-not-open db-too-many cant-free nothing-to-free ssl-error]
resv700 none
user 800 "User Error" [message]
internal 900 "Internal Error" [bad-path not-here stack-overflow globals-full bad-internal]
>> reduce [system/error/throw/no-catch system/error/syntax/missing system/error/user/message]
== [["No catch for throw:" :arg1] ["Missing" :arg2 "at" :arg1] [:arg1]]
>> reduce [system/error/script/expect-arg system/error/math/zero-divide system/error/internal/stack-overflow]
== [[:arg1 "expected" :arg2 "argument of type:" :arg3] "Attempt to divide by zero" "Stack overflow"]
