/*
 * Gives an operator record the inline shortcut code of the native whose entry point its row
 * shares. Matching by entry point lets a record of another name get the same code. 0 means the
 * operator takes the ordinary native call.
 */
#include "eval/number_ops.h"

#include "eval/native.h"

namespace qv {

namespace {

using number_ops::NumberOp;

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

}  // namespace

uint8_t number_op_code(const FunctionRecord* native) {
    int row = native->native_index;
    // A record with no row, or a row outside the table, gets no shortcut.
    if (row < 0 || row >= native_table_size) return 0;
    for (const auto& s : shortcuts) {
        int shortcut_row = native_index(s.native);
        if (shortcut_row >= 0 && native_table[shortcut_row].fn == native_table[row].fn) return uint8_t(s.op);
    }
    return 0;
}

}  // namespace qv
