// The value stack that holds call slots: cells stay where they are while
// later scopes take more (even across chunks), and scopes give back what
// they took, also when an error unwinds them.
#include <gtest/gtest.h>

#include "core/error.h"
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
