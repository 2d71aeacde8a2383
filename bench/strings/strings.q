QELTA [Title: "Strings: many appends to one string, then a search from its end"]
; The search steps back from the tail with pick until the language has its find.
count: 6000000 marker: 5998000
s: copy ""
repeat i count [
    append s "item-"
    append s i
    append s #";"
    if i = marker [append s #"#"]
]
pos: length? s
while [#"#" <> pick s pos] [pos: pos - 1]
print length? s
print pos
