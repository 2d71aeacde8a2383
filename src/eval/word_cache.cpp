#include "eval/word_cache.h"

#include <cstdlib>

namespace qv::word_cache {

// Zeroed entries match no epoch; calloc leaves the pages of entries never
// used untouched.
Entry* entries = static_cast<Entry*>(std::calloc(entry_count, sizeof(Entry)));

namespace {

// Entries are handed out round the table; an old owner simply misses.
uint32_t next_free = 0;

// The cell's own entry while it still holds this key (only its epoch is
// stale), else a fresh one: cells copied from one another part ways here.
Entry& entry_for(Value& cell, uint64_t start) {
    uint32_t number = uint32_t(cell.extra) - 1;
    if (number < entry_count && entries[number].start == start && entries[number].name == cell.as.word.name)
        return entries[number];
    number = next_free;
    next_free = (next_free + 1) % entry_count;
    cell.extra = int32_t(number + 1);
    return entries[number];
}

}  // namespace

Value* lookup_and_remember(Value& cell, Context* start) {
    Entry& e = entry_for(cell, start->serial);
    e = {context_epoch, start->serial, cell.as.word.name, lookup_word_observed(start, cell.as.word.name)};
    return e.slot;
}

}  // namespace qv::word_cache
