// Contexts: tables of names and values with a parent.
//
// `root_context` holds the global words, every object is a context and every
// user function owns a frame context. Entries are appended, never searched on
// append, so a name may occur twice; lookup finds the newest entry and folds
// ASCII case. Small contexts are scanned (one pointer comparison per entry,
// thanks to the folded twin of each symbol); large ones keep a hash index
// from folded names to their newest entry.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/symbol.h"
#include "core/value.h"

namespace qv {

struct ContextIndex;

struct Context {
    int32_t count;
    int32_t capacity;
    // How word cells know it as where a lookup started (see word_cache.h);
    // 0 for none.
    uint16_t start_number;
    bool observed;        // some remembered lookup has passed through it
    bool mixed_case;      // some name differs from its case-folded form
    bool is_frame;        // a user function's frame
    Symbol** names;
    Value* values;
    Context* parent;
    ContextIndex* index;  // null while the context is small
    int32_t* shadowed;    // with an index: the older entry each entry hides, or -1
                          // (made with the index)
};

extern Context* root_context;
namespace context_state {
extern Context* current;
}
// The context that unbound words are looked up from: read here, changed by
// `enter_context` alone.
inline Context* const& current_context = context_state::current;

// Moves on whenever an observed context gains, loses or moves its entries.
// A lookup that is remembered marks every context it passes through as
// observed (`lookup_word_observed`), so where it found its name cannot
// change while the epoch stands still. Contexts nobody has looked through
// yet (a new object filling its fields, a fresh frame) change without
// disturbing anyone.
extern uint64_t context_epoch;
// A function to run whenever the epoch moves on, for caches that forget
// then rather than compare epochs. One may be set; it must not allocate.
void context_on_epoch(void (*forget)());
// Moves the epoch on: every remembered lookup is forgotten.
void context_move_epoch();

// What an unbound word cell carries in its header (`found_in`, then
// `found_epoch`, see word_cache.h) while the lookup it remembers holds: the
// start number of `current_context` and the epoch, in one word. Past 32-bit
// epochs it has bits that no cell carries. Kept so by `enter_context`, by
// the epoch moving, and by the current context taking a start number.
extern uint64_t current_lookup_key;
// The epoch's part of the key, moved on with it.
extern uint64_t epoch_lookup_bits;
inline void refresh_lookup_key() {
    current_lookup_key = epoch_lookup_bits | (current_context ? current_context->start_number : 0);
}
// Makes ctx the context unbound words are looked up from. Every change of
// `current_context` goes through here.
inline void enter_context(Context* ctx) {
    if (ctx == current_context) return;
    context_state::current = ctx;
    refresh_lookup_key();
}

Context* context_new();
Context* context_new_child(Context* parent);
// An empty context (no parent) with room for `capacity` entries, allocated
// with it.
Context* context_new_with_room(int32_t capacity);
// The index of the newest entry named `name` (case-insensitive), or -1. The
// parent is not searched.
int32_t context_find_index(const Context* ctx, const Symbol* name);
// `context_find_index` of a context with an index.
int32_t context_find_indexed(const Context* ctx, const Symbol* name);

// Small contexts are scanned; while every name is its own folded form (the
// usual case) that is a compare of the names themselves.
inline int32_t context_scan(const Context* ctx, const Symbol* folded) {
    if (!ctx->mixed_case) {
        for (int32_t i = ctx->count - 1; i >= 0; i--)
            if (ctx->names[i] == folded) return i;
        return -1;
    }
    for (int32_t i = ctx->count - 1; i >= 0; i--)
        if (ctx->names[i]->folded == folded) return i;
    return -1;
}

inline int32_t context_find_index(const Context* ctx, const Symbol* name) {
    if (!ctx || !name) return -1;
    return ctx->index ? context_find_indexed(ctx, name) : context_scan(ctx, name->folded);
}

// A summary of a context's names for telling many names apart from it at
// once: one bit for each name, picked by its folded twin's number. A name
// whose bit is clear is not in the context; one whose bit is set may be. A
// context with an index (a large one) has every bit set.
inline uint64_t name_bit(const Symbol* name) { return uint64_t(1) << (name->folded->id & 63); }
inline uint64_t context_name_bits(const Context* ctx) {
    if (ctx->index) return ~uint64_t(0);
    uint64_t bits = 0;
    for (int32_t i = 0; i < ctx->count; i++) bits |= name_bit(ctx->names[i]);
    return bits;
}

// The slot of the newest entry named `name`, or null. Slots move when the
// context grows.
inline Value* context_find(const Context* ctx, const Symbol* name) {
    int32_t i = context_find_index(ctx, name);
    return i < 0 ? nullptr : &ctx->values[i];
}
// Appends without searching; returns the new entry's index.
int32_t context_append(Context* ctx, Symbol* name, const Value& value);
// Makes room for `capacity` entries in all: appends up to that many move
// no entries.
void context_reserve(Context* ctx, int32_t capacity);
// Takes the first `count` entries (within its room), whose names and values
// have been written in place, as the entries of an empty context: as many
// appends would have left it.
void context_take_written(Context* ctx, int32_t count);
// Gives an empty context every entry of `from`, names and values as they
// are, and its index, as whole arrays, with room for `extra` more.
void context_copy_entries(Context* to, const Context* from, int32_t extra);
// Overwrites the newest entry of that name, or appends one.
void context_set(Context* ctx, Symbol* name, const Value& value);
// Drops entries from the newest down until `count` remain.
void context_truncate(Context* ctx, int32_t count);
// `context_find` in ctx, then in its parents.
Value* lookup_word(const Context* ctx, const Symbol* name);
// `lookup_word`, marking every context searched as observed.
Value* lookup_word_observed(Context* ctx, const Symbol* name);

// Conveniences taking a spelling.
Value* context_find(const Context* ctx, std::string_view name);
void context_set(Context* ctx, std::string_view name, const Value& value);

// Resolving and setting a word value by the binding rules: a bound word
// starts at its context, an unbound one at `current_context`.
Value* resolve_word(const Value& word);
void set_word_value(const Value& word, const Value& value);

}  // namespace qv
