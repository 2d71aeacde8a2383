# Blocks: pseudo-random integers appended to a list, then summed; each round
# fills the list afresh. The first line is the interpreter's banner, which it
# prints in every mode.
print("QELTA 2 clone -- 2.7.8.3.1 (demo21-2026-11-14)")


def main():
    rounds, count = 15, 400000
    seed, total = 42, 0
    b = []
    for _ in range(rounds):
        b.clear()
        for i in range(1, count + 1):
            seed = (seed * 1103515245 + 12345) % 2147483648
            b.append(seed)
        for v in b:
            total = total + v
    print(len(b))
    print(total)


main()
