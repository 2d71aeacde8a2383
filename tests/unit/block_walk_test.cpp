#include <gtest/gtest.h>

#include "core/block_walk.h"
#include "core/seen_set.h"
#include "value_builders.h"

using namespace qv;
using namespace qv::builders;

// Past its short list the set moves everything it holds to a hash set; what
// was met before and after stays met, and nothing else is.
TEST(SeenSet, RemembersAcrossTheMoveToAHashSet) {
    int records[100];
    SeenSet seen;
    for (int& r : records) EXPECT_TRUE(seen.insert(&r));
    for (int& r : records) {
        EXPECT_FALSE(seen.insert(&r));
        EXPECT_TRUE(seen.contains(&r));
    }
    int other = 0;
    EXPECT_FALSE(seen.contains(&other));
}

// Every cell of every nested series is met once, however often (and however
// deep inside itself) a series is held; the walk stops when asked.
TEST(BlockWalk, MeetsEachSeriesOnceAndStopsWhenAsked) {
    Value inner = block({integer_value(1), integer_value(2)});
    Value outer = block({inner, inner, integer_value(3)});
    series_append_value(inner.as.ser.series, outer);  // outer holds inner, which holds outer
    int cells = 0;
    int64_t sum = 0;
    EXPECT_FALSE(any_cell(outer, [&](const Value& v) {
        cells++;
        if (v.type == TypeId::Integer) sum += v.as.integer;
        return false;
    }));
    EXPECT_EQ(cells, 6);  // outer's three, inner's three
    EXPECT_EQ(sum, 6);
    EXPECT_TRUE(any_cell(outer, [](const Value& v) { return v.type == TypeId::Integer && v.as.integer == 2; }));
    EXPECT_FALSE(any_cell(integer_value(5), [](const Value&) { return true; }));
}
