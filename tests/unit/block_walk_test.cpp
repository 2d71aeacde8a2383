#include <gtest/gtest.h>

#include <vector>

#include "core/block_walk.h"
#include "core/seen_set.h"
#include "value_builders.h"

using namespace qv;
using namespace qv::builders;

// Past its short list the set moves everything it holds to a table, which
// grows as it fills; what was met before and after stays met, and nothing
// else is, also in a set it was moved into. Neighbouring records share
// hash buckets.
TEST(SeenSet, RemembersAcrossTheMoveToATableAndItsGrowth) {
    for (int n : {10, 100, 5000}) {
        std::vector<int> records(size_t(n) + 1);
        SeenSet seen;
        for (int i = 0; i < n; i++) EXPECT_TRUE(seen.insert(&records[size_t(i)]));
        SeenSet moved(std::move(seen));
        for (int i = 0; i < n; i++) {
            ASSERT_FALSE(moved.insert(&records[size_t(i)])) << n << " " << i;
            EXPECT_TRUE(moved.contains(&records[size_t(i)]));
        }
        EXPECT_FALSE(moved.contains(&records[size_t(n)]));
        EXPECT_TRUE(moved.insert(&records[size_t(n)]));
    }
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
