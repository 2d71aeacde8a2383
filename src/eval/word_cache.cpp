#include "eval/word_cache.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <sys/mman.h>

#include "core/alloc.h"

namespace qv::word_cache {

namespace {

// The table.

struct Entry {
    const Context* start;  // null in a forgotten entry
    const Symbol* name;
    Value* slot;  // null: the name is nowhere on the chain
};

constexpr uint32_t entry_count = 1u << 10;

// Zeroed memory whose pages stay untouched until they are used: most
// programs use few entries (calloc clears what it hands out at start-up).
template <class T>
T* untouched_zeroes(size_t count) {
    void* p = mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) std::abort();
    return static_cast<T*>(p);
}

// Zeroed entries are forgotten ones. The collector does not scan them: the
// table keeps nothing alive (it is emptied at every collection).
Entry* const entries = untouched_zeroes<Entry>(entry_count);

// The entries filled since all were last forgotten, to forget just those;
// when more were filled than the list holds, the whole table is cleared.
uint32_t* const filled = untouched_zeroes<uint32_t>(entry_count);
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

uint32_t hashed_entry(const Context* start, const Symbol* name) {
    uint64_t key = uint64_t(reinterpret_cast<uintptr_t>(start)) ^ uint64_t(reinterpret_cast<uintptr_t>(name)) * 31;
    return uint32_t((key * 0x9E3779B97F4A7C15ull) >> 40) & (entry_count - 1);
}

// Start numbers.

constexpr uint32_t start_number_count = 1u << 14;  // numbers 1 .. count - 1
static_assert(start_number_count <= UINT16_MAX, "a cell keeps a start number in 16 bits");

// The numbered contexts, by number; a root of the collector, grown as
// numbers are handed out (most programs number a few dozen frames).
Context** numbered = nullptr;
uint32_t numbered_room = 0;
uint32_t next_number = 1;

void make_room_for_number() {
    uint32_t room = numbered_room ? numbered_room * 2 : 64;
    auto* grown = static_cast<Context**>(alloc_root(sizeof(Context*) * room));
    if (numbered) {
        std::memcpy(grown, numbered, sizeof(Context*) * numbered_room);
        alloc_root_free(numbered);
    }
    numbered = grown;
    numbered_room = room;
}

void give_back_numbers() {
    for (uint32_t n = 1; n < next_number; n++) {
        numbered[n]->start_number = 0;
        numbered[n] = nullptr;
    }
    next_number = 1;
    context_move_epoch();
}

// Whether cells remember lookups that start from ctx: it has a start
// number, or is a frame or the root context and takes one now.
bool has_start_number(Context* ctx) {
    if (ctx->start_number) return true;
    if (!ctx->is_frame && ctx != root_context) return false;
    if (next_number == start_number_count) give_back_numbers();
    if (next_number >= numbered_room) make_room_for_number();
    numbered[next_number] = ctx;
    ctx->start_number = uint16_t(next_number++);
    if (ctx == current_context) refresh_lookup_key();
    return true;
}

// Cells.

bool cells_keep_epoch() { return context_epoch <= UINT32_MAX; }

Value* remember(Value& cell, uint16_t found_in, Value* slot) {
    cell.as.word.found = slot;
    cell.found_in = found_in;
    cell.found_epoch = uint32_t(context_epoch);
    return slot;
}

// Marks a cell met once in a fresh context (no start number is this).
constexpr uint16_t met_once = UINT16_MAX;

// A cell met for the first time in a small context that no remembered
// lookup has passed through, lacking the name: a word of a new object's
// spec, looked up from a fresh copy of it, that is not one of the fields.
// Remembering such a lookup would mark the context observed, so that its
// fields moved the epoch on; instead the name is looked up from the
// context's parent in the table, where the next object's copy of the cell
// finds it again. A cell met again takes the usual way from then on.
bool is_fresh_without(const Value& cell, const Context* start) {
    return cell.found_in == 0 && cell.found_epoch == 0 && !start->observed && !start->index && start->parent &&
           context_scan(start, cell.as.word.name->folded) < 0;
}

}  // namespace

Value* table_lookup(Context* start, const Symbol* name) {
#ifdef QV_PLAIN_LOOKUPS
    return lookup_word(start, name);
#endif
    uint32_t number = hashed_entry(start, name);
    Entry& e = entries[number];
    if (e.start == start && e.name == name) return e.slot;
    note_filled(number);
    e = {start, name, lookup_word_observed(start, name)};
    return e.slot;
}

namespace {

// A fresh cell's lookup (see `is_fresh_without`), from the start's parent.
Value* lookup_past_fresh(Value& cell, Context* start) {
    cell.found_in = met_once;
    return table_lookup(start->parent, cell.as.word.name);
}

}  // namespace

Value* resolve_bound(Value& cell) {
    Context* bound = cell.as.word.binding;
    if (is_fresh_without(cell, bound)) return lookup_past_fresh(cell, bound);
    if (!cells_keep_epoch()) return table_lookup(bound, cell.as.word.name);
    return remember(cell, 0, lookup_word_observed(bound, cell.as.word.name));
}

Value* resolve_unbound(Value& cell) {
    Context* start = current_context;
    if (cells_keep_epoch() && has_start_number(start))
        return remember(cell, start->start_number, lookup_word_observed(start, cell.as.word.name));
    if (is_fresh_without(cell, start)) return lookup_past_fresh(cell, start);
    return table_lookup(start, cell.as.word.name);
}

}  // namespace qv::word_cache
