; Makes many small objects, reads and updates their fields through paths.
total: 0
repeat i 3000000 [
    p: make object! [x: i y: i * 2 z: 0]
    p/z: p/x + p/y
    total: total + p/z
]
print total
