With Q2_SKIP_VIEW the desktop does not run and alert, unview and
request-file are not re-asserted after it; the names re-asserted at the end
of start-up still are.
;; env: Q2_SKIP_VIEW=1

>> reduce [function? :unview native? :alert native? :request-file function? :view]
== [true true true true]
>> foreach w [round forall forskip exists? rename delete with size? dir? make-dir clean-path split-path dirize suffix? apply] [unless native? get w [print w]]
