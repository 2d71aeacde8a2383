// Loop words: finding and setting the word a loop assigns each round.
#include "core/context.h"
#include "core/symbol.h"
#include "natives/loops.h"

namespace qv {

namespace {

// A bound word starts at its binding, and an unbound one starts at current_context.
Context* start_context(const Value& word) { return word.as.word.binding ? word.as.word.binding : current_context; }

}  // namespace

// Each context up the parent chain is searched in turn, and the hit is remembered so that later
// calls can use the cached slot.
Value* WordSlot::find() {
    if (Value* slot = cached()) return slot;
    for (Context* c = start_context(word_); c; c = c->parent) {
        int32_t i = context_find_index(c, word_.as.word.name);
        if (i >= 0) {
            context_ = c;
            index_ = i;
            return &c->values[i];
        }
    }
    return nullptr;
}

void WordSlot::assign_uncached(const Value& value) {
    if (Value* slot = find()) {
        *slot = value;
        return;
    }
    // A word found nowhere is appended to its start context, and the cache then points at the new
    // entry.
    context_ = start_context(word_);
    index_ = context_append(context_, word_.as.word.name, value);
}

// A fresh WordSlot on each call, so nothing is cached between calls.
void assign_word(const Value& word, const Value& value) { WordSlot(word).assign(value); }

}  // namespace qv
