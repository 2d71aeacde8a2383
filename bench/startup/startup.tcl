# Start-up cost: start, print the interpreter's banner line, end.
puts "QELTA 2 clone -- 2.7.8.3.1 (demo21-2026-11-14)"
