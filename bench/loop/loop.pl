# Counted loop with integer arithmetic and remainder.
use strict;
use warnings;

print "QELTA 2 clone -- 2.7.8.3.1 (demo21-2026-11-14)\n";
my $total = 0;
for my $i (1 .. 7000000) {
    $total += $i if $i % 3 == 0;
    $total += $i * $i % 7;
}
print "$total\n";
