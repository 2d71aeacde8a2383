#include "eval/eval.h"

#include <climits>
#include <cstdlib>

#include "core/context.h"
#include "core/error.h"
#include "core/function.h"
#include "core/series.h"
#include "core/stack_guard.h"
#include "core/symbol.h"
#include "eval/call.h"
#include "eval/diagnostics.h"
#include "eval/native.h"
#include "eval/number_ops.h"
#include "eval/path.h"
#include "eval/value_stack.h"
#include "eval/word_cache.h"

namespace qv {

int control_signal = 0;
Value return_value{};

Series* eval_series = nullptr;
TypeId eval_series_type = TypeId::None;
int64_t eval_position = 0;

namespace {

bool is_callable(TypeId t) { return t == TypeId::Native || t == TypeId::Function || t == TypeId::Routine; }

bool is_evaluable_block(const Value& v) {
    return (v.type == TypeId::Block || v.type == TypeId::Paren) && v.as.ser.series;
}

// A native declared by native [...] or action [...] finds its table row by
// the name it is first assigned to; a function simply takes that name.
void name_on_assignment(Symbol* name, Value& value) {
    FunctionRecord* f = value.as.fn;
    if (value.type == TypeId::Native && f && f->native_index == -1) {
        f->native_index = native_index(name->text);
        f->name = name;
    } else if (value.type == TypeId::Function && f && !f->name) {
        f->name = name;
    }
}

void eval_word(Value& out, Value& word, const Value& block, int64_t& position) {
    Value* slot = cached_resolve(word);
    if (!slot) {
        print_not_defined(word.as.word.name, block.as.ser.series, position);
        raise_not_defined(word);
    }
    if (is_callable(slot->type)) {
        Value callee = *slot;
        apply_from_block(out, callee, block, position);
    } else {
        out = *slot;
    }
}

// Out of line: its copies and nested evaluation would make every step pay
// for a heavier entry into `eval_next`.
[[gnu::noinline]] void eval_set_word(Value& out, const Value& word, const Value& block, int64_t& position) {
    Value value;
    eval_expr(value, block, position);
    name_on_assignment(word.as.word.name, value);
    trace_assignment(word);
    set_word_value(word, value);
    out = value;
}

void eval_get_word(Value& out, Value& word) {
    Value* slot = cached_resolve(word);
    if (!slot) raise_not_defined(word);
    out = *slot;
}

// The operator a word names when it stands after an expression: looked up
// from the current context (not by its binding), infix natives only.
FunctionRecord* infix_operator_at(Value& v) {
    if (v.type != TypeId::Word) return nullptr;
    Value* slot = cached_lookup(v, current_context);
    if (!slot || slot->type != TypeId::Native || !slot->as.fn || !slot->as.fn->infix) return nullptr;
    return slot->as.fn;
}

// The operator's native on out and right; the result replaces out.
[[gnu::noinline]] void call_operator(Value& out, FunctionRecord* op, const Value& right) {
    StackScope scope;
    Value* operands = scope.take_raw(2);
    operands[0] = out;
    operands[1] = right;
    call_function(out, op, operands, 2);
}

}  // namespace

void eval_next(Value& out, const Value& block, int64_t& position) {
    Series* s = block.as.ser.series;
    if (!s || position < 0 || position >= s->tail) {
        set_unset(out);
        return;
    }
    eval_series = s;
    eval_series_type = block.type;
    eval_position = position;
    // Cases that evaluate further copy what they keep: the block may be
    // changed (and its values moved) by what they evaluate.
    Value& v = series_values(s)[position++];
    switch (v.type) {
        case TypeId::Word: eval_word(out, v, block, position); break;
        case TypeId::SetWord: eval_set_word(out, Value(v), block, position); break;
        case TypeId::GetWord: eval_get_word(out, v); break;
        case TypeId::LitWord:
            out = v;
            out.type = TypeId::Word;
            break;
        case TypeId::Paren: eval_block(out, v, 0, current_context); break;
        case TypeId::Path: eval_path(out, v, block, position); break;
        case TypeId::SetPath: eval_set_path(out, v, block, position); break;
        case TypeId::GetPath: eval_get_path(out, v); break;
        default: out = v; break;
    }
}

void eval_expr(Value& out, const Value& block, int64_t& position) {
    check_stack();
    eval_next(out, block, position);
    for (Series* s = block.as.ser.series; s && position < s->tail;) {
        FunctionRecord* op = infix_operator_at(series_values(s)[position]);
        if (!op) break;
        position++;
        Value right;
        eval_next(right, block, position);
        if (!number_op(out, op, out, right)) call_operator(out, op, right);
    }
}

int64_t eval_block(Value& out, const Value& block, int64_t start, Context* ctx) {
    check_stack();
    if (!is_evaluable_block(block)) {
        out = block;
        return start;
    }
    Value body = block;  // out may be the very cell that holds the block
    Context* saved = current_context;
    current_context = ctx;
    set_unset(out);
    int64_t position = start;
    while (position < body.as.ser.series->tail && control_signal == 0) eval_expr(out, body, position);
    current_context = saved;
    return position;
}

void do_block(Value& out, const Value& block) { eval_block(out, block, 0, current_context); }

void reduce_block(Value& out, const Value& value) {
    if (!is_evaluable_block(value)) {
        out = value;
        return;
    }
    Value source = value;
    Value result;
    make_block(result);
    Value item;
    for (int64_t position = value_index(source); position < source.as.ser.series->tail;) {
        eval_expr(item, source, position);
        series_append_value(result.as.ser.series, item);
    }
    out = result;
}

void raise_not_defined(const Value& word) { raise_error("not-defined", word.as.word.name->text, nullptr); }

int loop_limit() {
    static int cached = -2;  // not read yet
    if (cached == -2) {
        const char* text = std::getenv("Q2_LOOP_LIMIT");
        long n = text ? std::strtol(text, nullptr, 10) : 0;
        cached = int(n > INT_MAX ? INT_MAX : n < INT_MIN ? INT_MIN : n);
    }
    return cached;
}

}  // namespace qv
