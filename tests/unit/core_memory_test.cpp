#include <gtest/gtest.h>
#include <sys/resource.h>

#include <ctime>
#include <string>

#include "core/alloc.h"
#include "core/calendar.h"
#include "core/series.h"

using namespace qv;

namespace {

long peak_rss_mb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

}  // namespace

// Ten million short strings and blocks are far more than the budget below;
// the collector must reclaim them as they become unreachable.
TEST(CoreMemory, UnreachableSeriesAreReclaimed) {
    if (!alloc_collects()) GTEST_SKIP() << "this build does not collect";
    constexpr long budget_mb = 256;
    Value keep;
    make_block(keep);
    for (int i = 0; i < 10'000'000; i++) {
        Value s, b;
        make_string(s, "short text");
        make_block(b);
        series_append_value(b.as.ser.series, s);
        if (i % 1'000'000 == 0) series_append_value(keep.as.ser.series, b);
    }
    EXPECT_EQ(keep.as.ser.series->tail, 10);
    EXPECT_LT(peak_rss_mb(), budget_mb);
    EXPECT_LT(long(alloc_heap_bytes() >> 20), budget_mb);
}

// Big text buffers live outside the collected heap: growing one must keep
// every byte and hold little more than it uses, and those of unreachable
// series must still be freed.
TEST(CoreMemory, BigBuffersKeepTheirBytesAndAreFreed) {
    Value text;
    make_string(text, "");
    Series* s = text.as.ser.series;
    std::string chunk(1000, 'x');
    for (int i = 0; s->tail < int64_t(3 * big_atomic_bytes); i++) {
        chunk[0] = char('a' + i % 26);
        series_append_text(s, chunk);
    }
    for (int64_t i = 0; i < s->tail; i += 1000) ASSERT_EQ(series_text(s)[i], char('a' + (i / 1000) % 26)) << i;
    EXPECT_EQ(series_text(s)[s->tail], '\0');
    // One insertion that makes a text big gives it just the room it needs.
    Value jump;
    make_string(jump, "ab");
    series_append_text(jump.as.ser.series, std::string(3 * big_atomic_bytes, 'j'));
    EXPECT_EQ(jump.as.ser.series->capacity, jump.as.ser.series->tail);
    EXPECT_EQ(series_text(jump.as.ser.series)[2 + 3 * big_atomic_bytes - 1], 'j');
    if (!alloc_collects()) GTEST_SKIP() << "this build does not collect";
    // It grew in small steps: little room is held past its tail.
    EXPECT_LE(s->capacity, s->tail + s->tail / 16);
    constexpr long budget_mb = 512;
    const std::string filler(32 << 20, 'y');
    for (int i = 0; i < 40; i++) {
        Value big;
        make_string(big, "");
        series_append_text(big.as.ser.series, filler);  // 1.25 GB in all
    }
    EXPECT_LT(peak_rss_mb(), budget_mb);
}

// A block that grows big moves to buffers the collector does not clear:
// what it holds must still be traced through them, across collections and
// while freed memory is taken again.
TEST(CoreMemory, BigBlocksKeepWhatTheyHold) {
    constexpr int count = 200'000;  // 6 MB of cells, grown through several moves
    Value block;
    make_block(block);
    Series* b = block.as.ser.series;
    for (int i = 0; i < count; i++) {
        Value s;
        make_string(s, std::to_string(i));
        series_append_value(b, s);
        if (i % 50'000 == 0) alloc_collect();
    }
    alloc_collect();
    for (int i = 0; i < 100'000; i++) {
        Value churn;
        make_string(churn, "churn churn churn");
    }
    ASSERT_EQ(b->tail, count);
    for (int i = 0; i < count; i++) {
        const Value& v = series_values(b)[i];
        ASSERT_EQ(v.type, TypeId::String) << i;
        ASSERT_EQ(std::string(text_of(v)), std::to_string(i)) << i;
    }
}

// What only the caller's stack holds stays alive while a function runs on a
// stack of its own and collects: new series of the same size, made there,
// must not take its place.
int fill_and_collect(void*) {
    for (int round = 0; round < 20; round++) {
        for (int i = 0; i < 100'000; i++) {
            Value s;
            make_string(s, "overwritten");
        }
        alloc_collect();
    }
    return 7;
}

TEST(CoreMemory, TheCallersStackStaysScannedOnAStackOfItsOwn) {
    if (!alloc_collects()) GTEST_SKIP() << "this build does not collect";
    Value text;
    make_string(text, "kept");
    Series* volatile only_here = text.as.ser.series;
    set_none(text);
    EXPECT_EQ(alloc_run_on_stack(size_t(8) << 20, fill_and_collect, nullptr), 7);
    EXPECT_EQ(std::string(series_text(only_here), 4), "kept");
}

// What only the program's own variables hold, zeroed or initialised ones,
// stays alive across collections (new series of the same size must not
// take its place).
namespace {

Series* held_by_zeroed_variable;
struct {
    int tag = 1;  // not all zero: the variable is initialised data
    Series* series = nullptr;
} held_by_initialised_variable;

[[gnu::noinline]] void keep_in_variables() {
    Value zeroed, initialised;
    make_string(zeroed, "zeroed-kept");
    make_string(initialised, "inited-kept");
    held_by_zeroed_variable = zeroed.as.ser.series;
    held_by_initialised_variable.series = initialised.as.ser.series;
}

}  // namespace

TEST(CoreMemory, WhatTheProgramsVariablesHoldStaysAlive) {
    if (!alloc_collects()) GTEST_SKIP() << "this build does not collect";
    keep_in_variables();
    fill_and_collect(nullptr);
    EXPECT_EQ(std::string(series_text(held_by_zeroed_variable)), "zeroed-kept");
    EXPECT_EQ(std::string(series_text(held_by_initialised_variable.series)), "inited-kept");
}

// The calendar against the C library's own conversion.

TEST(CoreCalendar, AgreesWithTheSystemCalendar) {
    for (int64_t day = -800000; day <= 800000; day += 37) {
        time_t t = time_t(day) * 86400;
        tm parts{};
        gmtime_r(&t, &parts);
        CivilDate c = civil_from_days(day);
        ASSERT_EQ(c.year, parts.tm_year + 1900) << day;
        ASSERT_EQ(c.month, parts.tm_mon + 1) << day;
        ASSERT_EQ(c.day, parts.tm_mday) << day;
        ASSERT_EQ(days_from_civil(c.year, c.month, c.day), day);
    }
    EXPECT_EQ(days_from_civil(2000, 13, 1), days_from_civil(2001, 1, 1));
    EXPECT_EQ(days_from_civil(2000, 3, 0), days_from_civil(2000, 2, 29));
    CivilDate far = civil_from_days(INT64_MAX);  // held, not overflowed
    EXPECT_GT(far.year, 1000000);
}
