An extra module that raises an error stops where the error is raised (the
module-stopped line is printed before the banner), and the console still
starts.
;; env: Q2_EXTRA_MODULE=modules/extra_failing.q

>> reduce [value? 'before-error value? 'after-error]
== [true false]
>> 1 + 1
== 2
