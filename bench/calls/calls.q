QELTA [Title: "Function calls: fixed arguments, and a refinement left out or given"]
add3: func [a b c] [a + b + c]
scale: func [x /by k] [either by [x * k] [x]]
total: 0
repeat i 3500000 [
    total: total + add3 i 1 2
    total: total + scale i
    total: total + scale/by i 3
]
print total
