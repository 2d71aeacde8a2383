// Infix operators on two integers or two decimals, worked out in place.
//
// Loops spend most of their steps in such operators; doing them here skips
// the call of the native. Each case gives exactly what the operator's native
// gives for those operands. Other operands, other operators and a remainder
// by zero (an error) are left to the native.
#pragma once

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "core/function.h"
#include "core/wrap_math.h"
#include "core/value.h"

namespace qv {

// The shortcut code for an operator that calls this native's entry point,
// 0 for none.
uint8_t number_op_code(const FunctionRecord* native);

// Inline: the evaluator meets these in nearly every step of a loop, and
// compiled loop bodies (eval/typed_code.h) work with them.
namespace number_ops {

enum class NumberOp : uint8_t {
    None, Add, Subtract, Multiply, Remainder, Equal, NotEqual, Lesser, Greater, LesserOrEqual, GreaterOrEqual,
};

// Each operator's result on two integers or two decimals (a remainder of
// integers by anything but zero). Comparisons as the comparing
// natives make them: a NaN orders as equal to everything, so `<=` and `>=`
// hold for it, but it equals nothing.
template <NumberOp op, typename T>
inline auto result(T x, T y) {
    if constexpr (op == NumberOp::Equal) return x == y;
    else if constexpr (op == NumberOp::NotEqual) return !(x == y);
    else if constexpr (op == NumberOp::Lesser) return x < y;
    else if constexpr (op == NumberOp::Greater) return x > y;
    else if constexpr (op == NumberOp::LesserOrEqual) return !(x > y);
    else if constexpr (op == NumberOp::GreaterOrEqual) return !(x < y);
    else if constexpr (std::is_same_v<T, double>) {
        if constexpr (op == NumberOp::Remainder) return std::fmod(x, y);
        else return op == NumberOp::Add ? x + y : op == NumberOp::Subtract ? x - y : x * y;
    } else if constexpr (op == NumberOp::Add) return wrap_add(x, y);
    else if constexpr (op == NumberOp::Subtract) return wrap_sub(x, y);
    else if constexpr (op == NumberOp::Multiply) return wrap_mul(x, y);
    else {
        static_assert(op == NumberOp::Remainder);
        return wrap_rem(x, y);
    }
}

// Whether the operator gives a logic value.
constexpr bool compares(NumberOp op) { return op >= NumberOp::Equal; }

template <typename T>
inline bool compare(Value& out, NumberOp op, T x, T y) {
    switch (op) {
        case NumberOp::Equal: set_logic(out, result<NumberOp::Equal>(x, y)); return true;
        case NumberOp::NotEqual: set_logic(out, result<NumberOp::NotEqual>(x, y)); return true;
        case NumberOp::Lesser: set_logic(out, result<NumberOp::Lesser>(x, y)); return true;
        case NumberOp::Greater: set_logic(out, result<NumberOp::Greater>(x, y)); return true;
        case NumberOp::LesserOrEqual: set_logic(out, result<NumberOp::LesserOrEqual>(x, y)); return true;
        case NumberOp::GreaterOrEqual: set_logic(out, result<NumberOp::GreaterOrEqual>(x, y)); return true;
        default: return false;
    }
}

inline bool integers(Value& out, NumberOp op, int64_t x, int64_t y) {
    switch (op) {
        case NumberOp::Add: set_integer(out, result<NumberOp::Add>(x, y)); return true;
        case NumberOp::Subtract: set_integer(out, result<NumberOp::Subtract>(x, y)); return true;
        case NumberOp::Multiply: set_integer(out, result<NumberOp::Multiply>(x, y)); return true;
        case NumberOp::Remainder:
            if (y == 0) return false;
            set_integer(out, result<NumberOp::Remainder>(x, y));
            return true;
        default: return compare(out, op, x, y);
    }
}

inline bool decimals(Value& out, NumberOp op, double x, double y) {
    switch (op) {
        case NumberOp::Add: set_decimal(out, result<NumberOp::Add>(x, y)); return true;
        case NumberOp::Subtract: set_decimal(out, result<NumberOp::Subtract>(x, y)); return true;
        case NumberOp::Multiply: set_decimal(out, result<NumberOp::Multiply>(x, y)); return true;
        case NumberOp::Remainder: return false;
        default: return compare(out, op, x, y);
    }
}

}  // namespace number_ops

// out = a op b when the operator has a shortcut for a and b; false (out
// untouched) otherwise.
inline bool number_op(Value& out, uint8_t op_code, const Value& a, const Value& b) {
    if (a.type != b.type || !op_code) return false;
    auto code = number_ops::NumberOp(op_code);
    if (a.type == TypeId::Integer) return number_ops::integers(out, code, a.as.integer, b.as.integer);
    if (a.type == TypeId::Decimal) return number_ops::decimals(out, code, a.as.decimal, b.as.decimal);
    return false;
}

}  // namespace qv
