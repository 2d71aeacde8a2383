# Counted loop with integer arithmetic and remainder. The first line is the
# interpreter's banner, which it prints in every mode.
print("QELTA 2 clone -- 2.7.8.3.1 (demo21-2026-11-14)")

total = 0
for i in range(1, 7_000_001):
    if i % 3 == 0:
        total = total + i
    total = total + i * i % 7
print(total)
