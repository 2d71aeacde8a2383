#include "eval/number_ops.h"

#include "core/wrap_math.h"
#include "eval/native.h"

namespace qv {

namespace {

enum class NumberOp : uint8_t {
    None, Add, Subtract, Multiply, Remainder, Equal, NotEqual, Lesser, Greater, LesserOrEqual, GreaterOrEqual,
};

constexpr struct {
    const char* native;
    NumberOp op;
} shortcuts[] = {
    {"add", NumberOp::Add},
    {"subtract", NumberOp::Subtract},
    {"multiply", NumberOp::Multiply},
    {"remainder", NumberOp::Remainder},
    {"equal?", NumberOp::Equal},
    {"not-equal?", NumberOp::NotEqual},
    {"lesser?", NumberOp::Lesser},
    {"greater?", NumberOp::Greater},
    {"lesser-or-equal?", NumberOp::LesserOrEqual},
    {"greater-or-equal?", NumberOp::GreaterOrEqual},
};

// Comparisons as the comparing natives make them: a NaN orders as equal to
// everything, so `<=` and `>=` hold for it, but it equals nothing.
template <typename T>
bool compare(Value& out, NumberOp op, T x, T y) {
    switch (op) {
        case NumberOp::Equal: set_logic(out, x == y); return true;
        case NumberOp::NotEqual: set_logic(out, !(x == y)); return true;
        case NumberOp::Lesser: set_logic(out, x < y); return true;
        case NumberOp::Greater: set_logic(out, x > y); return true;
        case NumberOp::LesserOrEqual: set_logic(out, !(x > y)); return true;
        case NumberOp::GreaterOrEqual: set_logic(out, !(x < y)); return true;
        default: return false;
    }
}

bool integers(Value& out, NumberOp op, int64_t x, int64_t y) {
    switch (op) {
        case NumberOp::Add: set_integer(out, wrap_add(x, y)); return true;
        case NumberOp::Subtract: set_integer(out, wrap_sub(x, y)); return true;
        case NumberOp::Multiply: set_integer(out, wrap_mul(x, y)); return true;
        case NumberOp::Remainder:
            if (y == 0) return false;
            set_integer(out, wrap_rem(x, y));
            return true;
        default: return compare(out, op, x, y);
    }
}

bool decimals(Value& out, NumberOp op, double x, double y) {
    switch (op) {
        case NumberOp::Add: set_decimal(out, x + y); return true;
        case NumberOp::Subtract: set_decimal(out, x - y); return true;
        case NumberOp::Multiply: set_decimal(out, x * y); return true;
        case NumberOp::Remainder: return false;
        default: return compare(out, op, x, y);
    }
}

}  // namespace

uint8_t number_op_code(const FunctionRecord* native) {
    int row = native->native_index;
    if (row < 0 || row >= native_table_size) return 0;
    for (const auto& s : shortcuts) {
        int shortcut_row = native_index(s.native);
        if (shortcut_row >= 0 && native_table[shortcut_row].fn == native_table[row].fn) return uint8_t(s.op);
    }
    return 0;
}

bool number_op(Value& out, const FunctionRecord* op, const Value& a, const Value& b) {
    if (a.type != b.type || !op->number_op) return false;
    auto code = NumberOp(op->number_op);
    if (a.type == TypeId::Integer) return integers(out, code, a.as.integer, b.as.integer);
    if (a.type == TypeId::Decimal) return decimals(out, code, a.as.decimal, b.as.decimal);
    return false;
}

}  // namespace qv
