// Series navigation and access: natives that move a series value's
// position, ask about it, or read and write single elements.
//
// Navigation returns a copy of its argument at another position and never
// touches the series; out-of-range reads give none and out-of-range writes
// do nothing. The one error is `past-end`, from `first` at the tail.
// Tuples, pairs, times, dates, objects and functions answer the element
// readers with their parts.
#pragma once

#include "core/value.h"

namespace qv {

// Navigation (series_navigate.cpp): non-series values come back unchanged.
void native_head(Value& out, Value* args, int count);
void native_tail(Value& out, Value* args, int count);
void native_next(Value& out, Value* args, int count);
void native_back(Value& out, Value* args, int count);
void native_skip(Value& out, Value* args, int count);
void native_at(Value& out, Value* args, int count);

// Questions about a position or a length (series_navigate.cpp).
void native_index_q(Value& out, Value* args, int count);
void native_head_q(Value& out, Value* args, int count);
void native_tail_q(Value& out, Value* args, int count);
void native_empty_q(Value& out, Value* args, int count);
void native_length_q(Value& out, Value* args, int count);
void native_series_q(Value& out, Value* args, int count);

// Element access (series_access.cpp).
void native_first(Value& out, Value* args, int count);
void native_second(Value& out, Value* args, int count);
void native_third(Value& out, Value* args, int count);
void native_fourth(Value& out, Value* args, int count);
void native_fifth(Value& out, Value* args, int count);
void native_sixth(Value& out, Value* args, int count);
void native_seventh(Value& out, Value* args, int count);
void native_eighth(Value& out, Value* args, int count);
void native_ninth(Value& out, Value* args, int count);
void native_tenth(Value& out, Value* args, int count);
void native_last(Value& out, Value* args, int count);
void native_pick(Value& out, Value* args, int count);
void native_poke(Value& out, Value* args, int count);

}  // namespace qv
