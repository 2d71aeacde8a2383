/*
 * Unit tests for the series layer: text and value series are built, then edited by insertion,
 * removal, replacement and truncation. After each step the tests check contents, the terminating
 * zero byte, capacity and head room. Text series are read back through two helpers: one copies
 * exactly up to the tail, the other checks the byte at the tail. Further tests cover value
 * constructors and truthiness, type names, and series carved from one SeriesBatch. The last ones
 * show that changing a watched block bumps the global code_generation and clears its watched flag,
 * while reading it leaves both alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "core/alloc.h"
#include "core/series.h"

using namespace qv;

namespace {

// Copies exactly tail bytes, so bytes past the tail never show here; terminated checks the byte at
// the tail on its own.
std::string text(const Series* s) { return std::string(series_text(s), size_t(s->tail)); }

// Reads index tail, so a text series must always keep one byte past its last element; even an
// empty one has room for it.
bool terminated(const Series* s) { return series_text(s)[s->tail] == '\0'; }

// A small starting room, so longer texts such as "abcde" are grown while being appended.
Series* text_series(const char* t) {
    Series* s = series_new(SeriesKind::Text, 4);
    series_append_text(s, t);
    return s;
}

}  // namespace

// Asking for room 0 still gives capacity 1, the byte the terminator needs.
TEST(CoreSeries, NewTextHasCapacityOneAndIsTerminated) {
    Series* s = series_new(SeriesKind::Text, 0);
    EXPECT_EQ(s->capacity, 1);
    EXPECT_EQ(s->tail, 0);
    EXPECT_TRUE(terminated(s));
}

// 32 bytes fill the starting room; the 33rd doubles the capacity to 64 rather than adding one, and
// the terminator moves to the new tail.
TEST(CoreSeries, GrowsByDoublingAndKeepsTerminator) {
    Series* s = series_new(SeriesKind::Text, 32);
    for (int i = 0; i < 33; i++) series_append_byte(s, uint8_t('a' + i % 26));
    EXPECT_EQ(s->capacity, 64);
    EXPECT_EQ(s->tail, 33);
    EXPECT_TRUE(terminated(s));
    EXPECT_EQ(text(s).substr(0, 3), "abc");
}

// Position -3 is taken as the head and tail+10 as the tail, so "bc" becomes "abcd" instead of
// failing.
TEST(CoreSeries, InsertClampsPosition) {
    Series* s = text_series("bc");
    series_insert(s, -3, uint8_t('a'));
    series_insert(s, s->tail + 10, uint8_t('d'));
    EXPECT_EQ(text(s), "abcd");
    EXPECT_TRUE(terminated(s));
}

TEST(CoreSeries, RemoveCutsAndClamps) {
    struct Case {
        int64_t pos, n;
        const char* expect;
    } cases[] = {
        {3, 5, "abc"},     // five asked at tail - 2: two removed
        {6, 1, "abcde"},   // past the tail: nothing
        {-2, 1, "bcde"},   // negative position counts as the head
        {1, 0, "abcde"},   // nothing to remove
        {1, -4, "abcde"},
        {0, 99, ""},
    };
    // Each case starts from a fresh "abcde"; a zero or negative count removes nothing, and a count
    // past the tail removes only up to it.
    for (const Case& c : cases) {
        Series* s = text_series("abcde");
        series_remove(s, c.pos, c.n);
        EXPECT_EQ(text(s), c.expect) << "remove " << c.pos << " " << c.n;
        EXPECT_TRUE(terminated(s));
    }
}

// On a value series, positions and counts are whole cells: inserting 100 at 5 shifts 5..9 up one
// cell, and removing 6 from the head leaves 5, 6, 7, 8, 9.
TEST(CoreSeries, ValueSeriesInsertAndRemoveWholeCells) {
    Series* s = series_new(SeriesKind::Values, 1);
    for (int i = 0; i < 10; i++) series_append_value(s, integer_value(i));
    series_insert(s, 5, integer_value(100));
    ASSERT_EQ(s->tail, 11);
    EXPECT_EQ(series_values(s)[5].as.integer, 100);
    EXPECT_EQ(series_values(s)[6].as.integer, 5);
    series_remove(s, 0, 6);
    EXPECT_EQ(series_values(s)[0].as.integer, 5);
    EXPECT_EQ(s->tail, 5);
}

// Edits on either side of the middle (removals, insertions, replacements
// longer and shorter), each followed by enough appends to take the buffer's
// head room back and grow it, and by an insertion at the head.
TEST(CoreSeries, EditsOnEitherSideKeepTheRestAndTheirRoom) {
    // Position and count removed, the bytes put there, and the text expected afterwards.
    struct Case {
        int64_t pos, removed;
        const char* put;
        const char* expect;
    } cases[] = {
        {0, 1, "", "bcdefgh"},     {1, 2, "", "adefgh"},      {3, 1, "", "abcefgh"},
        {4, 1, "", "abcdfgh"},     {5, 2, "", "abcdeh"},      {0, 7, "", "h"},
        {0, 0, "XY", "XYabcdefgh"}, {2, 0, "XY", "abXYcdefgh"}, {6, 0, "XY", "abcdefXYgh"},
        {1, 1, "XYZ", "aXYZcdefgh"}, {2, 3, "X", "abXfgh"},    {6, 1, "XYZ", "abcdefXYZh"},
    };
    // Forty bytes are more than the starting room, so the appends must first use, then grow past,
    // whatever room the edit left, including head room from a removal at the front.
    const std::string added(40, 'x');
    for (const Case& c : cases) {
        Series* s = text_series("abcdefgh");
        // For example {2, 3, "X"} drops "cde" at index 2 and puts "X" there, giving "abXfgh".
        series_replace(s, c.pos, c.removed, c.put, int64_t(std::strlen(c.put)));
        EXPECT_EQ(text(s), c.expect) << c.pos << " " << c.removed << " " << c.put;
        EXPECT_TRUE(terminated(s));
        series_append_text(s, added);
        EXPECT_EQ(text(s), c.expect + added) << c.pos << " " << c.removed << " " << c.put << ", then append";
        EXPECT_TRUE(terminated(s));
        // A head insertion after the growth checks that the moved buffer still accepts bytes at
        // its front.
        series_insert(s, 0, uint8_t('<'));
        EXPECT_EQ(text(s), "<" + std::string(c.expect) + added);
    }
}

// Values put in at the head one after another, then taken from there: the
// order holds, and the buffer stays within a few times what it holds.
TEST(CoreSeries, AStackAtTheHeadKeepsItsOrderInABoundedBuffer) {
    constexpr int count = 5000;
    Series* s = series_new(SeriesKind::Values, 1);
    for (int i = 0; i < count; i++) {
        // Each insertion puts i at index 0, so the first value inserted, 0, ends up at index i.
        series_insert(s, 0, integer_value(i));
        ASSERT_EQ(series_values(s)[0].as.integer, i);
        ASSERT_EQ(series_values(s)[i].as.integer, 0);
    }
    // capacity plus head_room is the whole buffer, room at both ends included; for 5000 values it
    // must stay within 20000 cells.
    EXPECT_LE(s->capacity + s->head_room, 4 * count);
    // Popping from the head must give the values back newest first, down to 0.
    for (int i = count - 1; i >= 0; i--) {
        ASSERT_EQ(series_values(s)[0].as.integer, i);
        series_remove(s, 0, 1);
    }
    EXPECT_EQ(s->tail, 0);
}

// Taking from the head and adding at the tail, over and over: the order
// holds and the buffer stays within a few times the elements it holds.
TEST(CoreSeries, AQueueKeepsItsOrderInABoundedBuffer) {
    constexpr int held = 100;
    Series* s = series_new(SeriesKind::Values, 1);
    for (int i = 0; i < held; i++) series_append_value(s, integer_value(i));
    int64_t most_room = 0;
    // Each round drops the head and appends one, so the window of 100 slides from 0..99 to
    // 19900..19999.
    for (int next = held; next < 20000; next++) {
        series_remove(s, 0, 1);
        series_append_value(s, integer_value(next));
        ASSERT_EQ(series_values(s)[0].as.integer, next - held + 1);
        ASSERT_EQ(series_values(s)[held - 1].as.integer, next);
        // The peak over every round is bounded, not just the final size, since room freed at the
        // head could pile up between growths.
        most_room = std::max(most_room, s->capacity + s->head_room);
    }
    EXPECT_LE(most_room, 4 * held);
}

TEST(CoreSeries, ClearingGivesTheHeadRoomBack) {
    Series* s = series_new(SeriesKind::Values, 1);
    for (int i = 0; i < 64; i++) series_append_value(s, integer_value(i));
    // The whole buffer before any head removal makes room at the front.
    int64_t whole = s->capacity;
    series_remove(s, 0, 10);
    series_remove(s, 3, 20);
    // Dropping 0..9 leaves 10..63; removing 20 at index 3 then drops 13..32, so index 2 holds 12
    // and index 3 holds 33.
    EXPECT_EQ(series_values(s)[2].as.integer, 12);
    EXPECT_EQ(series_values(s)[3].as.integer, 33);
    // Truncating to empty folds the head room back into capacity, restoring the size from before
    // the removals.
    series_truncate(s, 0);
    EXPECT_EQ(s->capacity, whole);
    EXPECT_EQ(s->head_room, 0);
}

TEST(CoreSeries, AppendingAnElementOfItselfSurvivesGrowth) {
    Series* s = series_new(SeriesKind::Values, 1);
    series_append_value(s, integer_value(7));
    // The appended value is read from the series' own first cell; the append must take it before
    // the buffer grows and moves, or later cells would not all read 7.
    for (int i = 0; i < 20; i++) series_append_value(s, series_values(s)[0]);
    for (int64_t i = 0; i < s->tail; i++) EXPECT_EQ(series_values(s)[i].as.integer, 7);
}

TEST(CoreSeries, IndexPastTailReadsEmpty) {
    Value v;
    make_string(v, "abcdefghijkl");
    // The index is set before truncation, so it ends up past the tail; length and text must then
    // read as empty.
    v.as.ser.index = 10;
    series_truncate(v.as.ser.series, 0);
    EXPECT_EQ(value_length(v), 0);
    EXPECT_EQ(text_of(v), "");
    v.as.ser.index = -4;  // a negative index reads from the head
    series_append_text(v.as.ser.series, "xy");
    EXPECT_EQ(text_of(v), "xy");
}

TEST(CoreValue, ConstructorsAndTruth) {
    Value zero;
    // A fully zeroed cell must be byte for byte the same as a none value.
    std::memset(&zero, 0, sizeof zero);
    Value none;
    set_none(none);
    EXPECT_EQ(std::memcmp(&zero, &none, sizeof zero), 0);

    Value t;
    // A last byte of 255 gives tuple_len 3 yet still stores 255 at index 3; a last byte of 4 gives
    // length 4.
    set_tuple(t, 1, 2, 3, 255);
    EXPECT_EQ(t.tuple_len, 3);
    EXPECT_EQ(t.as.tuple[3], 255);
    set_tuple(t, 1, 2, 3, 4);
    EXPECT_EQ(t.tuple_len, 4);

    Value img;
    // Width 0 and height -5 are each raised to 1.
    make_image(img, 0, -5);
    EXPECT_EQ(img.as.img.image->width, 1);
    EXPECT_EQ(img.as.img.image->height, 1);

    // Of these, only none, unset and a zero logic are false; integer 0 and an empty string are
    // true.
    Value v;
    EXPECT_FALSE(is_truthy(set_none(v)));
    EXPECT_FALSE(is_truthy(set_unset(v)));
    EXPECT_FALSE(is_truthy(set_logic(v, 0)));
    EXPECT_TRUE(is_truthy(set_logic(v, 5)));
    EXPECT_TRUE(is_truthy(set_integer(v, 0)));
    EXPECT_TRUE(is_truthy(make_string(v, "")));
}

TEST(CoreValue, TypeNames) {
    Value v;
    EXPECT_STREQ(type_name_of(set_integer(v, 1)), "integer!");
    EXPECT_STREQ(type_name_of(set_datatype(v, TypeId::Port)), "port!");
    EXPECT_STREQ(type_name_of(set_datatype(v, TypeId::Struct)), "struct!");
    // An image counts as a series type and a path does not, while a lit-path counts as any block.
    EXPECT_TRUE(is_series_type(TypeId::Image));
    EXPECT_FALSE(is_series_type(TypeId::Path));
    EXPECT_TRUE(is_any_block(TypeId::LitPath));
}

// Series carved out of one batch hold their elements apart, and each grows
// into a buffer of its own (a text one past the size kept off the heap too)
// without disturbing the others, across a collection.
TEST(CoreSeries, SeriesOfABatchStayApartAndGrowOnTheirOwn) {
    SeriesBatch batch;
    Series* blocks[40];
    Series* texts[40];
    for (int i = 0; i < 40; i++) {
        // Block i starts with room for i%7 cells and text i with room for i bytes, so some start
        // with no room at all.
        blocks[i] = batch.make(SeriesKind::Values, i % 7);
        texts[i] = batch.make(SeriesKind::Text, i);
        for (int k = 0; k < i % 7; k++) series_append_value(blocks[i], integer_value(i * 100 + k));
        series_append_text(texts[i], std::string(size_t(i), char('a' + i % 26)));
    }
    // Block 3 gets 100 cells past its room and text 5 gets big_atomic_bytes more, forcing both out
    // into buffers of their own.
    for (int k = 0; k < 100; k++) series_append_value(blocks[3], integer_value(k));
    series_append_text(texts[5], std::string(big_atomic_bytes, 'z'));
    // The collection runs after the moves and must keep the batch and the moved buffers alive.
    alloc_collect();
    for (int i = 0; i < 40; i++) {
        const int own = i == 3 ? 3 + 100 : i % 7;
        ASSERT_EQ(blocks[i]->tail, own);
        for (int k = 0; k < own; k++)
            EXPECT_EQ(series_values(blocks[i])[k].as.integer, k < i % 7 ? i * 100 + k : k - i % 7);
        const std::string expected = std::string(size_t(i), char('a' + i % 26)) +
                                     (i == 5 ? std::string(big_atomic_bytes, 'z') : std::string());
        EXPECT_EQ(text(texts[i]), expected);
        EXPECT_TRUE(terminated(texts[i]));
    }
}

namespace {

// A watched block of four integers.
Series* watched_block() {
    // Watched is set only after the appends, so building the block does not clear it.
    Series* s = series_new(SeriesKind::Values, 4);
    Value v;
    for (int i = 0; i < 4; i++) series_append_value(s, set_integer(v, i));
    s->watched = true;
    return s;
}

}  // namespace

TEST(CoreSeries, WhateverMayChangeAWatchedBlockDropsTheKeptForms) {
    // Each entry changes the block or may change it; a reserve past the room and non-const access
    // to the cells count as well.
    const std::pair<const char*, void (*)(Series*)> changes[] = {
        {"append", [](Series* s) { series_append_value(s, none_value()); }},
        {"insert", [](Series* s) { series_insert(s, 1, none_value()); }},
        {"remove", [](Series* s) { series_remove(s, 0, 1); }},
        {"replace", [](Series* s) { series_replace(s, 1, 1, series_values(static_cast<const Series*>(s)), 1); }},
        {"truncate", [](Series* s) { series_truncate(s, 2); }},
        {"grow", [](Series* s) { series_reserve(s, 100); }},
        {"take cells", [](Series* s) { series_values(s)[0] = none_value(); }},
    };
    // Each change gets a fresh watched block and must bump code_generation and clear watched.
    for (const auto& [name, change] : changes) {
        Series* s = watched_block();
        const uint64_t before = code_generation;
        change(s);
        EXPECT_NE(code_generation, before) << name;
        EXPECT_FALSE(s->watched) << name;
        // Once dropped, changes cost nothing more until a form is made again.
        const uint64_t after = code_generation;
        // The block is no longer watched, so repeating the change must leave the counter alone.
        change(s);
        EXPECT_EQ(code_generation, after) << name;
    }
}

// Const access, code_cells, a reserve within the room and a truncate past the tail must leave
// code_generation and watched as they were.
TEST(CoreSeries, ReadingAWatchedBlockKeepsTheKeptForms) {
    Series* s = watched_block();
    const uint64_t before = code_generation;
    const Series* readable = s;
    EXPECT_EQ(series_values(readable)[2].as.integer, 2);
    EXPECT_EQ(code_cells(s)[3].as.integer, 3);
    series_reserve(s, 2);  // room enough already: nothing moves
    // Ten is past the tail of four, so nothing is cut.
    series_truncate(s, 10);
    EXPECT_EQ(code_generation, before);
    EXPECT_TRUE(s->watched);
}
