# Many calls of small functions, with and without an optional argument.
use strict;
use warnings;

print "QELTA 2 clone -- 2.7.8.3.1 (demo21-2026-11-14)\n";

sub add3 { my ($x, $y, $z) = @_; return $x + $y + $z; }

sub scale {
    my ($x, $by) = @_;
    return defined $by ? $x * $by : $x;
}

my $total = 0;
for my $i (1 .. 3500000) {
    $total += add3($i, 1, 2);
    $total += scale($i);
    $total += scale($i, 3);
}
print "$total\n";
