// Infix operators on two integers or two decimals, worked out in place.
//
// Loops spend most of their steps in such operators; doing them here skips
// the call of the native. Each case gives exactly what the operator's native
// gives for those operands. Other operands, other operators and a remainder
// by zero (an error) are left to the native.
#pragma once

#include <cstdint>

#include "core/function.h"
#include "core/value.h"

namespace qv {

// The shortcut code for an operator that calls this native's entry point,
// 0 for none.
uint8_t number_op_code(const FunctionRecord* native);

// out = a op b when the operator has a shortcut for a and b; false (out
// untouched) otherwise.
bool number_op(Value& out, const FunctionRecord* op, const Value& a, const Value& b);

}  // namespace qv
