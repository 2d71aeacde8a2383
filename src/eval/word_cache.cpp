#include "eval/word_cache.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/alloc.h"

namespace qv::word_cache {

// Zeroed entries are forgotten ones; calloc leaves the pages of entries
// never used untouched, and the collector does not scan them: the table
// keeps nothing alive (it is emptied at every collection).
Entry* const entries = static_cast<Entry*>(std::calloc(entry_count, sizeof(Entry)));

namespace {

// Entries are handed out round the table (but entry 0); an old owner
// simply misses.
uint32_t next_free = 1;

// The entries filled since all were last forgotten, to forget just those;
// when more were filled than the list holds, the whole table is cleared.
uint32_t* const filled = static_cast<uint32_t*>(std::calloc(entry_count, sizeof(uint32_t)));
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
        std::memset(static_cast<void*>(entries), 0, entry_count * sizeof(Entry));
    else
        for (uint32_t i = 0; i < filled_count; i++) entries[filled[i]] = Entry{};
    filled_count = 0;
    filled_more = false;
}

[[maybe_unused]] const bool hooked = (alloc_on_reclaim(forget_all), context_on_epoch(forget_all), true);

// The cell's own entry while it still holds this key, else a fresh one:
// cells copied from one another part ways here.
uint32_t entry_for(Value& cell, const Context* start) {
    uint32_t number = cell.lookup_entry & (entry_count - 1);
    if (number != 0 && entries[number].start == start && entries[number].name == cell.as.word.name) return number;
    number = next_free;
    next_free = next_free + 1 < entry_count ? next_free + 1 : 1;
    cell.lookup_entry = uint16_t(number);
    return number;
}

Value* fill(uint32_t number, Context* start, const Symbol* name) {
    note_filled(number);
    entries[number] = {start, name, lookup_word_observed(start, name)};
    return entries[number].slot;
}

// The entry of a name looked up from a context, found by hashing the two
// (never entry 0).
uint32_t hashed_entry(const Context* start, const Symbol* name) {
    uint64_t key = uint64_t(reinterpret_cast<uintptr_t>(start)) ^ uint64_t(reinterpret_cast<uintptr_t>(name)) * 31;
    return (uint32_t((key * 0x9E3779B97F4A7C15ull) >> 40) & (entry_count - 1)) | 1;
}

// A cell met for the first time in a small context that no remembered
// lookup has passed through, lacking the name: a word of a new object's
// spec, looked up from a fresh copy of it, that is not one of the fields.
// Remembering such lookups would fill an entry per object; instead the name
// is looked up from the context's parent in an entry found by hashing,
// which the next object's copy of the cell finds again. The cell keeps that
// entry's number, so that a cell met again takes the usual way from then on.
Value* lookup_past_fresh(Value& cell, Context* start) {
    const Symbol* name = cell.as.word.name;
    uint32_t number = hashed_entry(start->parent, name);
    cell.lookup_entry = uint16_t(number);
    const Entry& e = entries[number];
    if (e.start == start->parent && e.name == name) return e.slot;
    return fill(number, start->parent, name);
}

bool is_fresh_without(const Value& cell, const Context* start) {
    return cell.lookup_entry == 0 && cell.found_epoch == 0 && !start->observed && !start->index && start->parent &&
           context_scan(start, cell.as.word.name->folded) < 0;
}

}  // namespace

Value* lookup_and_remember(Value& cell, Context* start) {
    if (is_fresh_without(cell, start)) return lookup_past_fresh(cell, start);
    return fill(entry_for(cell, start), start, cell.as.word.name);
}

Value* resolve_bound_and_remember(Value& cell) {
    Context* bound = cell.as.word.binding;
    if (context_epoch > UINT32_MAX || is_fresh_without(cell, bound)) return lookup_and_remember(cell, bound);
    cell.as.word.found = lookup_word_observed(bound, cell.as.word.name);
    cell.found_epoch = uint32_t(context_epoch);
    return cell.as.word.found;
}

}  // namespace qv::word_cache
