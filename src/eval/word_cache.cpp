#include "eval/word_cache.h"

#include <cstring>

#include "core/alloc.h"

namespace qv::word_cache {

// Zeroed entries are forgotten ones; pages of entries never used stay
// untouched.
Entry entries[entry_count];

namespace {

// Entries are handed out round the table (but entry 0); an old owner
// simply misses.
uint32_t next_free = 1;

// The entries filled since all were last forgotten, to forget just those;
// when more were filled than the list holds, the whole table is cleared.
uint32_t filled[entry_count];
uint32_t filled_count = 0;
bool filled_more = false;

void note_filled(uint32_t number) {
    if (filled_count < entry_count)
        filled[filled_count++] = number;
    else
        filled_more = true;
}

void forget_all() {
    if (filled_more)
        std::memset(static_cast<void*>(entries), 0, sizeof entries);
    else
        for (uint32_t i = 0; i < filled_count; i++) entries[filled[i]] = Entry{};
    filled_count = 0;
    filled_more = false;
}

[[maybe_unused]] const bool hooked = (alloc_on_reclaim(forget_all), context_on_epoch(forget_all), true);

// The cell's own entry while it still holds this key, else a fresh one:
// cells copied from one another part ways here.
uint32_t entry_for(Value& cell, const Context* start) {
    uint32_t number = uint32_t(cell.extra) & (entry_count - 1);
    if (number != 0 && entries[number].start == start && entries[number].name == cell.as.word.name) return number;
    number = next_free;
    next_free = next_free + 1 < entry_count ? next_free + 1 : 1;
    cell.extra = int32_t(number);
    return number;
}

}  // namespace

Value* lookup_and_remember(Value& cell, Context* start) {
    uint32_t number = entry_for(cell, start);
    note_filled(number);
    entries[number] = {start, cell.as.word.name, lookup_word_observed(start, cell.as.word.name)};
    return entries[number].slot;
}

}  // namespace qv::word_cache
