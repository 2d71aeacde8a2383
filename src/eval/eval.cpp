#include "eval/eval.h"

#include <climits>
#include <cstdlib>

#include "core/context.h"
#include "core/error.h"
#include "core/function.h"
#include "core/series.h"
#include "core/stack_guard.h"
#include "core/symbol.h"
#include "eval/block_code.h"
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

// A native declared by native [...] or action [...] finds its table row by
// the name it is first assigned to; a function simply takes that name.
void name_on_assignment(Symbol* name, Value& value) {
    FunctionRecord* f = value.as.fn;
    if (value.type == TypeId::Native && f && f->native_index == -1) {
        set_native_row(f, native_index(name->text));
        f->name = name;
    } else if (value.type == TypeId::Function && f && !f->name) {
        f->name = name;
    }
}

// Out of line, below: its nested evaluation would make every step pay for
// a heavier entry.
void eval_set_word(Value& out, Series* s, int64_t at, const Value& block, int64_t& position);

void eval_get_word(Value& out, Value& word) {
    Value* slot = cached_resolve(word);
    if (!slot) raise_not_defined(word);
    out = *slot;
}

}  // namespace

void call_operator(Value& out, FunctionRecord* op, const Value& right) {
    StackScope scope;
    Value* operands = scope.take_raw(2);
    operands[0] = out;
    operands[1] = right;
    call_function(out, op, operands, 2);
}

namespace {

[[gnu::noinline, noreturn]] void report_not_defined(const Value& word, Series* s, int64_t position) {
    print_not_defined(word.as.word.name, s, position);
    raise_not_defined(word);
}

// The slot of a word of s that evaluation meets, `after` being the position
// past it; a word that names nothing is reported and raises not-defined.
[[gnu::always_inline]] inline Value* defined_slot(Value& word, Series* s, int64_t after) {
    Value* slot = cached_resolve(word);
    if (!slot) report_not_defined(word, s, after);
    return slot;
}

// The rest of a paren of series s from `position` on, after its first
// step was taken where the paren stands: out holds the value worked out so
// far, and op, when not null, is the next operator to apply.
[[gnu::noinline]] void finish_paren(Value& out, Series* s, int64_t index, int64_t position, const Value* op);

// A paren is evaluated as a body of its own. Its first step is taken where
// the paren stands, a call included (`(fib n - 1)`), and so are the
// operators on numbers with plain operands after it (`(zr * zr)`,
// `(i * i // 7)`): such a paren enters no body at all.
[[gnu::always_inline]] inline void eval_paren(Value& out, const Value& paren) {
    Series* s = paren.as.ser.series;
    if (!s || s->tail == 0 || control_signal != 0) {
        do_block(out, paren);
        return;
    }
    const int64_t index = paren.as.ser.index;  // out may be the very cell that holds the paren
    int64_t position = 1;
    Value& first = code_cells(s)[0];
    if (first.type == TypeId::Word) {
        note_eval_position(s, TypeId::Paren, 0);
        Value* slot = defined_slot(first, s, 1);
        if (is_callable(slot->type)) {
            Value body;
            set_series(body, TypeId::Paren, s, index);
            call_from_block(out, slot->as.fn, body, position);
        } else {
            out = *slot;
        }
    } else if (evaluates_to_itself(first.type)) {
        note_eval_position(s, TypeId::Paren, 0);
        out = first;
    } else {
        finish_paren(out, s, index, 0, nullptr);
        return;
    }
    const Value* op = plain_operators(out, s, TypeId::Paren, position);
    if (op || position < s->tail) finish_paren(out, s, index, position, op);
}

// The value at `position` of s (which is inside the series), and whatever
// it calls. Cases that evaluate further copy what they keep: the block may
// be changed (and its values moved) by what they evaluate.
// Words, the most frequent value, and values that stand for themselves
// are told apart with a test each; the rest go through a switch.
[[gnu::always_inline]] inline void step(Value& out, const Value& block, Series* s, int64_t& position) {
    note_eval_position(s, block.type, position);
    Value& v = code_cells(s)[position++];
    if (v.type == TypeId::Word) {
        Value* slot = defined_slot(v, s, position);
        if (is_callable(slot->type))
            call_from_block(out, slot->as.fn, block, position);
        else
            out = *slot;
        return;
    }
    if (evaluates_to_itself(v.type)) {
        out = v;
        return;
    }
    switch (v.type) {
        case TypeId::SetWord: eval_set_word(out, s, position - 1, block, position); break;
        case TypeId::GetWord: eval_get_word(out, v); break;
        case TypeId::LitWord:
            out = v;
            out.type = TypeId::Word;
            break;
        case TypeId::Paren: eval_paren(out, v); break;
        case TypeId::Path: eval_path(out, v, block, position); break;
        case TypeId::SetPath: eval_set_path(out, v, block, position); break;
        case TypeId::GetPath: eval_get_path(out, v); break;
        default: out = v; break;  // not met: every other datatype evaluates to itself
    }
}

bool inside(const Series* s, int64_t position) { return s && position >= 0 && position < s->tail; }

}  // namespace

void apply_operators(Value& out, const Value& block, Series* s, int64_t& position, FunctionRecord* op) {
    do {
        position++;
        Value right;
        const Value* operand = position < s->tail ? plain_operand_at(s, position) : nullptr;
        if (operand) {
            note_eval_position(s, block.type, position);
            position++;
        } else {
            if (position < s->tail)
                step(right, block, s, position);
            else
                set_unset(right);
            operand = &right;
        }
        if (!number_op(out, op->number_op, out, *operand)) call_operator(out, op, *operand);
        const Value* next = position < s->tail ? infix_operator_at(code_cells(s)[position]) : nullptr;
        op = next ? next->as.fn : nullptr;
    } while (op);
}

