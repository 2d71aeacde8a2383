The clock: now and its refinements. The zone is fixed for this file (five
and a half hours east, no daylight saving), so the local and universal
readings must be that far apart; other checks compare now with itself and
with the date arithmetic, and hold except across a midnight or a new year
between two readings.
;; env: TZ=XYZ-5:30

>> now/zone
== 5:30
>> now/precise/zone
== 5:30
;; /utc starts from the universal fields with zone 0
>> reduce [now/utc/zone now/zone/utc]
== [0:00 0:00]
>> d: now u: now/utc diff: (24:00 * (d/date - u/date)) + (d/time - u/time) - 5:30 reduce [diff >= 0:00 diff < 0:00:02]
== [true true]
>> reduce [d/zone u/zone d/time = none u/time = none]
== [5:30 0:00 false false]
;; each part agrees with the full reading
>> d: now reduce [now/year = d/year now/month = d/month now/day = d/day now/date = d/date now/yearday = d/yearday]
== [true true true true true]
>> t: now/time - d/time reduce [t >= 0:00 t < 0:00:02]
== [true true]
>> reduce [(first now) = now/year  (second now) = now/month  (third now) = now/day]
== [true true true]
;; the date has no time; the weekday counts from Monday 1, as date arithmetic does
>> d: now/date reduce [d/time  d = (now/date + 0)]
== [none true]
>> now/weekday = (((now/date - 1-Jan-2024) // 7) + 1)
== true
>> reduce [now/weekday >= 1 now/weekday <= 7 now/month >= 1 now/month <= 12 now/yearday >= 1 now/yearday <= 366]
== [true true true true true true]
;; refinements are tested in a fixed order and the first one given decides
>> reduce [now/date/year = now/year  now/time/zone  now/date/time - now/time < 0:00:02  now/weekday/month = now/month]
== [true 5:30 true true]
