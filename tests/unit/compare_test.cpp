/*
 * Tests the value comparison layer: loose and strict equality, three-way ordering, the comparison
 * natives, the minimum and maximum of two values and of a block, and blocks that hold themselves.
 * Most tests walk a table of rows, each with a description, operands and expected results, under
 * SCOPED_TRACE so that a failure names its row. The run helper calls a lambda with an ErrorCatcher
 * alive and turns a raised error into an Outcome that carries the error id.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>

#include "core/calendar.h"
#include "core/compare.h"
#include "core/context.h"
#include "core/error.h"
#include "core/series.h"
#include "value_builders.h"

using namespace qv;
using namespace qv::builders;

namespace {

// What run saw: whether a RaisedError reached it and, if one did, the error id as text. The id is
// empty when nothing was raised or error_id was null.
struct Outcome {
    bool raised;
    std::string id;
};

// The catcher lives for the whole call of f. A raised error is caught here instead of leaving the
// test, and error_id is read while the catcher is still in scope.
template <typename F>
Outcome run(F f) {
    ErrorCatcher catcher;
    try {
        f();
    } catch (const RaisedError&) {
        // A null error_id becomes an empty string, so the std::string in Outcome is never built
        // from a null pointer.
        return {true, error_id ? error_id : ""};
    }
    return {false, ""};
}

}  // namespace

// Each row gives the loose (flag false) and strict (flag true) result. For example, integer 1
// against decimal 1.0 is equal loosely but not strictly. Objects, paths and images are equal only
// when they share the same underlying thing: obj1 and obj2 differ although both are empty, and
// path1 and path2 differ although their words match. In the date row, 10:00 at an offset of 120
// minutes and 08:00 with no offset are expected equal, as one instant.
TEST(CompareEqual, OneRowPerTypePair) {
    Value s = text("abc");
    Value obj1, obj2;
    set_object(obj1, context_new());
    set_object(obj2, context_new());
    Value path1 = block({word("a"), word("b")}, TypeId::Path);
    Value path2 = block({word("a"), word("b")}, TypeId::Path);
    Value img1, img2;
    make_image(img1, 1, 1);
    make_image(img2, 1, 1);
    // A three-part tuple whose fourth byte, past its part count, is set to 0. The row that uses it
    // expects equality with a plain three-part tuple in both modes, so bytes past the count are
    // not compared.
    Value tuple_hidden_zero = tuple({1, 2, 3});
    tuple_hidden_zero.as.tuple[3] = 0;

    struct Case {
        const char* what;
        Value a, b;
        bool equal, strict;
    } cases[] = {
        {"none", none_value(), none_value(), true, true},
        {"unset", unset_value(), unset_value(), true, true},
        {"none vs unset", none_value(), unset_value(), false, false},
        {"logic", logic_value(true), logic_value(true), true, true},
        {"logic differs", logic_value(true), logic_value(false), false, false},
        {"integer", integer(1), integer(1), true, true},
        {"integer differs", integer(1), integer(2), false, false},
        {"integer meets decimal", integer(1), decimal(1.0), true, false},
        {"decimal meets integer", decimal(1.0), integer(1), true, false},
        {"integer not exact as decimal", integer(3), decimal(3.0000001), false, false},
        {"decimal without tolerance", decimal(0.1 + 0.2), decimal(0.3), false, false},
        {"NaN unequal to itself", decimal(NAN), decimal(NAN), false, false},
        {"money", money(10000), money(10000), true, true},
        {"money never equals a number", money(10000), integer(10000), false, false},
        {"char case matters", chr('a'), chr('A'), false, false},
        {"char never equals integer", chr('a'), integer('a'), false, false},
        {"tuple", tuple({1, 2, 3}), tuple({1, 2, 3}), true, true},
        {"tuple part count differs", tuple({1, 2, 3}), tuple({1, 2, 3, 0}), false, false},
        {"tuple hidden byte ignored", tuple({1, 2, 3}), tuple_hidden_zero, true, true},
        {"pair", pair(1, 2), pair(1, 2), true, true},
        {"pair swapped", pair(1, 2), pair(2, 1), false, false},
        {"string case matters", text("abc"), text("ABC"), false, false},
        {"string from positions", at(text("xabc"), 1), text("abc"), true, true},
        {"string past tail is empty", at(text("ab"), 9), text(""), true, true},
        {"string never equals file", text("a"), text("a", TypeId::File), false, false},
        {"binary", text("ab", TypeId::Binary), text("ab", TypeId::Binary), true, true},
        {"tag length differs", text("ab", TypeId::Tag), text("abc", TypeId::Tag), false, false},
        {"block elements non-strict", block({integer(1), text("a")}), block({decimal(1.0), text("a")}), true, false},
        {"empty blocks", block({}), block({}), true, true},
        {"block never equals paren", block({integer(1)}), block({integer(1)}, TypeId::Paren), false, false},
        {"block from positions", at(block({integer(0), integer(1)}), 1), block({integer(1)}), true, true},
        {"word ignores case", word("abc"), word("ABC"), true, true},
        {"refinement ignores case", word("Only", TypeId::Refinement), word("only", TypeId::Refinement), true, true},
        {"word never equals set-word", word("a"), word("a", TypeId::SetWord), false, false},
        {"time", time_of(3600), time_of(3600), true, true},
        {"time nanoseconds count", time_of(3600), time_of(3600, 500000000), false, false},
        {"date same instant across zones", date(2000, 1, 1, 10 * 3600, 120), date(2000, 1, 1, 8 * 3600), true, true},
        {"date flag not compared", date(2000, 1, 1), date(2000, 1, 1, 0), true, true},
        {"date differs", date(2000, 1, 1), date(2000, 1, 2), false, false},
        {"same object", obj1, obj1, true, true},
        {"other object", obj1, obj2, false, false},
        {"datatype", datatype(TypeId::Integer), datatype(TypeId::Integer), true, true},
        {"datatype differs", datatype(TypeId::Integer), datatype(TypeId::Decimal), false, false},
        {"path over same series", path1, at(path1, 1), true, true},
        {"path with equal content", path1, path2, false, false},
        {"same image", img1, img1, true, true},
        {"equal images", img1, img2, false, false},
        {"string same series", s, s, true, true},
    };
    // Both modes are checked on the same row, so one table records where loose and strict equality
    // part ways.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(values_equal(c.a, c.b, false), c.equal);
        EXPECT_EQ(values_equal(c.a, c.b, true), c.strict);
    }
}

TEST(CompareOrder, OneRowPerTypePair) {
    // A first byte of 200 must beat 100 even though the other tuple's later bytes are 255. This
    // holds only if tuple bytes compare unsigned and the first differing byte decides.
    Value tuple_high = tuple({200, 0, 0});
    struct Case {
        const char* what;
        Value a, b;
        int sign;
    } cases[] = {
        {"integers", integer(1), integer(2), -1},
        {"integer extremes", integer(INT64_MIN), integer(INT64_MAX), -1},
        {"integer against decimal", integer(2), decimal(1.5), 1},
        {"decimal against integer", decimal(1.5), integer(2), -1},
        {"integer equals decimal", integer(1), decimal(1.0), 0},
        {"decimals", decimal(-0.5), decimal(0.25), -1},
        {"NaN orders as equal", decimal(NAN), integer(1), 0},
        {"chars unsigned", chr(200), chr('a'), 1},
        {"pair x first", pair(1, 9), pair(2, 0), -1},
        {"pair then y", pair(1, 2), pair(1, 1), 1},
        {"words ignore case", word("abc"), word("ABD"), -1},
        {"words fold before comparing", word("B"), word("a"), 1},
        {"any word types meet", word("a", TypeId::SetWord), word("b", TypeId::Refinement), -1},
        {"tuple bytes unsigned", tuple_high, tuple({100, 255, 255}), 1},
        {"tuple over the longer count", tuple({1, 2, 3}), tuple({1, 2, 3, 0}), 1},
        {"dates by instant", date(2000, 1, 1, 10 * 3600, 120), date(2000, 1, 1, 9 * 3600), -1},
        {"date before time of day", date(2000, 1, 2), date(2000, 1, 1, 86399), 1},
        {"times with nanoseconds", time_of(3600), time_of(3600, 500000000), -1},
        {"times with negative nanoseconds", time_of(1, -500000000), time_of(0, 600000000), -1},
        {"money", money(-1), money(0), -1},
        {"strings", text("abc"), text("abd"), -1},
        {"string prefix is smaller", text("ab"), text("abc"), -1},
        {"strings case matters", text("B"), text("a"), -1},
        {"string bytes unsigned", text("\xC0"), text("a"), 1},
        {"strings ignore positions", at(text("az"), 1), text("b"), -1},
        {"string against integer", text("a"), integer(1), 0},
        {"files do not order", text("b", TypeId::File), text("a", TypeId::File), 0},
        {"blocks do not order", block({integer(2)}), block({integer(1)}), 0},
        {"decimal against money", decimal(5.0), money(1), 0},
        {"logic does not order", logic_value(true), logic_value(false), 0},
    };
    // Each row also runs with its arguments swapped and the sign negated, so every expected order
    // must be antisymmetric and every 0 must stay 0 when reversed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(compare_values(c.a, c.b), c.sign);
        EXPECT_EQ(compare_values(c.b, c.a), -c.sign);
    }
}

// Each native writes a logic! result into out, and a nonzero integer payload counts as true. same?
// is stricter than equal?: s against next_s differs by position, and copy_s against s differs by
// series even though equal? holds. Words still count as the same across case. The rows with "a"
// and 1 expect < and > false but <= and >= true, because a pair that does not order compares as 0.
TEST(CompareNatives, RelationsAndSameness) {
    using Native = void (*)(Value&, Value*, int);
    Value s = text("abc");
    Value next_s = at(s, 1);
    Value copy_s = text("abc");
    struct Case {
        const char* what;
        Native fn;
        Value a, b;
        bool want;
    } cases[] = {
        {"1 = 1.0", native_equal_q, integer(1), decimal(1.0), true},
        {"1 <> 1.0", native_not_equal_q, integer(1), decimal(1.0), false},
        {"strict-equal? 1 1.0", native_strict_equal_q, integer(1), decimal(1.0), false},
        {"strict-not-equal? 1 1.0", native_strict_not_equal_q, integer(1), decimal(1.0), true},
        {"strict-equal? [1] [1.0]", native_strict_equal_q, block({integer(1)}), block({decimal(1.0)}), false},
        {"same? 1 1.0", native_same_q, integer(1), decimal(1.0), false},
        {"same? s s", native_same_q, s, s, true},
        {"same? s next s", native_same_q, s, next_s, false},
        {"same? copy s s", native_same_q, copy_s, s, false},
        {"equal? copy s s", native_equal_q, copy_s, s, true},
        {"same? 'a 'A", native_same_q, word("a"), word("A"), true},
        {"\"a\" < 1", native_lesser_q, text("a"), integer(1), false},
        {"\"a\" > 1", native_greater_q, text("a"), integer(1), false},
        {"\"a\" <= 1", native_lesser_or_equal_q, text("a"), integer(1), true},
        {"\"a\" >= 1", native_greater_or_equal_q, text("a"), integer(1), true},
        {"%b < %a", native_lesser_q, text("b", TypeId::File), text("a", TypeId::File), false},
        {"2 > 1.5", native_greater_q, integer(2), decimal(1.5), true},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets a fresh two-element argument array, since the natives take a non-const
        // Value pointer.
        Value args[2] = {c.a, c.b};
        Value out;
        c.fn(out, args, 2);
        ASSERT_EQ(out.type, TypeId::Logic);
        EXPECT_EQ(out.as.integer != 0, c.want);
    }
}

// Fewer arguments than a native reads are treated as unset. With no arguments, equal? compares
// unset with unset and gives true, while 1 against unset gives false. maximum returns its first
// argument because 1 and unset do not order. minimum-of with nothing to scan gives none.
TEST(CompareNatives, MissingArgumentsReadAsUnset) {
    Value out;
    native_equal_q(out, nullptr, 0);  // unset = unset
    EXPECT_TRUE(is_truthy(out));
    Value one = integer(1);
    native_equal_q(out, &one, 1);
    EXPECT_FALSE(is_truthy(out));
    native_maximum(out, &one, 1);  // 1 and unset do not order: value1 wins
    EXPECT_EQ(out.type, TypeId::Integer);
    native_minimum_of(out, nullptr, 0);
    EXPECT_EQ(out.type, TypeId::None);
}

// Results are checked with memcmp over the whole Value, so type and every byte must match, not
// just equality. A tie between integer 1 and decimal 1.0 must therefore give back integer 1. Pairs
// and tuples are combined part by part, over the longer part count. Parts missing from the shorter
// tuple count as 0: the minimum of tuple 9 and tuple 1.2.3 is 1.0.0, and the maximum is 9.2.3.
TEST(CompareExtremes, MinimumAndMaximum) {
    Value a = text("a");
    struct Case {
        const char* what;
        Value a, b, min, max;
    } cases[] = {
        {"pairs component-wise", pair(1, 5), pair(3, 2), pair(1, 2), pair(3, 5)},
        {"tuples component-wise over the longer", tuple({1, 2, 3}), tuple({4, 0, 0, 7}), tuple({1, 0, 0, 0}),
         tuple({4, 2, 3, 7})},
        {"tuple shorter than four keeps 255 hidden", tuple({9}), tuple({1, 2, 3}), tuple({1, 0, 0}), tuple({9, 2, 3})},
        {"tie gives value1", integer(1), decimal(1.0), integer(1), integer(1)},
        {"incomparable gives value1", a, integer(1), a, a},
        {"ordered numbers", decimal(2.5), integer(2), integer(2), decimal(2.5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Value out;
        value_minimum(out, c.a, c.b);
        EXPECT_EQ(std::memcmp(&out, &c.min, sizeof out), 0);
        value_maximum(out, c.a, c.b);
        EXPECT_EQ(std::memcmp(&out, &c.max, sizeof out), 0);
    }
}

TEST(CompareExtremes, MinimumOfAndMaximumOf) {
    // Turns a pick into text. A non-block result is shown as its type name. A block result is
    // shown element by element, integers as digits and anything else as a type name, each followed
    // by a space.
    auto result = [](Value (*pick)(const Value&), const Value& series) {
        Value r = pick(series);
        if (r.type != TypeId::Block) return std::string(type_names[int(r.type)]);
        std::string shown;
        for (int64_t i = 0; i < value_length(r); i++) {
            const Value& e = value_at(r)[i];
            shown += (e.type == TypeId::Integer ? std::to_string(e.as.integer) : type_names[int(e.type)]);
            shown += ' ';
        }
        return shown;
    };
    // The lambdas capture nothing, so they convert to the function pointer that result takes.
    auto min_of = [](const Value& s) {
        Value out;
        return block_minimum(out, s);
    };
    auto max_of = [](const Value& s) {
        Value out;
        return block_maximum(out, s);
    };
    Value sevens = block({integer(3), integer(7), integer(7), integer(1)});
    // A result block holds the value and its 1-based position counted from the series head. With
    // the tie in 3 7 7 1, the earliest 7 is kept, at position 2 rather than 3.
    EXPECT_EQ(result(max_of, sevens), "7 2 ");
    EXPECT_EQ(result(min_of, sevens), "1 4 ");
    EXPECT_EQ(result(min_of, block({})), "");
    EXPECT_EQ(result(min_of, at(block({integer(5), integer(1), integer(9)}), 2)), "1 2 ");  // from the head
    // The string at position 2 does not order against integers, so it is passed over, and 0 at
    // position 3 is the minimum.
    EXPECT_EQ(result(min_of, block({integer(1), text("x"), integer(0)})), "0 3 ");
    // No later element orders above the first value, so the string at position 1 stays the
    // maximum.
    EXPECT_EQ(result(max_of, block({text("x"), integer(1)})), "string! 1 ");  // nothing beats the first
    EXPECT_EQ(result(max_of, text("abc")), "none!");
}

// A block that holds itself is equal to itself. Block b, whose only element is a, equals a
// strictly, because the element pair a and a shares one series.
TEST(CompareNesting, BlocksThatHoldThemselves) {
    Value a = block({});
    series_append_value(a.as.ser.series, a);  // a: [a]
    Value b = block({a});                     // b: [a]
    EXPECT_TRUE(values_equal(a, a, false));
    EXPECT_TRUE(values_equal(a, b, true));

    Value c = block({});
    series_append_value(c.as.ser.series, c);  // c: [c], never the same series as a
    // Comparing a with c goes from each block into its own element and never reaches a shared
    // series. The test expects this endless descent to end as a raised stack-overflow error rather
    // than a hang.
    Outcome endless = run([&] { values_equal(a, c, false); });
    EXPECT_TRUE(endless.raised);
    EXPECT_EQ(endless.id, "stack-overflow");
    EXPECT_EQ(compare_values(a, c), 0);  // blocks do not order, so nothing descends
}
