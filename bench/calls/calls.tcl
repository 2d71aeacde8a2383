# Many calls of small functions, with and without an optional argument.
puts "QELTA 2 clone -- 2.7.8.3.1 (demo21-2026-11-14)"

proc add3 {a b c} {
    return [expr {$a + $b + $c}]
}

proc scale {x {by ""}} {
    if {$by eq ""} { return $x }
    return [expr {$x * $by}]
}

proc main {} {
    set total 0
    for {set i 1} {$i <= 3500000} {incr i} {
        incr total [add3 $i 1 2]
        incr total [scale $i]
        incr total [scale $i 3]
    }
    puts $total
}
main
