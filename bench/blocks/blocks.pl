# Blocks: pseudo-random integers appended to an array, then summed; each
# round fills the array afresh.
use strict;
use warnings;

print "QELTA 2 clone -- 2.7.8.3.1 (demo21-2026-11-14)\n";
my ($rounds, $count) = (15, 400000);
my ($seed, $total) = (42, 0);
my @b;
for (1 .. $rounds) {
    @b = ();
    for my $i (1 .. $count) {
        $seed = ($seed * 1103515245 + 12345) % 2147483648;
        push @b, $seed;
    }
    $total += $_ for @b;
}
print scalar(@b), "\n$total\n";
