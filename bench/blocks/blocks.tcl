# Blocks: pseudo-random integers appended to a list, then summed; each round
# fills the list afresh.
puts "QELTA 2 clone -- 2.7.8.3.1 (demo21-2026-11-14)"

proc main {} {
    set rounds 15
    set count 400000
    set seed 42
    set total 0
    set b {}
    for {set r 0} {$r < $rounds} {incr r} {
        set b {}
        for {set i 1} {$i <= $count} {incr i} {
            set seed [expr {($seed * 1103515245 + 12345) % 2147483648}]
            lappend b $seed
        }
        foreach v $b {
            incr total $v
        }
    }
    puts [llength $b]
    puts $total
}
main
