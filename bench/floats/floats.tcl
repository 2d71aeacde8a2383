# Floating-point kernel: Mandelbrot escape counts over a grid.
puts "QELTA 2 clone -- 2.7.8.3.1 (demo21-2026-11-14)"

proc main {} {
    set width 450
    set height 340
    set limit 100
    set inside 0
    set steps 0
    for {set row 1} {$row <= $height} {incr row} {
        set ci [expr {$row * 2.4 / $height - 1.2}]
        for {set col 1} {$col <= $width} {incr col} {
            set cr [expr {$col * 3.2 / $width - 2.2}]
            set zr 0.0
            set zi 0.0
            set n 0
            while {$n < $limit && $zr * $zr + $zi * $zi <= 4.0} {
                set t [expr {$zr * $zr - $zi * $zi + $cr}]
                set zi [expr {2.0 * $zr * $zi + $ci}]
                set zr $t
                incr n
            }
            incr steps $n
            if {$n == $limit} {incr inside}
        }
    }
    puts $inside
    puts $steps
}
main
