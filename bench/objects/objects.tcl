# Many small objects, their fields read and updated. The first line is the
# interpreter's banner, which it prints in every mode.
puts "QELTA 2 clone -- 2.7.8.3.1 (demo21-2026-11-14)"

set total 0
for {set i 1} {$i <= 3000000} {incr i} {
    set p [dict create x $i y [expr {$i * 2}] z 0]
    dict set p z [expr {[dict get $p x] + [dict get $p y]}]
    incr total [dict get $p z]
}
puts $total
