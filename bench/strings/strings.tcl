# Strings: many appends to one string, then a search from its end.
puts "QELTA 2 clone -- 2.7.8.3.1 (demo21-2026-11-14)"

proc main {} {
    set count 6000000
    set marker 5998000
    set s ""
    for {set i 1} {$i <= $count} {incr i} {
        append s "item-"
        append s $i
        append s ";"
        if {$i == $marker} {append s "#"}
    }
    puts [string length $s]
    puts [expr {[string last "#" $s] + 1}]
}
main
