# Floating-point kernel: Mandelbrot escape counts over a grid.
use strict;
use warnings;

print "QELTA 2 clone -- 2.7.8.3.1 (demo21-2026-11-14)\n";
my ($width, $height, $limit) = (450, 340, 100);
my ($inside, $steps) = (0, 0);
for my $row (1 .. $height) {
    my $ci = $row * 2.4 / $height - 1.2;
    for my $col (1 .. $width) {
        my $cr = $col * 3.2 / $width - 2.2;
        my ($zr, $zi, $n) = (0.0, 0.0, 0);
        while ($n < $limit && $zr * $zr + $zi * $zi <= 4.0) {
            my $t = $zr * $zr - $zi * $zi + $cr;
            $zi = 2.0 * $zr * $zi + $ci;
            $zr = $t;
            $n++;
        }
        $steps += $n;
        $inside++ if $n == $limit;
    }
}
print "$inside\n$steps\n";
