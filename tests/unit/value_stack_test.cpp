// The value stack that holds call slots: cells stay where they are while
// later scopes take more (even across chunks), and scopes give back what
// they took, also when an error unwinds them.
#include <gtest/gtest.h>

#include <string>

#include "core/alloc.h"
#include "core/error.h"
#include "core/series.h"
#include "eval/value_stack.h"

using namespace qv;

TEST(ValueStack, CellsStayPutAcrossChunksAndScopesGiveThemBack) {
    StackScope outer;
    Value* first = outer.take(3);
    set_integer(first[0], 1);
    Value* before_nested;
    {
        StackScope nested;
        // More than a chunk holds in total, in pieces and in one piece.
        for (int i = 0; i < 100; i++) set_integer(nested.take(1000)[999], i);
        Value* huge = nested.take(50000);
        EXPECT_EQ(huge[49999].type, TypeId::None);
        EXPECT_EQ(first[0].as.integer, 1);
        before_nested = nested.take(1);
    }
    StackScope again;
    Value* reused = again.take(1);
    EXPECT_EQ(reused, first + 3) << "the nested scope's cells were given back";
    EXPECT_NE(reused, before_nested);
    for (int i = 1; i < 3; i++) EXPECT_EQ(first[i].type, TypeId::None);
}

TEST(ValueStack, AnErrorGivesBackTheCellsOfTheScopesItLeaves) {
    StackScope outer;
    Value* mark = outer.take(1);
    try {
        ErrorCatcher catcher;
        StackScope inner;
        inner.take(40000);
        raise_error("no-field", nullptr, nullptr);
    } catch (const RaisedError&) {
    }
    StackScope after;
    EXPECT_EQ(after.take(1), mark + 1);
}

TEST(ValueStack, CopiesAreCellForCell) {
    Value source[2];
    set_integer(source[0], 7);
    make_string(source[1], "x");
    StackScope scope;
    Value* copy = scope.take_copy(source, 2);
    EXPECT_EQ(copy[0].as.integer, 7);
    EXPECT_EQ(copy[1].as.ser.series, source[1].as.ser.series);
}

namespace {

// Text the block at `cell` holds, or "" when it is no longer that block.
std::string held_text(const Value& cell) {
    if (cell.type != TypeId::Block || !cell.as.ser.series || cell.as.ser.series->tail != 1) return "";
    const Value& text = series_values(cell.as.ser.series)[0];
    if (text.type != TypeId::String || !text.as.ser.series) return "";
    return std::string(series_text(text.as.ser.series), size_t(text.as.ser.series->tail));
}

void fill_with_blocks(Value* cells, int n, const char* tag) {
    for (int i = 0; i < n; i++) {
        Value text;
        make_string(text, std::string(tag) + std::to_string(i));
        make_block(cells[i]);
        series_append_value(cells[i].as.ser.series, text);
    }
}

}  // namespace

// Values held only by taken cells, in a chunk left for a later one and in
// the chunk in use, survive collections while the memory of everything
// else is made again.
TEST(ValueStack, ACollectionKeepsWhatTakenCellsHold) {
    if (!alloc_collects()) GTEST_SKIP() << "this build does not collect";
    constexpr int n = 500;
    StackScope scope;
    Value* early = scope.take(n);
    fill_with_blocks(early, n, "early-");
    scope.take(20000);  // past the rest of the first chunk
    Value* late = scope.take(n);
    fill_with_blocks(late, n, "late-");
    for (int round = 0; round < 4; round++) {
        alloc_collect();
        for (int i = 0; i < 200'000; i++) {
            Value text, block;
            make_string(text, "garbage");
            make_block(block);
            series_append_value(block.as.ser.series, text);
        }
    }
    for (int i = 0; i < n; i++) {
        ASSERT_EQ(held_text(early[i]), "early-" + std::to_string(i));
        ASSERT_EQ(held_text(late[i]), "late-" + std::to_string(i));
    }
}
