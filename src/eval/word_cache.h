// Remembered word lookups for the evaluator.
//
// A word cell remembers in itself the slot its last lookup found
// (`as.word.found`), the epoch it was found in (`found_epoch`) and where
// the lookup started (`found_in`): the answer holds while the epoch stands
// still, that is while no observed context gains, loses or moves an entry
// (see `context_epoch`), and the lookup would start from the same place.
//
// - A bound word starts from its binding, which is part of the cell's own
//   key (`found_in` is 0): a copy of the cell shares a right answer, and
//   binding a cell anew forgets it (`rebind_word`). The binding is alive as
//   long as the cell names it, and the slot belongs to it or one of its
//   parents.
// - An unbound word starts from the current context, known in the cell by
//   its start number (`Context::start_number`), which function frames and
//   the root context take the first time such a lookup starts from them.
//   The cell's answer holds while its header carries `current_lookup_key`.
//   Numbers are handed out until they run out; then every context gives
//   its number back and the epoch moves on. The numbered contexts are kept
//   alive meanwhile, so that no number ever stands for two of them.
//
// Epochs past 32 bits are not written into cells. Lookups that cells cannot
// remember (from contexts without a number, of operators bound elsewhere
// than the current context, past those epochs) take a table hashed by
// start and name, whose entries carry their whole key. A table entry holds
// while the epoch stands still and no memory is reclaimed (the start is
// known by its address, and a context made later may take the address of a
// collected one): whenever either happens, every entry is forgotten.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/context.h"
#include "core/function.h"
#include "core/series.h"
#include "core/value.h"
#include "eval/eval.h"
#include "eval/number_ops.h"

namespace qv {

namespace word_cache {

// `lookup_word`(start, name) from the table.
Value* table_lookup(Context* start, const Symbol* name);
// A bound cell's lookup, remembered in it.
Value* resolve_bound(Value& cell);
// An unbound cell's lookup from the current context, remembered in it
// where that context has a start number.
Value* resolve_unbound(Value& cell);

}  // namespace word_cache

// A word cell's `found_in` and `found_epoch`, as `current_lookup_key` has
// them: the header's last six bytes.
static_assert(offsetof(Value, found_in) == 2 && offsetof(Value, found_epoch) == 4 &&
                  std::endian::native == std::endian::little,
              "a cell's lookup key is the header past its first two bytes");
inline uint64_t lookup_key_in(const Value& cell) {
    uint64_t header;
    std::memcpy(&header, &cell, sizeof header);
    return header >> 16;
}

#ifndef QV_PLAIN_LOOKUPS
// `resolve_word` of the cell, remembered in it.
[[gnu::always_inline]] inline Value* cached_resolve(Value& cell) {
    if (cell.as.word.binding) {
        if (cell.found_epoch == context_epoch) return cell.as.word.found;
        return word_cache::resolve_bound(cell);
    }
    if (lookup_key_in(cell) == current_lookup_key) return cell.as.word.found;
    return word_cache::resolve_unbound(cell);
}
#else
// The build that makes every lookup afresh, which the remembered lookups
// are tested against (see tests/fuzz/lookup_programs.py).
inline Value* cached_resolve(Value& cell) { return resolve_word(cell); }
#endif

// What a word cell that stands after an expression names: looked up from
// the current context (not by its binding). Null for nothing.
inline Value* operator_slot(Value& word) {
    Context* bound = word.as.word.binding;
    return !bound || bound == current_context ? cached_resolve(word)
                                              : word_cache::table_lookup(current_context, word.as.word.name);
}

// The slot of the operator a word cell names when it stands after an
// expression, as `operator_slot` finds it: infix natives only; null for
// anything else.
inline const Value* infix_operator_at(Value& cell) {
    if (cell.type != TypeId::Word) return nullptr;
    const Value* slot = operator_slot(cell);
    return slot && is_infix_native(*slot) ? slot : nullptr;
}

// The operand at `at` (inside s) when it is a value that stands for itself
// or a word holding no function: where it is. Null for anything else.
inline const Value* plain_operand_at(Series* s, int64_t at) {
    Value& cell = code_cells(s)[at];
    if (cell.type != TypeId::Word) return evaluates_to_itself(cell.type) ? &cell : nullptr;
    const Value* value = cached_resolve(cell);
    return value && !is_any_function(value->type) ? value : nullptr;
}

// The infix operators after a value that are operators on numbers with
// plain operands, applied to out (which holds the value) where they stand,
// the trace noting each operand as a step of a series of type `type`.
// Stops at the first cell that is no infix operator (null) or at the first
// operator that needs more (its slot): `position` is then at that cell.
[[gnu::always_inline]] inline const Value* plain_operators(Value& out, Series* s, TypeId type, int64_t& position) {
    while (position < s->tail) {
        const Value* op = infix_operator_at(code_cells(s)[position]);
        if (!op) return nullptr;
        const int64_t at = position + 1;
        const Value* operand = at < s->tail ? plain_operand_at(s, at) : nullptr;
        if (!operand || !number_op(out, op->flags & number_op_bits, out, *operand)) return op;
        note_eval_position(s, type, at);
        position = at + 1;
    }
    return nullptr;
}

// The infix operators after a value, as `apply_operators` applies them:
// the common cases, no operator and operators on numbers with plain
// operands, are worked out here without a call. Always inline: the
// evaluator's steps and the gathering of arguments end with it.
[[gnu::always_inline]] inline void operators_after(Value& out, const Value& block, Series* s, int64_t& position) {
    if (const Value* op = plain_operators(out, s, block.type, position))
        apply_operators(out, block, s, position, op->as.fn);
}

}  // namespace qv
