// Remembered word lookups for the evaluator.
//
// A bound word cell remembers in itself the slot a lookup of its name from
// its binding gave (`as.word.found`) and the epoch it was found in
// (`found_epoch`): the answer holds while no observed context gains, loses
// or moves an entry (see `context_epoch`). The key, binding and name, is
// the cell's own, so a copy of the cell shares a right answer; binding a
// cell anew forgets it (`rebind_word`). The start context is alive as long
// as the cell names it, and the slot belongs to it or one of its parents.
// Epochs past 32 bits are not written into cells: from then on bound cells
// take the table below.
//
// The other lookups, which start from the current context (of unbound
// words, and of operators whatever their binding), use a table: such a cell
// keeps in its `lookup_entry` the number of an entry that remembers the
// slot a lookup of its name from a start context gave. Every entry carries
// its whole key, so a cell copied with its number, or a number whose entry
// was handed to another cell, only makes a miss, never a wrong answer. An entry holds while the epoch stands still
// and no memory is reclaimed (the start is known by its address, and a
// context made later may take the address of a collected one): whenever
// either happens, every entry is forgotten.
#pragma once

#include <cstdint>

#include "core/context.h"
#include "core/function.h"
#include "core/series.h"
#include "core/value.h"
#include "eval/eval.h"

namespace qv {

namespace word_cache {

struct Entry {
    const Context* start;  // null in a forgotten entry
    const Symbol* name;
    Value* slot;  // null: the name is nowhere on the chain
};

constexpr uint32_t entry_count = 1u << 14;
static_assert(entry_count <= 1u << 16, "a cell keeps its entry's number in 16 bits");
// Entry 0, which cells without an entry name, is never filled.
extern Entry* const entries;

// Looks the name up and remembers the answer for the cell.
Value* lookup_and_remember(Value& cell, Context* start);
// `resolve_word` of a bound cell, remembered in it.
Value* resolve_bound_and_remember(Value& cell);

}  // namespace word_cache

// `lookup_word`(start, the cell's name), remembered in the cell.
inline Value* cached_lookup(Value& cell, Context* start) {
    using namespace word_cache;
    const Entry& e = entries[cell.lookup_entry & (entry_count - 1)];
    if (e.start == start && e.name == cell.as.word.name) return e.slot;
    return lookup_and_remember(cell, start);
}

// The operator a word cell names when it stands after an expression:
// looked up from the current context (not by its binding), infix natives
// only; null for anything else.
inline FunctionRecord* infix_operator_at(Value& cell) {
    if (cell.type != TypeId::Word) return nullptr;
    Value* slot = cached_lookup(cell, current_context);
    if (!slot || slot->type != TypeId::Native || !slot->as.fn || !slot->as.fn->infix) return nullptr;
    return slot->as.fn;
}

// `apply_operators` when an operator follows: the common case of none is
// told here, without a call.
inline void operators_after(Value& out, const Value& block, Series* s, int64_t& position) {
    if (position >= s->tail) return;
    if (FunctionRecord* op = infix_operator_at(series_values(s)[position])) apply_operators(out, block, s, position, op);
}

// `resolve_word` of the cell, remembered in it.
inline Value* cached_resolve(Value& cell) {
    if (!cell.as.word.binding) return cached_lookup(cell, current_context);
    if (cell.found_epoch == context_epoch) return cell.as.word.found;
    return word_cache::resolve_bound_and_remember(cell);
}

}  // namespace qv
