# Naive recursive Fibonacci. The first line is the interpreter's banner,
# which it prints in every mode.
puts "QELTA 2 clone -- 2.7.8.3.1 (demo21-2026-11-14)"

proc fib {n} {
    if {$n < 2} { return $n }
    return [expr {[fib [expr {$n - 1}]] + [fib [expr {$n - 2}]]}]
}

puts [fib 35]
