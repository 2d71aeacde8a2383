Q2_EXTRA_MODULE names a script run as a guarded module at the end of
start-up; the console starts after it.
;; env: Q2_EXTRA_MODULE=modules/extra.q

>> extra-ran
== true
