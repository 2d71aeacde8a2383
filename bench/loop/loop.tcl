# Counted loop with integer arithmetic and remainder.
puts "QELTA 2 clone -- 2.7.8.3.1 (demo21-2026-11-14)"

proc main {} {
    set total 0
    for {set i 1} {$i <= 7000000} {incr i} {
        if {$i % 3 == 0} {
            incr total $i
        }
        incr total [expr {$i * $i % 7}]
    }
    puts $total
}
main
