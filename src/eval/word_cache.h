// Remembered word lookups for the evaluator.
//
// A word cell in a block being evaluated keeps, in its spare `extra` field,
// the number of an entry that remembers the slot a lookup of its name from a
// start context gave, and in which context epoch. Every entry carries its
// whole key, so a cell copied with its number, or a number whose entry was
// handed to another cell, only makes a miss, never a wrong answer.
#pragma once

#include <cstdint>

#include "core/context.h"
#include "core/value.h"

namespace qv {

namespace word_cache {

struct Entry {
    uint64_t epoch;
    const Context* start;
    const Symbol* name;
    Value* slot;  // null: the name is nowhere on the chain
};

constexpr uint32_t entry_count = 1u << 14;
extern Entry* entries;

// Looks the name up and remembers the answer for the cell.
Value* lookup_and_remember(Value& cell, const Context* start);

}  // namespace word_cache

// `lookup_word`(start, the cell's name), remembered in the cell.
inline Value* cached_lookup(Value& cell, const Context* start) {
    using namespace word_cache;
    uint32_t number = uint32_t(cell.extra) - 1;  // cells without an entry hold 0
    if (number < entry_count) {
        const Entry& e = entries[number];
        if (e.epoch == context_epoch && e.start == start && e.name == cell.as.word.name) return e.slot;
    }
    return lookup_and_remember(cell, start);
}

// `resolve_word` of the cell, remembered in it.
inline Value* cached_resolve(Value& cell) {
    return cached_lookup(cell, cell.as.word.binding ? cell.as.word.binding : current_context);
}

}  // namespace qv
