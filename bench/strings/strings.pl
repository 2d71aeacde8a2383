# Strings: many appends to one string, then a search from its end.
use strict;
use warnings;

print "QELTA 2 clone -- 2.7.8.3.1 (demo21-2026-11-14)\n";
my ($count, $marker) = (6000000, 5998000);
my $s = "";
for my $i (1 .. $count) {
    $s .= "item-";
    $s .= $i;
    $s .= ";";
    $s .= "#" if $i == $marker;
}
print length($s), "\n";
print rindex($s, "#") + 1, "\n";
