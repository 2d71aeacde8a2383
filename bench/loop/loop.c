/* Counted loop with integer arithmetic and remainder, the compiled floor.
   The first line is the interpreter's banner, which it prints in every mode.
   `volatile` keeps the compiler from folding the loop away. */
#include <stdio.h>

int main(void) {
    volatile long limit = 7000000;
    long total = 0;
    for (long i = 1; i <= limit; i++) {
        if (i % 3 == 0) total = total + i;
        total = total + i * i % 7;
    }
    puts("QELTA 2 clone -- 2.7.8.3.1 (demo21-2026-11-14)");
    printf("%ld\n", total);
    return 0;
}
