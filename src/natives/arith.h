// Arithmetic over the scalar types.
//
// One routine, `arith_op`, decides every pair of operand types for the six
// binary operators; pairs without a meaning raise `cannot-use`, zero
// divisors where they matter `divide-by-zero`. Integers wrap at 64 bits and
// never go through floating point for sums, differences and products.
#pragma once

#include <cstdint>

#include "core/value.h"
#include "core/wrap_math.h"

namespace qv {

enum class ArithOp : char {
    Add = '+',
    Subtract = '-',
    Multiply = '*',
    Divide = '/',
    Remainder = '%',
    Power = 'p',
};

// out = a op b. The operands are copies, so out may be either of them. On
// an error out is left as it was.
void arith_op(Value& out, Value a, Value b, ArithOp op);

// The operator's native name: "add", "subtract", ...
const char* arith_op_name(ArithOp op);

// A double to a 64-bit integer, rounded half away from zero or truncated
// toward zero; values that are not finite or out of range give INT64_MIN.
int64_t round_to_int64(double x);
int64_t trunc_to_int64(double x);

// x times a number: exact (wrapping) for an integer, round(x * d) for a decimal.
int64_t scale_int64(int64_t x, const Value& number);

// Unary operations; types they do not change come back as they are.
Value& negate_value(Value& out, const Value& v);
Value& absolute_value(Value& out, const Value& v);

// Natives: args[0] and args[1] are the operands (unset when not passed).
void native_add(Value& out, Value* args, int count);
void native_subtract(Value& out, Value* args, int count);
void native_multiply(Value& out, Value* args, int count);
void native_divide(Value& out, Value* args, int count);
void native_remainder(Value& out, Value* args, int count);
void native_power(Value& out, Value* args, int count);
void native_negate(Value& out, Value* args, int count);
void native_absolute(Value& out, Value* args, int count);

}  // namespace qv
