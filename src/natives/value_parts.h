// The parts of values that are not series, as `first` .. `tenth` and `pick`
// read them: tuple bytes, pair coordinates, time and date fields, the words,
// values and fields of an object, the spec and body of a function.
#pragma once

#include "core/value.h"

namespace qv {

// Part n of v, n = 0 for `first` up to 9 for `tenth`; none where v has no
// such part. Every value has a part 0 (itself, when nothing else).
Value& value_ordinal(Value& out, const Value& v, int n);

// Whether `pick` and `poke` reach v's parts by number (the parts that
// `value_ordinal` gives from 1 on): tuples, pairs, times and dates.
bool has_numbered_parts(TypeId t);

}  // namespace qv
