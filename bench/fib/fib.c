/* Naive recursive Fibonacci, the compiled floor. The first line is the
   interpreter's banner, which it prints in every mode. */
#include <stdio.h>

static long fib(long n) { return n < 2 ? n : fib(n - 1) + fib(n - 2); }

int main(void) {
    puts("QELTA 2 clone -- 2.7.8.3.1 (demo21-2026-11-14)");
    printf("%ld\n", fib(35));
    return 0;
}
