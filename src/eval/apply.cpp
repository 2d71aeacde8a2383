// Gathering a call's arguments from the block being evaluated.
#include <cstdint>
#include <cstring>

#include "core/context.h"
#include "core/series.h"
#include "core/symbol.h"
#include "eval/branching.h"
#include "eval/call.h"
#include "eval/eval.h"
#include "eval/frame_call.h"
#include "eval/native.h"
#include "eval/value_stack.h"
#include "eval/word_cache.h"

namespace qv {

namespace {

// Every block here is the one being evaluated, which has its series.
bool at_end(const Value& block, int64_t position) { return position >= block.as.ser.series->tail; }

const Value& element(const Value& block, int64_t position) { return code_cells(block.as.ser.series)[position]; }

// One argument by its kind: evaluated, literal (words become words, a
// get-word gives its value) or raw. Past the end of the block it is unset.
void gather_argument(Value& slot, ArgKind kind, const Value& block, int64_t& position) {
    if (kind == ArgKind::Evaluated) {
        eval_expr(slot, block, position);
        return;
    }
    if (at_end(block, position)) {
        set_unset(slot);
        return;
    }
    slot = element(block, position++);
    if (kind == ArgKind::Raw) return;
    switch (slot.type) {
        case TypeId::Word:
        case TypeId::SetWord:
        case TypeId::LitWord: slot.type = TypeId::Word; break;
        case TypeId::GetWord:
            if (const Value* found = resolve_word(slot))
                slot = *found;
            else
                set_unset(slot);
            break;
        default: break;
    }
}

// An argument that starts with a value that evaluates to itself, or with a
// word that holds no function, takes that value straight, and then any
// operators after it. Anything else is evaluated as an expression. The
// position, just past the callee's word, is not negative.
[[gnu::always_inline]] inline void gather_evaluated(Value& slot, const Value& block, int64_t& position) {
    Series* s = block.as.ser.series;
    const Value* value = position < s->tail ? plain_operand_at(s, position) : nullptr;
    if (!value) {
        eval_expr(slot, block, position);
        return;
    }
    note_eval_position(s, block.type, position);
    slot = *value;
    position++;
    operators_after(slot, block, s, position);
}

Value* refinement_args(const FunctionRecord* f, Value* slots, int32_t r) { return slots + refinement_slot(f, r) + 1; }

// Arguments of refinements named by a path are always evaluated.
void gather_path_refinements(const FunctionRecord* f, Value* slots, uint64_t& used, Symbol* const* names, int n,
                             const Value& block, int64_t& position) {
    for (int i = 0; i < n; i++) {
        int32_t r = refinement_named(f, names[i]);
        if (r < 0) continue;
        used |= uint64_t(1) << r;
        Value* args = refinement_args(f, slots, r);
        for (int32_t k = 0; k < f->refinements[r].arg_count; k++) gather_evaluated(args[k], block, position);
    }
}

// Refinement values written after the arguments, as in copy s /part 3. An
// unknown or repeated one ends the call and stays in the block.
void gather_block_refinements(const FunctionRecord* f, Value* slots, uint64_t& used, const Value& block,
                              int64_t& position) {
    while (!at_end(block, position) && element(block, position).type == TypeId::Refinement) {
        int32_t r = refinement_named(f, element(block, position).as.word.name);
        if (r < 0 || (used >> r & 1)) break;
        position++;
        used |= uint64_t(1) << r;
        const Refinement& ref = f->refinements[r];
        Value* args = refinement_args(f, slots, r);
        for (int32_t k = 0; k < ref.arg_count; k++)
            gather_argument(args[k], f->refinement_args[ref.first_arg + k].kind, block, position);
    }
}

// Refinements named by a path, or written after the arguments.
[[gnu::noinline]] void gather_refinements(const FunctionRecord* f, Value* slots, Symbol* const* names, int name_count,
                                          const Value& block, int64_t& position) {
    uint64_t used = 0;
    gather_path_refinements(f, slots, used, names, name_count, block, position);
    gather_block_refinements(f, slots, used, block, position);
    for (int32_t r = 0; r < f->refinement_count; r++)
        if (used >> r & 1) set_logic(slots[refinement_slot(f, r)], 1);
}

bool refinement_follows(const Value& block, int64_t position) {
    return !at_end(block, position) && element(block, position).type == TypeId::Refinement;
}

// Sets the few cells past a call's arguments to none with plain stores: the
// compiler would otherwise turn the loop into a library call that costs
// more than the stores.
[[gnu::optimize("no-tree-loop-distribute-patterns")]] void set_none_cells(Value* cells, int32_t n) {
    for (int32_t i = 0; i < n; i++) set_none(cells[i]);
}

// n cells, all none.
Value* none_slots(StackScope& scope, int32_t n) {
    Value* slots = scope.take_raw(n);
    set_none_cells(slots, n);
    return slots;
}

// A call's argument slots, those past its fixed arguments none; a
// function's are followed by room for its locals (see `call_filling_frame`).
Value* call_slots(StackScope& scope, const FunctionRecord* f) {
    int32_t size = f->is_native && f->slot_count < min_native_slots ? min_native_slots : f->slot_count;
    Value* slots = scope.take_raw(f->is_native ? size : size + f->local_count);
    if (size > f->arg_count) set_none_cells(slots + f->arg_count, size - f->arg_count);
    return slots;
}

// The refinements, once the fixed arguments are in their slots, and the call.
void finish_call(Value& out, FunctionRecord* f, Value* slots, Symbol* const* names, int name_count,
                 const Value& block, int64_t& position) {
    if (f->refinement_count && (name_count || refinement_follows(block, position)))
        gather_refinements(f, slots, names, name_count, block, position);
    if (!fills_frame_with_slots(f)) {
        call_function(out, f, slots, f->slot_count < max_call_slots ? f->slot_count : max_call_slots);
        return;
    }
    copy_cells(slots + f->slot_count, f->frame->values + f->slot_count, f->local_count);
    call_filling_frame(out, f, slots, f->slot_count + f->local_count);
}

void gather_and_call(Value& out, FunctionRecord* f, const Value& block, int64_t& position, Symbol* const* names,
                     int name_count) {
    StackScope scope;
    Value* slots = call_slots(scope, f);
    for (int32_t i = 0; i < f->arg_count; i++) {
        if (f->args[i].kind == ArgKind::Evaluated)
            gather_evaluated(slots[i], block, position);
        else
            gather_argument(slots[i], f->args[i].kind, block, position);
    }
    finish_call(out, f, slots, names, name_count, block, position);
}

bool is_applicable(const Value& v) { return v.type == TypeId::Function || v.type == TypeId::Native; }

// do :f 1 2 calls f with 1 and 2: a function right after `do` takes the
// arguments that follow.
void apply_do(Value& out, FunctionRecord* f, const Value& block, int64_t& position) {
    StackScope scope;
    Value* slots = none_slots(scope, min_native_slots);
    eval_expr(slots[0], block, position);
    if (is_applicable(slots[0]) && slots[0].as.fn) {
        Value callee = slots[0];
        apply_from_block(out, callee, block, position);
        return;
    }
    call_function(out, f, slots, 1);
}

bool is_make_word(const Value& v) {
    static Symbol* const make = intern("make");
    return v.type == TypeId::Word && same_name(v.as.word.name, make);
}

// `make` takes as many arguments as the datatype it makes needs.
void apply_make(Value& out, FunctionRecord* f, const Value& block, int64_t& position) {
    StackScope scope;
    Value* slots = none_slots(scope, min_native_slots);
    eval_expr(slots[0], block, position);
    TypeId made = slots[0].type == TypeId::Datatype ? slots[0].as.datatype : TypeId::None;
    int n = 2;
    if (made == TypeId::Function) {
        eval_expr(slots[1], block, position);
        eval_expr(slots[2], block, position);
        n = 3;
        if (!at_end(block, position)) {
            const Value& next = element(block, position);
            if (next.type == TypeId::Paren || is_make_word(next)) eval_expr(slots[n++], block, position);
        }
    } else if (made == TypeId::Routine) {
        for (n = 1; n < 4; n++) eval_expr(slots[n], block, position);
    } else if (made == TypeId::Struct) {
        eval_expr(slots[1], block, position);
        if (!at_end(block, position)) eval_expr(slots[2], block, position);
        n = 3;
    } else {
        eval_expr(slots[1], block, position);
    }
    call_function(out, f, slots, n);
}

// Rows whose natives take a varying number of arguments.
const int row_do = native_index("do");
const int row_make = native_index("make");
// A lean native that is not bare: its arguments are handed over padded
// with none as a full call pads them.
[[gnu::noinline, gnu::optimize("no-tree-loop-distribute-patterns")]] void call_padded(Value& out, FunctionRecord* f,
                                                                                       const Value* args) {
    Value cells[min_native_slots];
    for (Value& cell : cells) set_none(cell);
    for (int32_t i = 0; i < f->arg_count; i++) cells[i] = args[i];
    NativeScope scope(f);
    native_table[f->native_index].fn(out, cells, f->slot_count);
}

// A branch of one value that stands for itself, or of one word naming a
// value that is not a function (`[n]`, `[none]`), calls nothing: its value
// is read in place. Any other branch is evaluated.
void run_branch(Value& out, const Value& branch) {
    Series* s = branch.as.ser.series;
    const Value* lone = s->tail == 1 && control_signal == 0 ? plain_operand_at(s, 0) : nullptr;
    if (!lone) {
        eval_body(out, branch);
        return;
    }
    note_eval_position(s, branch.type, 0);
    out = *lone;
}

// A conditional whose branches are written right after its condition as
// blocks, with neither an operator nor a refinement after the last one: the
// branch taken runs in place, as the native would run it, without the
// blocks being handed over. False when something else follows the
// condition, which then takes the usual way from there.
bool run_branch_in_place(Value& out, Branching branching, const Value& condition, const Value& block,
                         int64_t& position) {
    Series* s = block.as.ser.series;
    const int64_t count = branch_count(branching);
    if (position + count > s->tail) return false;
    const Value* branches = code_cells(s) + position;
    for (int64_t i = 0; i < count; i++)
        if (branches[i].type != TypeId::Block || !branches[i].as.ser.series) return false;
    if (position + count < s->tail) {
        Value& after = code_cells(s)[position + count];
        if (after.type == TypeId::Refinement || infix_operator_at(after)) return false;
    }
    take_branch(out, branching, condition, block, position, run_branch);
    return true;
}

}  // namespace

// A lean native or function is called with its evaluated arguments in a
// few cells here rather than the slots of a full call taken from the value
// stack. A bare one gets those cells alone (a function's refinements then
// read as not used). Given a refinement, it is a full call after all.
[[gnu::noinline]] void call_lean(Value& out, FunctionRecord* f, const Value& block, int64_t& position) {
    Value args[lean_arg_limit];
    const int32_t count = f->arg_count;
    int32_t i = 0;
    if (f->branching != Branching::None) {
        gather_evaluated(args[i++], block, position);
        if (run_branch_in_place(out, f->branching, args[0], block, position)) return;
    }
    for (; i < count; i++) gather_evaluated(args[i], block, position);
    if (f->refinement_count && refinement_follows(block, position)) {
        StackScope scope;
        Value* slots = call_slots(scope, f);
        for (int32_t i = 0; i < f->arg_count; i++) slots[i] = args[i];
        finish_call(out, f, slots, nullptr, 0, block, position);
    } else if (!f->is_native) {
        call_user_function(out, f, args, f->arg_count);
    } else if (f->bare) {
        NativeScope scope(f);
        native_table[f->native_index].fn(out, args, f->arg_count);
    } else {
        call_padded(out, f, args);
    }
}

namespace {

// The count is f's argument count, read once.
[[gnu::always_inline]] inline void fill_frame_and_call(Value& out, FunctionRecord* f, Value* slots, int32_t count,
                                                       const Value& block, int64_t& position) {
    for (int32_t i = 0; i < count; i++) gather_evaluated(slots[i], block, position);
    if (f->frame->count == count)
        call_filling_frame(out, f, slots, count);
    else
        call_user_function(out, f, slots, count);
}

}  // namespace

// A function whose frame takes just its arguments (all evaluated): they are
// gathered into as many cells (of the call's own when they are few, else of
// the value stack), which trade places with the frame's values, unless the
// frame has gained words, before or while they were evaluated. No route
// stands for such a function: a routed function is lean, and a route once
// dropped never comes back.
[[gnu::noinline]] void call_with_frame_arguments(Value& out, FunctionRecord* f, const Value& block, int64_t& position) {
    const int32_t count = f->arg_count;
    if (f->frame->count != count) {
        call_in_full(out, f, block, position);
        return;
    }
    if (count <= lean_arg_limit) {
        Value slots[lean_arg_limit];
        fill_frame_and_call(out, f, slots, count, block, position);
        return;
    }
    StackScope scope;
    fill_frame_and_call(out, f, scope.take_raw(count), count, block, position);
}

namespace {

void call_with_refinements(Value& out, FunctionRecord* f, const Value& block, int64_t& position,
                           Symbol* const* refinements, int refinement_count) {
    if (!f)
        set_none(out);
    else if (f->lean && !refinement_count)
        call_lean(out, f, block, position);
    else if (f->is_native && f->native_index == row_do)
        apply_do(out, f, block, position);
    else if (f->is_native && f->native_index == row_make)
        apply_make(out, f, block, position);
    else
        gather_and_call(out, f, block, position, refinements,
                        refinement_count < max_path_refinements ? refinement_count : max_path_refinements);
}

}  // namespace

void apply_with_refinements(Value& out, const Value& callee, const Value& block, int64_t& position,
                            Symbol* const* refinements, int refinement_count) {
    call_with_refinements(out, callee.as.fn, block, position, refinements, refinement_count);
}

void call_in_full(Value& out, FunctionRecord* f, const Value& block, int64_t& position) {
    call_with_refinements(out, f, block, position, nullptr, 0);
}

void apply_from_block(Value& out, const Value& callee, const Value& block, int64_t& position) {
    call_from_block(out, callee.as.fn, block, position);
}

}  // namespace qv
