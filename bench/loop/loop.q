QELTA [Title: "Counted loop: integer arithmetic and remainder"]
total: 0
repeat i 7000000 [
    if i // 3 = 0 [total: total + i]
    total: total + (i * i // 7)
]
print total
