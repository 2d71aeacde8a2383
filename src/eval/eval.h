// The evaluator: runs blocks expression by expression.
//
// There is no parse tree: evaluation walks the values of a block with a
// position. An expression is one value plus the infix operators after it,
// combined strictly left to right. Words holding functions or natives call
// them with arguments gathered from the same block (see call.h).
#pragma once

#include <cstdint>

#include "core/context.h"
#include "core/function.h"
#include "core/value.h"

namespace qv {

// Unwinding state of `break` (1) and `return`/`exit` (2); 0 when normal.
// Block evaluation stops while it is set; loops and calls clear their own.
extern int control_signal;
// What `return` carried (none for `exit`).
extern Value return_value;

// Where evaluation is, for error traces: the series being stepped, its
// value type, and the position of the value under evaluation.
extern Series* eval_series;
extern TypeId eval_series_type;
extern int64_t eval_position;

// Records the value under evaluation, before it is evaluated.
inline void note_eval_position(Series* s, TypeId type, int64_t position) {
    eval_series = s;
    eval_series_type = type;
    eval_position = position;
}

// Whether a value of this datatype evaluates to itself: everything but the
// words (but refinements), parens and the paths (but lit-paths).
inline bool evaluates_to_itself(TypeId t) { return !type_class::in(t, type_class::Active); }

// Evaluates the expression at `position` (counted from element 0 of the
// block's series, whatever the block value's index): a value and any infix
// operators that follow; moves past what it used. At or past the tail the
// result is unset and position stays.
void eval_expr(Value& out, const Value& block, int64_t& position);
// The infix operators after a value, applied left to right to out, which
// holds the value; op is the first, which `position` of s names.
[[gnu::noinline]] void apply_operators(Value& out, const Value& block, Series* s, int64_t& position,
                                       FunctionRecord* op);
// Evaluates expressions from `start` to the tail with `current_context` set
// to ctx, stopping early while `control_signal` is set. The result is the
// last expression's value (unset for none); returns the position reached.
// A value that is not a block or paren evaluates to itself.
int64_t eval_block(Value& out, const Value& block, int64_t start, Context* ctx);
// A block or paren with a series: what evaluation steps through; any other
// value evaluates to itself.
inline bool is_evaluable_block(const Value& v) {
    return (v.type == TypeId::Block || v.type == TypeId::Paren) && v.as.ser.series;
}
// `eval_block` of an evaluable block, from element 0 in the present context.
[[gnu::noinline]] void eval_body(Value& out, const Value& body);
// `eval_block` from element 0 in the present context.
inline void do_block(Value& out, const Value& block) {
    if (is_evaluable_block(block))
        eval_body(out, block);
    else
        out = block;
}
struct BlockCode;
// `all` and `any`: evaluates the expressions of the block from its index
// until one decides, `all` at the first false result (giving none), `any`
// at the first true one (giving it); past them, `all` gives the last result
// (none for no expression) and `any` none. A break, return or exit gives
// none. With the block's form, when given; a value that is not a block or
// paren is the result.
void scan_expressions(Value& out, const Value& block, Scanning scanning, BlockCode* code);
// Evaluates every expression of a block or paren from its index into a new
// block; other values are returned unchanged.
void reduce_block(Value& out, const Value& value);

// The operator's native on out and right; the result replaces out.
[[gnu::noinline]] void call_operator(Value& out, FunctionRecord* op, const Value& right);
// The slot a set-word cell writes, found by its remembered lookup; null
// where the assignment takes the way that may add an entry.
Value* assigned_slot(Value& cell);
// Gives an evaluated set-word's value (`name`, bound to `binding`) to what
// it names, as its evaluation does: into that slot, or the other way for
// none.
void assign_to_slot(Value* slot, Symbol* name, Context* binding, Value& value);

// Raises `not-defined` for an undefined word (without the report that an
// evaluated word! prints first).
[[noreturn]] void raise_not_defined(const Value& word);

// The iteration cap of loops (Q2_LOOP_LIMIT, read once); 0 means none.
int loop_limit();

}  // namespace qv
