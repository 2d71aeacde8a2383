// Loops: the counted, conditional and series loops, and what they share.
//
// Every loop evaluates its body with `do_block`, then takes the common
// step: a break ends this loop and is consumed, a return or exit ends it
// and stays set for the function that is running. Most loops also stop
// quietly after `loop_limit()` body evaluations when that cap is set.
#pragma once

#include <cstdint>

#include "core/context.h"
#include "core/symbol.h"
#include "core/value.h"
#include "eval/eval.h"

namespace qv {

// The common step after a body evaluation: true when the loop must end.
inline bool loop_interrupted() {
    if (control_signal == 0) return false;
    if (control_signal == 1) control_signal = 0;
    return true;
}

// Counts body evaluations against the loop limit: 0 never ends a loop, a
// negative limit ends it before its first round.
class LoopBudget {
public:
    LoopBudget() : limit_(loop_limit()) {}
    // True when one more body evaluation may run; counts it.
    bool take() {
        if (limit_ == 0) return true;
        if (limit_ < 0 || rounds_ >= limit_) return false;
        rounds_++;
        return true;
    }

private:
    int limit_;
    int64_t rounds_ = 0;
};

// Where a word's value lives. A loop resolves its word once and keeps the
// context and entry; the entry is checked again before each use because
// the body may grow or cut that context.
class WordSlot {
public:
    WordSlot() = default;
    explicit WordSlot(const Value& word) : word_(word) {}
    // The slot found from the word's binding, else from `current_context`,
    // through the parents; null when the name is nowhere.
    Value* find();
    // Overwrites the slot found, or appends the name to the word's own
    // context (`current_context` for an unbound word).
    void assign(const Value& value) {
        if (Value* slot = cached())
            *slot = value;
        else
            assign_uncached(value);
    }

private:
    // The entry found before, while it still holds the word's name.
    Value* cached() {
        if (!context_ || index_ >= context_->count || !same_name(context_->names[index_], word_.as.word.name))
            return nullptr;
        return &context_->values[index_];
    }
    void assign_uncached(const Value& value);

    Value word_{};
    Context* context_ = nullptr;
    int32_t index_ = -1;
};

// How loops and capture natives set their words (see WordSlot::assign).
void assign_word(const Value& word, const Value& value);

// Natives. Slots follow the table specs; a slot not passed reads as unset.
void native_loop(Value& out, Value* args, int count);      // count block
void native_repeat(Value& out, Value* args, int count);    // 'word value body
void native_for(Value& out, Value* args, int count);       // 'word start end bump body
void native_while(Value& out, Value* args, int count);     // cond-block body-block
void native_until(Value& out, Value* args, int count);     // block
void native_forever(Value& out, Value* args, int count);   // block
void native_foreach(Value& out, Value* args, int count);   // 'word data body
void native_remove_each(Value& out, Value* args, int count);  // 'word data body
void native_forall(Value& out, Value* args, int count);    // 'word body
void native_forskip(Value& out, Value* args, int count);   // 'word skip-num body

}  // namespace qv
