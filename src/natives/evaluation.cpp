/*
 * Runs code and calls functions on demand. `do` picks a path by the argument's type: strings are
 * loaded as text, files are loaded from their resolved path, blocks and parens are evaluated, and
 * functions are called with no arguments. Any other value comes back unchanged. `apply` copies the
 * values of a block into stack slots and calls a function with them. Both calls take their slots
 * from a StackScope, sized by `slots_for`.
 */
#include "natives/evaluation.h"

#include "core/series.h"
#include "eval/call.h"
#include "eval/eval.h"
#include "eval/value_stack.h"
#include "text/scanner.h"
#include "text/script_load.h"

namespace qv {

namespace {

// Most values `apply` passes from its block.
constexpr int64_t max_apply_values = 64;
// Spare none slots behind the values passed, so a callee with more slots
// than it was given still reads inside the array.
constexpr int64_t min_slots = 8;

// The larger of the callee's slot count and the number passed, never below min_slots. For example,
// slot_count 3 with 2 passed gives 8, and slot_count 12 with 64 passed gives 64.
int64_t slots_for(const FunctionRecord* f, int64_t passed) {
    int64_t n = f->slot_count > passed ? f->slot_count : passed;
    return n > min_slots ? n : min_slots;
}

// The callee gets its slots but a count of 0, so none of its slots are filled from arguments.
void call_without_arguments(Value& out, FunctionRecord* f) {
    StackScope scope;
    call_function(out, f, scope.take(slots_for(f, 0)), 0);
}

// The file's code is loaded whole, then evaluated as one block.
void do_file(Value& out, const Value& file) {
    std::string path = resolve_path(file);
    Value block;
    load_file(block, path.c_str(), nullptr);
    do_block(out, block);
}

void do_text(Value& out, const Value& text) {
    Value block;
    load_text(block, text_of(text), nullptr);
    do_block(out, block);
}

}  // namespace

void native_do(Value& out, Value* args, int) {
    const Value& v = args[0];
    switch (v.type) {
        case TypeId::String: do_text(out, v); break;
        case TypeId::Block:
        case TypeId::Paren: do_block(out, v); break;
        case TypeId::File: do_file(out, v); break;
        case TypeId::Function:
        case TypeId::Native:
        case TypeId::Routine:
            // A function value without a record is returned as it is rather than called.
            if (v.as.fn)
                call_without_arguments(out, v.as.fn);
            else
                out = v;
            break;
        default: out = v; break;
    }
}

void native_reduce(Value& out, Value* args, int) { reduce_block(out, args[0]); }

void native_apply(Value& out, Value* args, int) {
    const Value& callee = args[0];
    const Value& values = args[1];
    // Only functions and natives qualify here, not routines. Any other callee, or values that are
    // not a block, gives none.
    bool callable = (callee.type == TypeId::Function || callee.type == TypeId::Native) && callee.as.fn;
    if (!callable || values.type != TypeId::Block) {
        set_none(out);
        return;
    }
    // A block of 100 values passes only its first 64.
    int64_t n = value_length(values) < max_apply_values ? value_length(values) : max_apply_values;
    FunctionRecord* f = callee.as.fn;
    StackScope scope;
    Value* slots = scope.take(slots_for(f, n));
    for (int64_t i = 0; i < n; i++) slots[i] = value_at(values)[i];
    call_function(out, f, slots, int(n));
}

}  // namespace qv
