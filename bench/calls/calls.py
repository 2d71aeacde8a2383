# Many calls of small functions, with and without an optional argument.
# The first line is the interpreter's banner, which it prints in every mode.
print("QELTA 2 clone -- 2.7.8.3.1 (demo21-2026-11-14)")


def add3(a, b, c):
    return a + b + c


def scale(x, by=None):
    return x if by is None else x * by


total = 0
for i in range(1, 3_500_001):
    total = total + add3(i, 1, 2)
    total = total + scale(i)
    total = total + scale(i, 3)
print(total)
