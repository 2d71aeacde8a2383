QELTA [Title: "Blocks: pseudo-random integers appended to a block, then summed"]
; Each round fills the block afresh. Sorting joins this workload when the
; language has its sort.
rounds: 15 count: 400000
seed: 42 total: 0
b: copy []
loop rounds [
    clear b
    repeat i count [
        seed: (seed * 1103515245 + 12345) // 2147483648
        append b seed
    ]
    foreach v b [total: total + v]
]
print length? b
print total
