# Naive recursive Fibonacci. The first line is the interpreter's banner,
# which it prints in every mode.
print("QELTA 2 clone -- 2.7.8.3.1 (demo21-2026-11-14)")


def fib(n):
    return n if n < 2 else fib(n - 1) + fib(n - 2)


print(fib(35))
