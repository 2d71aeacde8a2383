// Remembered word lookups must answer as a fresh lookup would after every
// change to the contexts: each case runs the same code before and after one.
#include <gtest/gtest.h>

#include <string>

#include "core/alloc.h"
#include "core/bind.h"
#include "core/context.h"
#include "core/series.h"
#include "core/symbol.h"
#include "eval/eval.h"
#include "eval/word_cache.h"
#include "value_builders.h"

using namespace qv;
using builders::integer;
using builders::loaded;

namespace {

// The code's last value, evaluated twice so that the second run answers
// from what the first remembered.
int64_t run_in(const Value& code, Context* ctx) {
    Value first, second;
    eval_block(first, code, 0, ctx);
    eval_block(second, code, 0, ctx);
    EXPECT_EQ(first.type, TypeId::Integer);
    EXPECT_EQ(first.as.integer, second.as.integer);
    return second.as.integer;
}

}  // namespace

TEST(WordCache, FollowsEntriesAddedAndTruncated) {
    Symbol* name = intern("cached-global");
    context_set(root_context, name, integer(1));
    Context* frame = context_new_child(root_context);
    Value code = loaded("cached-global");
    EXPECT_EQ(run_in(code, frame), 1);
    // a new entry in the frame shadows the global
    context_append(frame, name, integer(2));
    EXPECT_EQ(run_in(code, frame), 2);
    // truncating the frame uncovers it again
    context_truncate(frame, 0);
    EXPECT_EQ(run_in(code, frame), 1);
    // a duplicate in the root is newer, so it wins
    context_append(root_context, name, integer(3));
    EXPECT_EQ(run_in(code, frame), 3);
    // overwriting a slot needs no new lookup, but must be seen
    context_set(root_context, name, integer(4));
    EXPECT_EQ(run_in(code, frame), 4);
}

TEST(WordCache, FollowsRebindingAndTheCurrentContext) {
    Symbol* name = intern("cached-field");
    context_set(root_context, name, integer(10));
    Context* object = context_new_child(root_context);
    context_append(object, name, integer(20));
    Context* other = context_new_child(root_context);
    context_append(other, intern("CACHED-FIELD"), integer(30));
    Value code = loaded("cached-field");
    EXPECT_EQ(run_in(code, root_context), 10);
    // the same unbound cell from another start context, spelled otherwise there
    EXPECT_EQ(run_in(code, other), 30);
    EXPECT_EQ(run_in(code, root_context), 10);
    bind_all(code, object);
    EXPECT_EQ(run_in(code, root_context), 20);
    bind_all(code, other);
    EXPECT_EQ(run_in(code, root_context), 30);
}

TEST(WordCache, CopiedCellsKeepTheirOwnAnswers) {
    Symbol* name = intern("cached-copy");
    context_set(root_context, name, integer(5));
    Context* a = context_new_child(root_context);
    context_append(a, name, integer(6));
    Value code = loaded("cached-copy");
    EXPECT_EQ(run_in(code, root_context), 5);
    // a copy of the remembered cell, bound elsewhere, alternating with it
    Value copy;
    make_block(copy);
    series_append_value(copy.as.ser.series, series_values(code.as.ser.series)[0]);
    bind_all(copy, a);
    for (int round = 0; round < 3; round++) {
        EXPECT_EQ(run_in(copy, root_context), 6);
        EXPECT_EQ(run_in(code, root_context), 5);
    }
}

TEST(WordCache, AWordThatBecomesDefinedIsFound) {
    Context* saved = current_context;
    enter_context(root_context);
    Value cell = builders::word("cached-later");
    EXPECT_EQ(cached_resolve(cell), nullptr);
    EXPECT_EQ(cached_resolve(cell), nullptr);
    context_append(root_context, intern("cached-later"), integer(7));
    Value* slot = cached_resolve(cell);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->as.integer, 7);
    enter_context(saved);
}

// The epoch moving while the current context stays must be seen by the
// very cell that remembered the lookup: a newer entry of the name in the
// root hides the one it found.
TEST(WordCache, TheEpochMovingUnderTheCurrentContextIsSeen) {
    Context* saved = current_context;
    enter_context(root_context);
    Symbol* name = intern("cached-moved");
    context_set(root_context, name, integer(1));
    Value cell = builders::word("cached-moved");
    ASSERT_NE(cached_resolve(cell), nullptr);
    EXPECT_EQ(cached_resolve(cell)->as.integer, 1);
    context_append(root_context, name, integer(2));
    ASSERT_NE(cached_resolve(cell), nullptr);
    EXPECT_EQ(cached_resolve(cell)->as.integer, 2);
    enter_context(saved);
}

// A set-word writes into the context it is bound to, never into a parent
// that has the name: remembered or not, the first write adds the entry.
// The child is large enough to be searched through its index, as the root
// is, so the remembered path is the one taken.
TEST(WordCache, SetWordsBoundToAContextWithoutTheNameAddIt) {
    Symbol* name = intern("cached-set");
    context_set(root_context, name, integer(1));
    Context* child = context_new_child(root_context);
    constexpr int32_t fillers = 20;
    for (int32_t i = 0; i < fillers; i++) context_append(child, intern("filler-" + std::to_string(i)), integer(i));
    Value code = loaded("cached-set: 2 cached-set: cached-set");
    Value* cells = series_values(code.as.ser.series);
    for (int i : {0, 2, 3}) cells[i].as.word.binding = child;
    Value result;
    for (int round = 0; round < 2; round++) {
        eval_block(result, code, 0, root_context);
        EXPECT_EQ(result.as.integer, 2);
        EXPECT_EQ(context_find(root_context, name)->as.integer, 1);
        ASSERT_NE(context_find(child, name), nullptr);
        EXPECT_EQ(context_find(child, name)->as.integer, 2);
    }
    EXPECT_EQ(child->count, fillers + 1);
}