namespace {

// One expression at a position inside s: a value and the operators after it.
[[gnu::always_inline]] inline void expression(Value& out, const Value& block, Series* s, int64_t& position) {
    step(out, block, s, position);
    operators_after(out, block, s, position);
}

void finish_paren(Value& out, Series* s, int64_t index, int64_t position, const Value* op) {
    check_stack();
    Value body;
    set_series(body, TypeId::Paren, s, index);
    if (op) apply_operators(out, body, s, position, op->as.fn);
    while (position < s->tail && control_signal == 0) expression(out, body, s, position);
}

// The slot a set-word writes, as `set_word_value` would find it, from the
// lookup remembered in its cell; null where it would add an entry, or where
// the word is bound to a small context that is not a function's frame:
// scanning one directly costs no more, and the set-words of new objects
// (each met once, in a fresh copy of the spec) then do not crowd the
// remembered lookups out. A frame's set-words are met at every call.
[[gnu::always_inline]] inline Value* slot_written(Value& cell) {
    Context* bound = cell.as.word.binding;
    if (bound && !bound->index && !bound->is_frame) return nullptr;
    Value* slot = cached_resolve(cell);
    // A bound word writes into its own context only, never into a parent.
    if (bound && slot && !(slot >= bound->values && slot < bound->values + bound->count)) return nullptr;
    return slot;
}

// Gives value to what the set-word (name, bound to binding) names: into
// the slot `find_slot` gives, or, for none, the way that may add an entry.
template <typename FindSlot>
[[gnu::always_inline]] inline void assign(Symbol* name, Context* binding, Value& value, FindSlot find_slot) {
    name_on_assignment(name, value);
    trace_assignment(name, binding);
    if (Value* slot = find_slot()) {
        *slot = value;
    } else {
        Value word;
        set_word_symbol(word, TypeId::SetWord, name, binding);
        set_word_value(word, value);
    }
}

// The set-word is the cell at `at` of s; what it evaluates may change the
// block, so the word's name and binding as they were are what count, and
// the cell itself only keeps the remembered lookup while it still holds
// the same word.
[[gnu::noinline]] void eval_set_word(Value& out, Series* s, int64_t at, const Value& block, int64_t& position) {
    Symbol* const name = code_cells(s)[at].as.word.name;
    Context* const binding = code_cells(s)[at].as.word.binding;
    Value value;
    if (position < s->tail) {
        check_stack();
        expression(value, block, s, position);
    } else {
        set_unset(value);
    }
    assign(name, binding, value, [&]() -> Value* {
        Value* cell = at < s->tail ? &code_cells(s)[at] : nullptr;
        bool same = cell && cell->type == TypeId::SetWord && cell->as.word.name == name && cell->as.word.binding == binding;
        return same ? slot_written(*cell) : nullptr;
    });
    out = value;
}

}  // namespace

Value* assigned_slot(Value& cell) { return slot_written(cell); }

void assign_to_slot(Value* slot, Symbol* name, Context* binding, Value& value) {
    assign(name, binding, value, [slot] { return slot; });
}

void eval_body(Value& out, const Value& block) {
    Series* s = block.as.ser.series;
    check_stack();
    const Value body = block;  // the block's cell may change while it runs
    set_unset(out);
    for (int64_t position = 0; position < s->tail && control_signal == 0;) expression(out, body, s, position);
}

void eval_body_with_code(Value& out, const Value& block, BlockCode& code) {
    Series* s = block.as.ser.series;
    check_stack();
    const Value body = block;  // the block's cell may change while it runs
    set_unset(out);
    for (int64_t position = 0; position < s->tail && control_signal == 0;) {
        if (code.generation == code_generation) {
            const int32_t at = kept_statement(code, position);
            if (at != BlockCode::not_kept && run_kept_statement(out, code, at, body, position)) continue;
        }
        expression(out, body, s, position);
    }
}

void eval_expr(Value& out, const Value& block, int64_t& position) {
    check_stack();
    Series* s = block.as.ser.series;
    if (!inside(s, position)) {
        set_unset(out);
        return;
    }
    expression(out, block, s, position);
}

int64_t eval_block(Value& out, const Value& block, int64_t start, Context* ctx) {
    check_stack();
    if (!is_evaluable_block(block)) {
        out = block;
        return start;
    }
    Value body = block;  // out may be the very cell that holds the block
    Context* saved = current_context;
    enter_context(ctx);
    set_unset(out);
    int64_t position = start < 0 ? 0 : start;
    Series* s = body.as.ser.series;
    while (position < s->tail && control_signal == 0) expression(out, body, s, position);
    enter_context(saved);
    return position;
}

void scan_expressions(Value& out, const Value& block, Scanning scanning, BlockCode* code) {
    if (!is_evaluable_block(block)) {
        out = block;
        return;
    }
    const bool want_truthy = scanning == Scanning::Any;
    const Value subject = block;
    Value result{};
    for (int64_t position = value_index(subject); position < subject.as.ser.series->tail;) {
        eval_next(result, subject, position, code);
        if (control_signal != 0) {
            set_none(out);
            return;
        }
        if (is_truthy(result) == want_truthy) {
            out = want_truthy ? result : none_value();
            return;
        }
    }
    out = want_truthy ? none_value() : result;
}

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
