// Series modification: natives that change a series in place, for every
// value that shares it, or make a new one.
//
// Positions and counts are clamped to the series: out-of-range requests do
// less or nothing. Counts that would grow a series past what one buffer
// may hold raise `no-memory` before anything is allocated.
#pragma once

#include "core/value.h"

namespace qv {

// Putting values in (series_insert.cpp). Blocks and parens take values,
// text takes the formed text of a value, a binary its bytes.
void native_insert(Value& out, Value* args, int count);
void native_append(Value& out, Value* args, int count);
void native_change(Value& out, Value* args, int count);

// Taking values out and rearranging (series_modify.cpp).
void native_remove(Value& out, Value* args, int count);
void native_clear(Value& out, Value* args, int count);
void native_reverse(Value& out, Value* args, int count);
void native_new_line(Value& out, Value* args, int count);
void native_new_line_q(Value& out, Value* args, int count);

// Copies, shallow or deep (series_copy.cpp).
void native_copy(Value& out, Value* args, int count);
// A new series holding up to `limit` elements of v from its position
// (all of them when limit is negative); with `deep`, nested blocks, parens,
// text, binaries and objects are copied too. Other values come back as
// they are; an object is copied field by field.
Value& copy_value(Value& out, const Value& v, int64_t limit, bool deep);

}  // namespace qv
