// Equality and ordering of any two values, and the natives built on them.
//
// Neither relation fails on odd pairs: values that cannot be compared are
// unequal and order as equal. The one error is `stack-overflow`, for blocks
// nested into each other without end.
#pragma once

#include "core/value.h"

namespace qv {

// Equal values. `strict` only decides whether an integer may equal a decimal.
bool values_equal(const Value& a, const Value& b, bool strict);
// Negative, zero or positive as a orders before, with or after b.
int compare_values(const Value& a, const Value& b);

// The smaller or larger of two values; pairs and tuples component-wise.
// On a tie (or with incomparable values) both give a.
Value& value_minimum(Value& out, const Value& a, const Value& b);
Value& value_maximum(Value& out, const Value& a, const Value& b);

// Tuple parts, as component-wise operations read and build them: part i,
// or 0 beyond the tuple's length; and a tuple of `length` parts (at most
// 10) all 0, whose hidden fourth byte is 255 when it has fewer than four.
uint8_t tuple_part(const Value& t, int i);
Value& blank_tuple(Value& out, int length);

// A new block [best-element 1-based-index] over a block from its head, or
// an empty block for an empty one; none for values that hold no elements.
Value& block_minimum(Value& out, const Value& block);
Value& block_maximum(Value& out, const Value& block);

// Natives: args[0] and args[1] are the two values (unset when not passed).
void native_equal_q(Value& out, Value* args, int count);
void native_not_equal_q(Value& out, Value* args, int count);
void native_strict_equal_q(Value& out, Value* args, int count);
void native_strict_not_equal_q(Value& out, Value* args, int count);
void native_same_q(Value& out, Value* args, int count);
void native_lesser_q(Value& out, Value* args, int count);
void native_greater_q(Value& out, Value* args, int count);
void native_lesser_or_equal_q(Value& out, Value* args, int count);
void native_greater_or_equal_q(Value& out, Value* args, int count);
void native_minimum(Value& out, Value* args, int count);
void native_maximum(Value& out, Value* args, int count);
// Read only args[0]; their /skip and /case slots have no effect.
void native_minimum_of(Value& out, Value* args, int count);
void native_maximum_of(Value& out, Value* args, int count);

}  // namespace qv