// Lookups from contexts without a start number (a plain object here) go
// through the table, which knows a start context by its address: a context
// made after a collection may take the address of a collected one, and must
// not be answered for it.
TEST(WordCache, LookupsThroughTheTableAnswerForContextsMadeAfterACollection) {
    Symbol* name = intern("cached-collected");
    Value code = loaded("cached-collected");
    for (int round = 0; round < 50; round++) {
        Context* object = context_new_child(root_context);
        context_append(object, name, integer(round));
        EXPECT_EQ(run_in(code, object), round);
        alloc_collect();
    }
}

// A fresh cell (as in a new copy of an object's spec) looked up from a new
// small context: the context's own entry wins, else the parent's answer,
// also when the context gains the name after the cell was first met.
TEST(WordCache, FreshCellsInNewContextsAnswerAsLookupsDo) {
    Symbol* name = intern("cached-fresh");
    context_set(root_context, name, integer(1));
    for (int round = 0; round < 4; round++) {
        Context* object = context_new_child(root_context);
        context_append(object, intern("other-field"), integer(0));
        if (round % 2) context_append(object, name, integer(10 + round));
        Value cell = builders::word("cached-fresh");
        rebind_word(cell, object);
        EXPECT_EQ(cached_resolve(cell)->as.integer, round % 2 ? 10 + round : 1);
        if (round % 2 == 0) {
            context_append(object, name, integer(20 + round));
            EXPECT_EQ(cached_resolve(cell)->as.integer, 20 + round);
        }
    }
}

// A bound cell remembers its slot in itself: room made in its context
// moves the slots, and the next lookup must find the moved one.
TEST(WordCache, BoundCellsFollowTheirContextsEntriesWhenTheyMove) {
    Context* object = context_new_child(root_context);
    context_append(object, intern("cached-moved"), integer(1));
    Value code = loaded("cached-moved");
    bind_all(code, object);
    EXPECT_EQ(run_in(code, root_context), 1);
    context_reserve(object, 64);
    context_set(object, intern("cached-moved"), integer(2));
    EXPECT_EQ(run_in(code, root_context), 2);
}

// Cells keep 32 bits of the epoch: past them they remember nothing in
// themselves, and still answer as lookups do.
TEST(WordCache, BoundCellsAnswerRightPastThirtyTwoBitEpochs) {
    const uint64_t saved = context_epoch;
    context_epoch = UINT32_MAX - 2;
    context_move_epoch();  // to UINT32_MAX - 1, with what depends on it
    Context* object = context_new_child(root_context);
    context_append(object, intern("cached-epoch"), integer(0));
    Value code = loaded("cached-epoch");
    bind_all(code, object);
    for (int step = 1; step <= 4; step++) {
        const int64_t expected = step == 1 ? 0 : 10 + step - 1;
        EXPECT_EQ(run_in(code, root_context), expected);
        // a cell met for the first time, whose stamp is 0
        Value fresh = loaded("cached-epoch");
        bind_all(fresh, object);
        EXPECT_EQ(run_in(fresh, root_context), expected);
        // a newer entry of the name, in an observed context, moves the epoch on
        context_append(object, intern("cached-epoch"), integer(10 + step));
    }
    EXPECT_GT(context_epoch, uint64_t(UINT32_MAX));
    // No cell was stamped with an epoch between the saved one and these.
    context_epoch = saved;
    context_move_epoch();
}

// Unbound cells know where their lookup started by the frame's start
// number. Numbers run out after some thousands of frames and are given back
// all at once: the same cell, met from each new frame and from the first
// one in turn, must answer for the frame it is met from each time.
TEST(WordCache, UnboundCellsAnswerForEachFrameAcrossTheReuseOfStartNumbers) {
    Symbol* name = intern("cached-numbered");
    Value code = loaded("cached-numbered");
    constexpr int frames = 20000;
    Context* first = nullptr;
    for (int i = 0; i < frames; i++) {
        Context* frame = context_new_child(root_context);
        frame->is_frame = true;
        context_append(frame, name, integer(i));
        if (!first) first = frame;
        ASSERT_EQ(run_in(code, frame), i);
        ASSERT_EQ(run_in(code, first), 0);
    }
}

// A cell that answered for a frame before the numbers were given back, met
// next from the frame that took that frame's number afterwards.
TEST(WordCache, AStartNumberGivenBackAndTakenAgainMakesNoOldAnswerStand) {
    Symbol* name = intern("cached-renumbered");
    Value code = loaded("cached-renumbered");
    Value probe = loaded("cached-renumbered");
    Context* first = context_new_child(root_context);
    first->is_frame = true;
    context_append(first, name, integer(-1));
    ASSERT_EQ(run_in(probe, first), -1);
    const uint16_t first_number = first->start_number;
    bool met = false;
    for (int i = 0; i < 40000 && !met; i++) {
        Context* frame = context_new_child(root_context);
        frame->is_frame = true;
        context_append(frame, name, integer(i));
        ASSERT_EQ(run_in(code, frame), i);
        if (frame->start_number == first_number) {
            EXPECT_EQ(run_in(probe, frame), i);
            met = true;
        }
    }
    EXPECT_TRUE(met);
}
