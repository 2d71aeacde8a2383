#include "core/context.h"

#include <cstring>
#include <new>

#include "core/alloc.h"
#include "core/symbol.h"

namespace qv {

Context* root_context = nullptr;
namespace context_state {
Context* current = nullptr;
}
uint64_t context_epoch = 1;
uint64_t current_lookup_key = ~uint64_t(0);
uint64_t epoch_lookup_bits = uint64_t(1) << 16;

// Open-addressing table from folded names to the newest entry's index; an
// entry of -1 marks a name whose entries were all truncated away. A name is
// known by its symbol's number, one up (0 is a free slot): a slot takes 8
// bytes, not the 16 of a pointer and an index.
struct ContextIndex {
    uint32_t mask;
    uint32_t used;
    struct Slot {
        uint32_t key;
        int32_t entry;
    } slots[1];
};

namespace {

void (*epoch_hook)() = nullptr;

void move_epoch() {
    context_epoch++;
    epoch_lookup_bits = context_epoch <= UINT32_MAX ? context_epoch << 16 : ~uint64_t(0);
    refresh_lookup_key();
    if (epoch_hook) epoch_hook();
}

constexpr int32_t initial_capacity = 4;
constexpr int32_t index_threshold = 12;  // below this many entries a scan is cheaper

uint32_t hash_symbol(const Symbol* s) { return s->id * 2654435761u; }
uint32_t index_key(const Symbol* folded) { return folded->id + 1; }

ContextIndex* index_new(uint32_t slot_count) {
    size_t bytes = sizeof(ContextIndex) + (slot_count - 1) * sizeof(ContextIndex::Slot);
    auto* ix = static_cast<ContextIndex*>(alloc_atomic(bytes));
    ix->mask = slot_count - 1;
    return ix;
}

ContextIndex::Slot& index_slot(ContextIndex* ix, const Symbol* folded) {
    const uint32_t key = index_key(folded);
    uint32_t i = hash_symbol(folded) & ix->mask;
    while (ix->slots[i].key && ix->slots[i].key != key) i = (i + 1) & ix->mask;
    return ix->slots[i];
}

int32_t index_get(ContextIndex* ix, const Symbol* folded) {
    ContextIndex::Slot& slot = index_slot(ix, folded);
    return slot.key ? slot.entry : -1;
}

// Records entry i as the newest of its name and remembers the entry it hides.
void index_add(Context* ctx, int32_t i) {
    const Symbol* folded = ctx->names[i]->folded;
    ContextIndex::Slot& slot = index_slot(ctx->index, folded);
    if (!slot.key) {
        slot.key = index_key(folded);
        slot.entry = -1;
        ctx->index->used++;
    }
    ctx->shadowed[i] = slot.entry;
    slot.entry = i;
}

void index_build(Context* ctx) {
    uint32_t slots = 64;
    while (slots < uint32_t(ctx->capacity) * 4) slots *= 2;
    ctx->index = index_new(slots);
    if (!ctx->shadowed) ctx->shadowed = static_cast<int32_t*>(alloc_atomic(sizeof(int32_t) * size_t(ctx->capacity)));
    for (int32_t i = 0; i < ctx->count; i++) index_add(ctx, i);
}

// Entry i was appended to a context that has an index or is big enough to
// need one. Names dropped by truncation stay in the index, so it is rebuilt
// (from the live entries only) when it fills, not just when the context grows.
[[gnu::noinline]] void index_appended(Context* ctx, int32_t i) {
    if (ctx->index && ctx->index->used * 2 < ctx->index->mask)
        index_add(ctx, i);
    else
        index_build(ctx);
}

// Values and names share one block: values first (the collector traces
// them), then the names (symbols live outside the collected heap).
size_t entry_bytes(int32_t capacity) { return (sizeof(Value) + sizeof(Symbol*)) * size_t(capacity); }

void place_entries(Context* ctx, void* block, int32_t capacity) {
    ctx->values = static_cast<Value*>(block);
    ctx->names = reinterpret_cast<Symbol**>(ctx->values + capacity);
    ctx->capacity = capacity;
}

void allocate_entries(Context* ctx, int32_t capacity) { place_entries(ctx, alloc_traced(entry_bytes(capacity)), capacity); }

// Moves the entries to a block of `capacity` (not less than the count).
void move_entries(Context* ctx, int32_t capacity) {
    Value* values = ctx->values;
    Symbol** names = ctx->names;
    allocate_entries(ctx, capacity);
    std::memcpy(static_cast<void*>(ctx->values), values, sizeof(Value) * size_t(ctx->count));
    std::memcpy(static_cast<void*>(ctx->names), names, sizeof(Symbol*) * size_t(ctx->count));
    if (ctx->shadowed)
        ctx->shadowed = static_cast<int32_t*>(alloc_resize(ctx->shadowed, sizeof(int32_t) * size_t(ctx->count),
                                                          sizeof(int32_t) * size_t(ctx->capacity)));
}

[[gnu::noinline]] void grow(Context* ctx) { move_entries(ctx, ctx->capacity * 2); }

size_t index_bytes(const ContextIndex* ix) { return sizeof(ContextIndex) + ix->mask * sizeof(ContextIndex::Slot); }

// An empty context takes the index of one whose entries it now holds: the
// same entries are at the same places.
void copy_index(Context* to, const Context* from) {
    to->index = static_cast<ContextIndex*>(alloc_atomic(index_bytes(from->index)));
    std::memcpy(static_cast<void*>(to->index), from->index, index_bytes(from->index));
    to->shadowed = static_cast<int32_t*>(alloc_atomic(sizeof(int32_t) * size_t(to->capacity)));
    std::memcpy(to->shadowed, from->shadowed, sizeof(int32_t) * size_t(from->count));
}

}  // namespace

Context* context_new() { return context_new_child(nullptr); }

// The first entries are allocated with the context, right after it: one
// allocation instead of two for every object; they move out when it grows.
Context* context_new_with_room(int32_t capacity) {
    static_assert(sizeof(Context) % alignof(Value) == 0);
    if (capacity < initial_capacity) capacity = initial_capacity;
    void* block = alloc_traced(sizeof(Context) + entry_bytes(capacity));
    auto* ctx = new (block) Context();
    place_entries(ctx, ctx + 1, capacity);
    return ctx;
}

Context* context_new_child(Context* parent) {
    Context* ctx = context_new_with_room(initial_capacity);
    ctx->parent = parent;
    return ctx;
}

void context_on_epoch(void (*forget)()) { epoch_hook = forget; }

void context_move_epoch() { move_epoch(); }

int32_t context_find_indexed(const Context* ctx, const Symbol* name) { return index_get(ctx->index, name->folded); }

int32_t context_append(Context* ctx, Symbol* name, const Value& value) {
    Value copy = value;  // value may be a slot of this context
    if (ctx->observed) move_epoch();
    if (ctx->count == ctx->capacity) grow(ctx);
    int32_t i = ctx->count++;
    ctx->names[i] = name;
    if (name->folded != name) ctx->mixed_case = true;
    ctx->values[i] = copy;
    if (ctx->index || ctx->count >= index_threshold) index_appended(ctx, i);
    return i;
}

void context_reserve(Context* ctx, int32_t capacity) {
    if (capacity <= ctx->capacity) return;
    if (ctx->observed) move_epoch();  // the slots move
    move_entries(ctx, capacity);
}

void context_take_written(Context* ctx, int32_t count) {
    ctx->count = count;
    for (int32_t i = 0; i < count; i++)
        if (ctx->names[i]->folded != ctx->names[i]) ctx->mixed_case = true;
    if (count >= index_threshold) index_build(ctx);
}

void context_copy_entries(Context* to, const Context* from, int32_t extra) {
    if (to->observed && from->count) move_epoch();
    context_reserve(to, from->count + (extra > 0 ? extra : 0));
    std::memcpy(static_cast<void*>(to->values), from->values, sizeof(Value) * size_t(from->count));
    std::memcpy(static_cast<void*>(to->names), from->names, sizeof(Symbol*) * size_t(from->count));
    to->count = from->count;
    to->mixed_case = from->mixed_case;
    if (from->index)
        copy_index(to, from);
    else if (to->count >= index_threshold)
        index_build(to);
}

void context_set(Context* ctx, Symbol* name, const Value& value) {
    if (Value* slot = context_find(ctx, name))
        *slot = value;
    else
        context_append(ctx, name, value);
}

void context_truncate(Context* ctx, int32_t count) {
    if (count < 0) count = 0;
    if (ctx->count > count && ctx->observed) move_epoch();
    while (ctx->count > count) {
        int32_t i = --ctx->count;
        if (ctx->index) index_slot(ctx->index, ctx->names[i]->folded).entry = ctx->shadowed[i];
    }
}

Value* lookup_word(const Context* ctx, const Symbol* name) {
    for (; ctx; ctx = ctx->parent)
        if (Value* slot = context_find(ctx, name)) return slot;
    return nullptr;
}

Value* lookup_word_observed(Context* ctx, const Symbol* name) {
    for (; ctx; ctx = ctx->parent) {
        ctx->observed = true;
        if (Value* slot = context_find(ctx, name)) return slot;
    }
    return nullptr;
}

Value* context_find(const Context* ctx, std::string_view name) { return context_find(ctx, intern(name)); }

void context_set(Context* ctx, std::string_view name, const Value& value) { context_set(ctx, intern(name), value); }

Value* resolve_word(const Value& word) {
    const Context* start = word.as.word.binding ? word.as.word.binding : current_context;
    return lookup_word(start, word.as.word.name);
}

void set_word_value(const Value& word, const Value& value) {
    Symbol* name = word.as.word.name;
    if (Context* bound = word.as.word.binding) {
        context_set(bound, name, value);
        return;
    }
    if (Value* slot = lookup_word(current_context, name))
        *slot = value;
    else
        context_append(root_context, name, value);
}

}  // namespace qv
