Reading and writing single elements: first .. tenth, last, pick and poke on
series, and the parts they give of tuples, pairs, times, dates, functions
and natives.

;; ordinals on every kind of series: chars, bytes, values
>> reduce [first "abc" second "abc" third "abc" fourth "abc"]
== [#"a" #"b" #"c" none]
>> reduce [first #{0AFF} second #{0AFF} first [a b] second next [a b c] tenth [1 2 3 4 5 6 7 8 9 10]]
== [10 255 a c 10]
>> reduce [fifth %abcde sixth http://abcdef seventh <abcdefg> eighth #abcdefgh ninth a@bcdefghi]
== [#"e" #"/" #"g" #"h" #"h"]
>> reduce [first first [(x y)] second first [(x y)]]
== [x y]
;; first at the tail is the one error; the other ordinals give none
>> first ""
** Script error: past-end  
>> first tail [1 2]
** Script error: past-end  
>> first #{}
** Script error: past-end  
>> reduce [second "" last "" last tail [1 2] tenth [1]]
== [none none none none]
;; last ignores the position unless it is at the tail
>> reduce [last "abc" last next [1 2 3] last #{0102} last first [(1 2)] last 1.2.3 last 1x2 last 5]
== [#"c" 3 2 2 3 none none]
;; parts of scalars
>> reduce [first 1.2.3 second 1.2.3 third 1.2.3 fourth 1.2.3 first 1.2.3.4.5.6.7.8.9.10 tenth 1.2.3.4.5.6.7.8.9.10]
== [1 2 3 none 1 10]
>> reduce [first 3x-4 second 3x-4 third 3x-4]
== [3 -4 none]
>> reduce [first 10:20:30.5 second 10:20:30.5 third 10:20:30.5 fourth 10:20:30.5 first -1:30 second -1:30]
== [10 20 30.5 none -1 -30]
>> reduce [first 1-Feb-2020 second 1-Feb-2020 third 1-Feb-2020/10:00+2:00 fourth 1-Feb-2020]
== [2020 2 1 none]
;; functions give their spec and body; natives are first of all themselves
>> f: func [a /b] [a + 1]
== func [a /b][a + 1]
>> reduce [first :f second :f third :f fourth :f]
== [[a /b] [a + 1] [a /b] none]
>> reduce [same? first :print :print second :print first third :print fourth :print]
== [true none "Prints a value and a line break." none]
;; other values are their own first part and have no more
>> reduce [first 5 second 5 first none first 'w second #"a" first $1.50]
== [5 none none w none $1.50]
;; pick: 1 is the element at the position; true is 1 and false 2
>> b: [a b c]
== [a b c]
>> reduce [pick b 0 pick b 1 pick b 3 pick b 4 pick b -1 pick b true pick b false pick next b 2 pick b 2.9]
== [none a c none none a b c b]
>> reduce [pick b 9223372036854775807 pick b -9223372036854775808 pick next b none pick b "1" pick b [1]]
== [none none none none none]
>> reduce [pick "abc" 2 pick #{0102} 2 pick next "abc" 2 pick "abc" 4 pick %ab true]
== [#"b" 2 #"c" none #"a"]
>> reduce [pick 1x2 1 pick 1x2 2 pick 1x2 3 pick 1.2.3 3 pick 1.2.3 4 pick 1.2.3 0]
== [1 2 none 3 none none]
>> reduce [pick 10:20:30 1 pick 10:20:30 3 pick 10:20:30 4 pick 1-Feb-2020 2 pick 1-Feb-2020 true pick 5 1 pick none 1]
== [10 30.0 none 2 2020 none none]
;; poke writes in place and gives the data; out of range it does nothing
>> s: "abc" reduce [poke s 2 #"X" s]
== [#"X" "aXc"]
>> reduce [poke s 1 65 poke s 3 "zz" poke s true "" s]
== [65 "zz" none "AXz"]
>> reduce [poke s false #"q" poke s 4 #"q" poke s 0 #"q" s]
== [none none none "AXz"]
>> b: [a b] reduce [poke b 3 'c poke b 0 'c b]
== [none none [a b]]
>> reduce [poke b 2 [x] poke next b 1 'y poke b false 'z b]
== [[x] y z [a z]]
>> x: #{000000} reduce [poke x 1 255 poke x 2 #"A" poke x 3 1.2.3 poke x true 2.5 poke x 2 none x]
== [255 #"A" 1.2.3 none none #{FF4101}]
;; poke on scalars writes nothing and gives the part pick would
>> t: 1.2.3 reduce [poke t 2 99 poke 1x2 2 0 poke 10:20 1 0 poke 1-Feb-2020 3 0 poke 5 1 0 t]
== [2 2 10 1 none 1.2.3]
