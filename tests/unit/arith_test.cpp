/*
 * Tests `arith_op`, which picks a result by the types of its two operands for add, subtract,
 * multiply, divide, remainder and power. It also tests the rounding helpers, negate and absolute,
 * and the native wrappers. The result and error tables check each decided pair of operand types
 * with a byte-for-byte compare of the result cell. The error table also requires that a raised
 * error leaves the result cell unchanged. Integer wrapping is checked against 128-bit arithmetic.
 * A hostile sweep feeds every operation the cross product of bare and extreme values, and accepts
 * only a known error or a result with a valid type id.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/calendar.h"
#include "core/compare.h"
#include "core/context.h"
#include "core/error.h"
#include "core/alloc.h"
#include "core/series.h"
#include "natives/arith.h"
#include "value_builders.h"

using namespace qv;
using namespace qv::builders;

namespace {

using Op = ArithOp;


// Enough of a value to tell two results apart in a failure message.
std::string show(const Value& v) {
    // Type ids past the name table show as "?", which matters for the bare cells of the hostile
    // sweep.
    std::string s = size_t(v.type) < type_name_count ? type_names[size_t(v.type)] : "?";
    auto num = [](int64_t n) { return std::to_string(n); };
    switch (v.type) {
        case TypeId::Integer: return s + " " + num(v.as.integer);
        case TypeId::Decimal: return s + " " + std::to_string(v.as.decimal);
        case TypeId::Char: return s + " " + num(v.as.chr);
        case TypeId::Pair: return s + " " + num(v.as.pair.x) + "x" + num(v.as.pair.y);
        case TypeId::Time: return s + " " + num(v.as.time.secs) + "s " + num(v.as.time.nanos) + "ns";
        case TypeId::Money: return s + " " + num(v.as.money);
        case TypeId::Date:
            // A date shows its raw day count, seconds and zone, plus the cell's flags, because
            // `same_cell` compares the flags too.
            return s + " day " + num(v.as.date.day) + " secs " + num(v.as.date.secs) + " zone " +
                   num(v.as.date.zone) + " flags " + num(v.flags);
        case TypeId::Tuple: {
            // Only the first four bytes are printed, whatever the length. Two tuples that differ
            // past the fourth byte therefore look alike in a failure message.
            s += " len " + num(v.tuple_len) + ":";
            for (int i = 0; i < 4; i++) s += " " + num(v.as.tuple[i]);
            return s;
        }
        default: return s;
    }
}

// Compares the whole cell byte for byte, so a result must match in type, flags and every payload
// byte, not only in value. For example, decimal(0.0) and decimal(-0.0) differ here although they
// compare equal as doubles.
bool same_cell(const Value& a, const Value& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct Raised {
    bool raised;
    std::string id, arg1, arg2;
};

// Runs `arith_op` with an `ErrorCatcher` in scope and turns a `RaisedError` into a `Raised`
// record. `out` is passed by reference so callers can check afterwards whether a failing operation
// touched it.
Raised attempt(Value& out, const Value& a, const Value& b, Op op) {
    ErrorCatcher catcher;
    try {
        arith_op(out, a, b, op);
    } catch (const RaisedError&) {
        // The error globals are copied as strings, with null mapped to "". Rows that expect no
        // arguments, such as divide-by-zero, then compare against empty strings.
        return {true, error_id ? error_id : "", error_arg1 ? error_arg1 : "", error_arg2 ? error_arg2 : ""};
    }
    return {false, "", "", ""};
}

constexpr Op all_ops[] = {Op::Add, Op::Subtract, Op::Multiply, Op::Divide, Op::Remainder, Op::Power};

}  // namespace

// One or more rows for every pair of operand types that has a result.
TEST(ArithResults, EveryDecidedTypePair) {
    // Nanoseconds per second, the unit of `time_of`'s second argument. For example, time_of(10,
    // nano / 2) is ten and a half seconds, and twice that gives time_of(21).
    const int64_t nano = 1000000000;
    // Each row holds an operand pair, an operation and the exact cell expected. Integer division
    // stays integer only when exact: 8/2 gives 4, but 7/2 gives 3.5. A remainder takes the
    // dividend's sign, so -7 rem 2 is -1. Decimals meeting tuples, pairs or times are rounded: 1.5
    // times 3 is 4.5, stored as 5, and tuple bytes clamp at 255. A tuple times a decimal, by
    // contrast, truncates the factor to 1 and so stays unchanged.
    struct Case {
        const char* what;
        // Operands in the order they are passed to `arith_op`. Order decides some rows: date plus
        // integer works, while integer minus date fails.
        Value a, b;
        // A time added to a date carries across days, so 23:00 on the last day of 2000 plus two
        // hours is 01:00 on the next day. The time's nanoseconds are dropped. A date minus a date
        // counts whole days, and the zone argument passes through unchanged.
        Op op;
        // money(10000) plus integer 1 gives money(20000), so one unit of a number is 10000 money
        // units. Subtracting 0.000075 is 0.75 of a money unit, which rounds to 1 and leaves 9999.
        // A time divided by 3 floors in nanoseconds: 1s / 3 gives 333333333ns.
        Value want;
    } cases[] = {
        {"integer sum", integer(3), integer(4), Op::Add, integer(7)},
        {"integer difference", integer(7), integer(10), Op::Subtract, integer(-3)},
        {"integer product", integer(6), integer(-7), Op::Multiply, integer(-42)},
        {"exact quotient stays integer", integer(8), integer(2), Op::Divide, integer(4)},
        {"inexact quotient is decimal", integer(7), integer(2), Op::Divide, decimal(3.5)},
        {"remainder follows dividend", integer(-7), integer(2), Op::Remainder, integer(-1)},
        {"integer power is decimal", integer(2), integer(3), Op::Power, decimal(8.0)},
        {"sum wraps", integer(INT64_MAX), integer(1), Op::Add, integer(INT64_MIN)},
        {"minimum over -1 wraps", integer(INT64_MIN), integer(-1), Op::Divide, integer(INT64_MIN)},
        {"minimum remainder -1", integer(INT64_MIN), integer(-1), Op::Remainder, integer(0)},
        {"integer plus decimal", integer(1), decimal(0.5), Op::Add, decimal(1.5)},
        {"decimal minus integer", decimal(1.5), integer(1), Op::Subtract, decimal(0.5)},
        {"decimal product", decimal(1.5), decimal(2), Op::Multiply, decimal(3.0)},
        {"decimal quotient", decimal(3), integer(2), Op::Divide, decimal(1.5)},
        {"decimal remainder", decimal(7.5), integer(2), Op::Remainder, decimal(1.5)},
        {"decimal power", decimal(4), decimal(0.5), Op::Power, decimal(2.0)},
        {"number times tuple", integer(2), tuple({1, 2, 3}), Op::Multiply, tuple({2, 4, 6})},
        {"decimal times tuple rounds and clamps", decimal(1.5), tuple({100, 200, 3}), Op::Multiply,
         tuple({150, 255, 5})},
        {"negative factor wraps", integer(-1), tuple({1, 2, 3}), Op::Multiply, tuple({255, 254, 253})},
        {"tuple plus number", tuple({1, 2, 3}), integer(1), Op::Add, tuple({2, 3, 4})},
        {"tuple sum clamps", tuple({250, 0, 0}), integer(10), Op::Add, tuple({255, 10, 10})},
        {"tuple difference clamps", tuple({10, 20, 30}), integer(15), Op::Subtract, tuple({0, 5, 15})},
        {"tuple times truncated decimal", tuple({1, 2, 3}), decimal(1.5), Op::Multiply, tuple({1, 2, 3})},
        {"tuple over zero", tuple({10, 20, 30}), integer(0), Op::Divide, tuple({0, 0, 0})},
        {"tuple quotient floors", tuple({10, 20, 30}), integer(4), Op::Divide, tuple({2, 5, 7})},
        {"tuple remainder", tuple({10, 20, 30}), integer(4), Op::Remainder, tuple({2, 0, 2})},
        {"tuple power unchanged", tuple({1, 2, 3}), integer(5), Op::Power, tuple({1, 2, 3})},
        {"four-part tuple keeps its fourth", tuple({10, 20, 30, 40}), integer(1), Op::Add, tuple({11, 21, 31, 41})},
        {"tuple sum wraps", tuple({200, 0, 0}), tuple({100, 0, 0}), Op::Add, tuple({44, 0, 0})},
        {"tuple difference wraps", tuple({1, 2, 3}), tuple({2, 2, 2}), Op::Subtract, tuple({255, 0, 1})},
        {"tuple product clamps", tuple({20, 20, 20}), tuple({20, 1, 0}), Op::Multiply, tuple({255, 20, 0})},
        {"tuple quotient", tuple({10, 20, 30}), tuple({3, 0, 7}), Op::Divide, tuple({3, 0, 4})},
        {"tuple remainder", tuple({10, 20, 30}), tuple({3, 0, 7}), Op::Remainder, tuple({1, 0, 2})},
        {"tuple power is zero", tuple({10, 20, 30}), tuple({1, 1, 1}), Op::Power, tuple({0, 0, 0})},
        {"longer tuple decides length", tuple({1, 2, 3}), tuple({1, 1, 1, 1}), Op::Add, tuple({2, 3, 4, 1})},
        {"number plus pair", integer(1), pair(10, 20), Op::Add, pair(11, 21)},
        {"number times pair", integer(2), pair(10, 20), Op::Multiply, pair(20, 40)},
        {"pair plus rounded decimal", pair(10, 20), decimal(1.5), Op::Add, pair(12, 22)},
        {"pair minus number", pair(10, 20), integer(1), Op::Subtract, pair(9, 19)},
        {"pair times decimal", pair(10, 20), decimal(1.5), Op::Multiply, pair(15, 30)},
        {"pair over number", pair(10, 20), integer(3), Op::Divide, pair(3, 6)},
        {"pair over zero", pair(10, 20), integer(0), Op::Divide, pair(INT64_MIN, INT64_MIN)},
        {"pair sum", pair(1, 2), pair(3, 4), Op::Add, pair(4, 6)},
        {"pair difference", pair(1, 2), pair(3, 4), Op::Subtract, pair(-2, -2)},
        {"pair product wraps", pair(INT64_MAX, 2), pair(2, 3), Op::Multiply, pair(-2, 6)},
        {"pair quotient", pair(10, 20), pair(3, 4), Op::Divide, pair(3, 5)},
        {"number plus time", integer(1), time_of(10), Op::Add, time_of(11)},
        {"number times time", integer(2), time_of(10, nano / 2), Op::Multiply, time_of(21)},
        {"time plus number", time_of(10), integer(1), Op::Add, time_of(11)},
        {"time plus rounded decimal keeps nanos", time_of(10, nano / 2), decimal(1.5), Op::Add, time_of(12, nano / 2)},
        {"time times decimal", time_of(10), decimal(1.5), Op::Multiply, time_of(15)},
        {"time over number", time_of(3600), integer(2), Op::Divide, time_of(1800)},
        {"time quotient floors in nanoseconds", time_of(1), integer(3), Op::Divide, time_of(0, 333333333)},
        {"negative product truncates both parts", time_of(-1), decimal(0.5), Op::Multiply, time_of(0, -nano / 2)},
        {"time over time", time_of(3600), time_of(1800), Op::Divide, integer(2)},
        {"time sum carries nanoseconds", time_of(0, 600000000), time_of(0, 600000000), Op::Add,
         time_of(1, 200000000)},
        {"time difference borrows", time_of(1), time_of(0, nano / 2), Op::Subtract, time_of(0, nano / 2)},
        {"time plus date", time_of(2 * 3600), date(2000, 12, 31, 23 * 3600), Op::Add, date(2001, 1, 1, 3600)},
        {"integer plus date", integer(1), date(2000, 1, 1), Op::Add, date(2000, 1, 2)},
        {"date plus integer", date(2000, 1, 1, 60, 330), integer(31), Op::Add, date(2000, 2, 1, 60, 330)},
        {"date minus integer", date(2000, 3, 1), integer(1), Op::Subtract, date(2000, 2, 29)},
        {"date plus time crosses midnight", date(2000, 12, 31, 23 * 3600), time_of(2 * 3600), Op::Add,
         date(2001, 1, 1, 3600)},
        {"date minus time crosses back", date(2000, 1, 2, 1800, -480), time_of(3600), Op::Subtract,
         date(2000, 1, 1, 23 * 3600 + 1800, -480)},
        {"date ignores time nanoseconds", date(2000, 1, 1, 0), time_of(1, 999999999), Op::Add, date(2000, 1, 1, 1)},
        {"date difference in days", date(2000, 1, 2), date(2000, 1, 1, 3600, 60), Op::Subtract, integer(1)},
        {"number plus money", integer(1), money(10000), Op::Add, money(20000)},
        {"number minus money", decimal(1.5), money(10000), Op::Subtract, money(5000)},
        {"number times money", integer(2), money(15000), Op::Multiply, money(30000)},
        {"money plus number", money(10000), integer(1), Op::Add, money(20000)},
        {"money minus rounded units", money(10000), decimal(0.000075), Op::Subtract, money(9999)},
        {"money times decimal", money(10000), decimal(1.5), Op::Multiply, money(15000)},
        {"money over number rounds", money(10000), integer(3), Op::Divide, money(3333)},
        {"money sum", money(10000), money(20000), Op::Add, money(30000)},
        {"money difference", money(10000), money(30000), Op::Subtract, money(-20000)},
        {"money over money is decimal", money(10000), money(40000), Op::Divide, decimal(0.25)},
        {"char plus integer", chr('a'), integer(1), Op::Add, chr('b')},
        {"char plus low byte only", chr('a'), integer(257), Op::Add, chr('b')},
        {"char minus wraps", chr(0), integer(1), Op::Subtract, chr(255)},
    };
    // `ASSERT_FALSE` returns from the whole test, so an unexpected error stops the table at that
    // row and the later rows go unchecked.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Value out;
        Raised r = attempt(out, c.a, c.b, c.op);
        ASSERT_FALSE(r.raised) << r.id << " " << r.arg1 << " " << r.arg2;
        EXPECT_TRUE(same_cell(out, c.want)) << show(out) << " wanted " << show(c.want);
    }
}

// A decimal remainder by zero gives NaN instead of an error. Integer remainder by zero and decimal
// division by zero, by contrast, raise divide-by-zero in the error table.
TEST(ArithResults, DecimalRemainderByZeroIsNaN) {
    Value out;
    arith_op(out, integer(1), decimal(0.0), Op::Remainder);
    ASSERT_EQ(out.type, TypeId::Decimal);
    EXPECT_TRUE(std::isnan(out.as.decimal));
    arith_op(out, decimal(1.0), decimal(NAN), Op::Divide);  // a NaN divisor divides
    EXPECT_TRUE(std::isnan(out.as.decimal));
}

// `out` may be the same cell as an operand. Both operands must be read before the result is
// written, so 41 + 41 gives 82 and 3 times the pair 1x2 gives 3x6.
TEST(ArithResults, ResultMayOverwriteAnOperand) {
    Value counter = integer(41);
    arith_op(counter, counter, counter, Op::Add);
    EXPECT_EQ(counter.as.integer, 82);
    Value p = pair(1, 2);
    arith_op(p, integer(3), p, Op::Multiply);
    EXPECT_TRUE(same_cell(p, pair(3, 6)));
}

// Each row names the expected error id and its two arguments. `arg1` is the operation's name and
// `arg2` a datatype name. The rows fix which operand is named, and it is not always the same side.
// Integer plus string and string plus integer both name string!, while date times integer names
// integer!.
TEST(ArithErrors, EveryFailingTypePair) {
    struct Case {
        const char* what;
        Value a, b;
        Op op;
        const char *id, *arg1, *arg2;
    } cases[] = {
        {"integer over zero", integer(1), integer(0), Op::Divide, "divide-by-zero", "", ""},
        {"integer remainder zero", integer(1), integer(0), Op::Remainder, "divide-by-zero", "", ""},
        {"decimal over zero", decimal(1), integer(0), Op::Divide, "divide-by-zero", "", ""},
        {"integer over zero decimal", integer(1), decimal(-0.0), Op::Divide, "divide-by-zero", "", ""},
        {"pair over zero component", pair(10, 20), pair(0, 5), Op::Divide, "divide-by-zero", "", ""},
        {"time over zero", time_of(60), integer(0), Op::Divide, "divide-by-zero", "", ""},
        {"time over zero time", time_of(60), time_of(0), Op::Divide, "divide-by-zero", "", ""},
        {"money over zero", money(1), decimal(0.0), Op::Divide, "divide-by-zero", "", ""},
        {"money over zero money", money(1), money(0), Op::Divide, "divide-by-zero", "", ""},
        {"integer plus string", integer(1), text("a"), Op::Add, "cannot-use", "add", "string!"},
        {"string plus integer", text("a"), integer(1), Op::Add, "cannot-use", "add", "string!"},
        {"integer plus char", integer(1), chr('a'), Op::Add, "cannot-use", "add", "char!"},
        {"char times integer", chr('a'), integer(2), Op::Multiply, "cannot-use", "multiply", "char!"},
        {"char plus char", chr('a'), chr('b'), Op::Add, "cannot-use", "add", "char!"},
        {"date times integer", date(2000, 1, 1), integer(2), Op::Multiply, "cannot-use", "multiply", "integer!"},
        {"date plus decimal", date(2000, 1, 1), decimal(1), Op::Add, "cannot-use", "add", "decimal!"},
        {"decimal plus date", decimal(1), date(2000, 1, 1), Op::Add, "cannot-use", "add", "date!"},
        {"integer minus date", integer(1), date(2000, 1, 1), Op::Subtract, "cannot-use", "subtract", "date!"},
        {"integer minus time", integer(1), time_of(10), Op::Subtract, "cannot-use", "subtract", "time!"},
        {"date without time plus time", date(2000, 1, 1), time_of(3600), Op::Add, "cannot-use", "add", "date!"},
        {"time plus date without time", time_of(3600), date(2000, 1, 1), Op::Add, "cannot-use", "add", "date!"},
        {"date times time", date(2000, 1, 1, 0), time_of(3600), Op::Multiply, "cannot-use", "multiply", "time!"},
        {"date plus date", date(2000, 1, 1), date(2000, 1, 1), Op::Add, "cannot-use", "add", "date!"},
        {"time minus date", time_of(1), date(2000, 1, 1, 0), Op::Subtract, "cannot-use", "subtract", "date!"},
        {"integer over money", integer(1), money(10000), Op::Divide, "cannot-use", "divide", "money!"},
        {"money times money", money(1), money(1), Op::Multiply, "cannot-use", "multiply", "money!"},
        {"money remainder", money(1), integer(1), Op::Remainder, "cannot-use", "remainder", "integer!"},
        {"time times time", time_of(1), time_of(1), Op::Multiply, "cannot-use", "multiply", "time!"},
        {"time remainder", time_of(1), integer(1), Op::Remainder, "cannot-use", "remainder", "integer!"},
        {"pair remainder", pair(1, 2), integer(1), Op::Remainder, "cannot-use", "remainder", "pair!"},
        {"pair power pair", pair(1, 2), pair(1, 2), Op::Power, "cannot-use", "power", "pair!"},
        {"integer minus pair", integer(1), pair(1, 2), Op::Subtract, "cannot-use", "subtract", "pair!"},
        {"integer plus tuple", integer(1), tuple({1, 2, 3}), Op::Add, "cannot-use", "add", "tuple!"},
        {"tuple plus pair", tuple({1, 2, 3}), pair(1, 2), Op::Add, "cannot-use", "add", "tuple!"},
        {"logic plus integer", logic_value(true), integer(1), Op::Add, "cannot-use", "add", "logic!"},
        {"none plus none", none_value(), none_value(), Op::Add, "cannot-use", "add", "none!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A marker result that each failing operation must leave byte-for-byte unchanged.
        Value out = integer(12345);
        Raised r = attempt(out, c.a, c.b, c.op);
        // `ASSERT_TRUE` stops the test at the first row that returned a value, and shows the value
        // it produced.
        ASSERT_TRUE(r.raised) << show(out);
        EXPECT_EQ(r.id, c.id);
        EXPECT_EQ(r.arg1, c.arg1);
        EXPECT_EQ(r.arg2, c.arg2);
        EXPECT_TRUE(same_cell(out, integer(12345))) << "the result was touched: " << show(out);
    }
}

// A datatype! operand is named by the type of the value itself, datatype!, and not by the type it
// stands for, integer!.
TEST(ArithErrors, DatatypeOperandIsNamedByItsOwnType) {
    Value type;
    set_datatype(type, TypeId::Integer);
    Value out;
    Raised r = attempt(out, integer(1), type, Op::Add);
    EXPECT_EQ(r.arg2, "datatype!");
}

// The integers wrap exactly as unsigned 64-bit words do; 128-bit arithmetic
// cut to 64 bits is the oracle.
TEST(ArithWrapping, SumsDifferencesProductsAgainstWideArithmetic) {
    const int64_t edges[] = {0, 1, -1, 2, INT64_MAX, INT64_MIN, INT64_MAX - 1, INT64_MIN + 1,
                             int64_t(1) << 32, -(int64_t(1) << 31), 3037000500, 0x5DEECE66D, -7777777777777,
                             7, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
    // Keeps the low 64 bits of the wide result as a two's complement integer. INT64_MAX + 1 is
    // 2^63 in 128 bits and cuts to INT64_MIN, as the result table's sum-wraps row expects.
    auto cut = [](__int128 v) { return int64_t(uint64_t(static_cast<unsigned __int128>(v))); };
    for (int64_t x : edges)
        for (int64_t y : edges) {
            SCOPED_TRACE(std::to_string(x) + " " + std::to_string(y));
            Value out;
            arith_op(out, integer(x), integer(y), Op::Add);
            EXPECT_EQ(out.as.integer, cut(__int128(x) + y));
            arith_op(out, integer(x), integer(y), Op::Subtract);
            EXPECT_EQ(out.as.integer, cut(__int128(x) - y));
            arith_op(out, integer(x), integer(y), Op::Multiply);
            EXPECT_EQ(out.as.integer, cut(__int128(x) * y));
            // Zero divisors raise divide-by-zero, which the error table covers, so they are
            // skipped here.
            if (y == 0) continue;
            arith_op(out, integer(x), integer(y), Op::Divide);
            __int128 q = __int128(x) / y;
            // An exact quotient must stay integer and wrap: INT64_MIN over -1 is 2^63 in 128 bits
            // and cuts to INT64_MIN. An inexact quotient must equal, bit for bit, the quotient of
            // the two operands first converted to double.
            if (__int128(x) % y == 0) {
                ASSERT_EQ(out.type, TypeId::Integer);
                EXPECT_EQ(out.as.integer, cut(q));
            } else {
                ASSERT_EQ(out.type, TypeId::Decimal);
                EXPECT_EQ(out.as.decimal, double(x) / double(y));
            }
            arith_op(out, integer(x), integer(y), Op::Remainder);
            // The 128-bit remainder truncates toward zero, so its sign follows the dividend, and
            // INT64_MIN rem -1 gives 0 without overflow.
            EXPECT_EQ(out.as.integer, cut(__int128(x) % y));
        }
}

// `round_to_int64` rounds halves away from zero (2.5 to 3, -0.5 to -1), and `trunc_to_int64` drops
// the fraction. Both give INT64_MIN for NaN, for infinities and for values too large in size,
// including 2^63 itself. 9223372036854774784, the largest double below 2^63, converts exactly.
TEST(ArithConversions, RoundAndTruncate) {
    struct Case {
        double x;
        int64_t rounded, truncated;
    } cases[] = {
        {2.5, 3, 2},
        {-2.5, -3, -2},
        {2.4999999999999996, 2, 2},
        {-0.5, -1, 0},
        {1e300, INT64_MIN, INT64_MIN},
        {-1e300, INT64_MIN, INT64_MIN},
        {NAN, INT64_MIN, INT64_MIN},
        {INFINITY, INT64_MIN, INT64_MIN},
        {9223372036854775808.0, INT64_MIN, INT64_MIN},  // 2^63 is just out of range
        {9223372036854774784.0, 9223372036854774784, 9223372036854774784},
        {-9223372036854775808.0, INT64_MIN, INT64_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(round_to_int64(c.x), c.rounded);
        EXPECT_EQ(trunc_to_int64(c.x), c.truncated);
    }
}

// The rows fix what negate does: it wraps INT64_MIN onto itself, turns -0.0 into +0.0, negates
// both parts of a time, and leaves strings and chars as they are. In these rows absolute changes
// only integers and decimals, and gives back the pair, time and money unchanged.
TEST(ArithUnary, NegateAndAbsolute) {
    Value s = text("abc");
    struct Case {
        const char* what;
        Value v, negated, absolute;
    } cases[] = {
        {"integer", integer(-5), integer(5), integer(5)},
        {"minimum integer stays", integer(INT64_MIN), integer(INT64_MIN), integer(INT64_MIN)},
        {"decimal", decimal(2.5), decimal(-2.5), decimal(2.5)},
        {"negative zero", decimal(-0.0), decimal(0.0), decimal(0.0)},
        {"pair", pair(-2, 3), pair(2, -3), pair(-2, 3)},
        {"time", time_of(-3, 500), time_of(3, -500), time_of(-3, 500)},
        {"money", money(-100), money(100), money(-100)},
        {"string unchanged", s, s, s},
        {"char unchanged", chr('a'), chr('a'), chr('a')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The argument is copied into a mutable cell because the natives take a non-const Value
        // pointer. Both natives are then called on that same copy.
        Value arg = c.v, out;
        native_negate(out, &arg, 1);
        EXPECT_TRUE(same_cell(out, c.negated)) << show(out);
        native_absolute(out, &arg, 1);
        EXPECT_TRUE(same_cell(out, c.absolute)) << show(out);
    }
}

// Each arithmetic native must give exactly the cell that `arith_op` gives for the same two
// arguments, here 7 and 2.
TEST(ArithNatives, EachWrapsItsOperator) {
    using Native = void (*)(Value&, Value*, int);
    struct Case {
        Native fn;
        Op op;
    } cases[] = {
        {native_add, Op::Add},           {native_subtract, Op::Subtract},   {native_multiply, Op::Multiply},
        {native_divide, Op::Divide},     {native_remainder, Op::Remainder}, {native_power, Op::Power},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(arith_op_name(c.op));
        Value args[2] = {integer(7), integer(2)};
        Value got, want;
        c.fn(got, args, 2);
        arith_op(want, args[0], args[1], c.op);
        EXPECT_TRUE(same_cell(got, want)) << show(got);
        // An unset operand, as a missing argument would be, is refused by `arith_op`, with unset!
        // as the named type.
        Raised missing = attempt(got, integer(1), unset_value(), c.op);
        EXPECT_EQ(missing.arg2, "unset!");
    }
    Value got;
    ErrorCatcher catcher;
    // With no arguments at all, `native_add` raises and names unset!. The catcher declared above
    // stays in scope while `error_arg2` is read.
    EXPECT_THROW(native_add(got, nullptr, 0), RaisedError);  // no argument is read
    EXPECT_STREQ(error_arg2, "unset!");
}

// -- Every native of these groups against one sample of every datatype (and a
// bare cell of every type id) in every slot: a result or a language error,
// never a crash, and an untouched result cell on error.

namespace {

// The collector scans only traced containers.
using Samples = std::vector<Value, TracedAllocator<Value>>;

// Builds the hostile operands. It starts with a zero-filled cell of every type id, whose series,
// record or name pointers are null. Then come the numeric extremes and out-of-range series
// indexes. Then a block holding itself, the listed text-like and word types, and dates, times and
// money at their limits.
Samples hostile_samples() {
    Samples samples;
    for (int id = 0; id < type_id_count; id++) {  // bare cells: null series, records, names
        Value bare{};
        bare.type = TypeId(id);
        samples.push_back(bare);
    }
    Value v;
    samples.push_back(logic_value(true));
    samples.push_back(integer(INT64_MIN));
    samples.push_back(integer(-1));
    samples.push_back(integer(INT64_MAX));
    samples.push_back(decimal(NAN));
    samples.push_back(decimal(-INFINITY));
    samples.push_back(decimal(1e308));
    samples.push_back(chr(255));
    Value wide = tuple({255, 255, 255, 255, 255, 255, 255, 255, 255, 255});
    samples.push_back(wide);
    wide.tuple_len = 200;  // a length no constructor makes
    samples.push_back(wide);
    samples.push_back(pair(INT64_MIN, -1));
    samples.push_back(text("abc"));
    Value far = text("abc");
    // Indexes far past the end and below the start of a three-character string.
    far.as.ser.index = INT64_MAX;
    samples.push_back(far);
    far.as.ser.index = -5;
    samples.push_back(far);
    Value self;
    make_block(self);
    // A block that holds itself, so any walk into its values meets the same block again.
    series_append_value(self.as.ser.series, self);
    samples.push_back(self);
    for (TypeId t : {TypeId::Binary, TypeId::File, TypeId::Url, TypeId::Email, TypeId::Issue, TypeId::Tag})
        samples.push_back(text("x", t));
    for (TypeId t : {TypeId::Word, TypeId::SetWord, TypeId::GetWord, TypeId::LitWord, TypeId::Refinement})
        samples.push_back(set_word(v, t, "Name"));
    samples.push_back(set_object(v, context_new()));
    samples.push_back(set_datatype(v, TypeId::Port));
    samples.push_back(time_of(INT64_MIN, -999999999));
    samples.push_back(time_of(INT64_MAX, 999999999));
    Value extreme_date;
    set_date(extreme_date, INT64_MAX, true, INT64_MAX, 999999999, INT32_MIN);
    samples.push_back(extreme_date);
    set_date(extreme_date, INT64_MIN, false, 0, 0, 0);
    samples.push_back(extreme_date);
    samples.push_back(money(INT64_MIN));
    samples.push_back(make_image(v, 0, -5));
    samples.push_back(make_bitset(v));
    return samples;
}

// Only these three error ids count as a proper refusal; any other id fails the sweep.
bool known_error() {
    std::string id = error_id ? error_id : "";
    return id == "cannot-use" || id == "divide-by-zero" || id == "stack-overflow";
}

}  // namespace

// Every ordered pair of samples meets all six operations. A raise must carry a known id and leave
// the marker in `out` untouched. A result must have a type id in range.
TEST(ArithHostile, EveryOperationOnEveryPairOfDatatypes) {
    Samples samples = hostile_samples();
    const Value marker = integer(-424242);
    for (const Value& a : samples)
        for (const Value& b : samples) {
            SCOPED_TRACE(show(a) + " / " + show(b));
            for (Op op : all_ops) {
                Value out = marker;
                Raised r = attempt(out, a, b, op);
                if (r.raised) {
                    EXPECT_TRUE(known_error()) << r.id;
                    EXPECT_TRUE(same_cell(out, marker));
                } else {
                    EXPECT_LT(int(out.type), type_id_count);
                }
            }
            // Equality is symmetric and ordering antisymmetric for every pair.
            ErrorCatcher catcher;
            // The comparison checks for a pair share one catcher. The only error they may raise is
            // stack-overflow, and a raise skips the remaining checks of that pair.
            try {
                EXPECT_EQ(values_equal(a, b, false), values_equal(b, a, false));
                EXPECT_EQ(values_equal(a, b, true), values_equal(b, a, true));
                // Ordering must be antisymmetric: comparing a with b must give the negation of
                // comparing b with a, so an equal pair gives 0 both ways.
                EXPECT_EQ(compare_values(a, b), -compare_values(b, a));
                Value args[2] = {a, b}, out;
                // The results of minimum, maximum and same? are not checked; these calls need only
                // return or raise.
                native_minimum(out, args, 2);
                native_maximum(out, args, 2);
                native_same_q(out, args, 2);
            } catch (const RaisedError&) {
                EXPECT_STREQ(error_id, "stack-overflow");
            }
        }
}

// Each sample is taken by copy, so a native that changes its argument leaves the sample list
// intact. Negate and absolute must keep the sample's type. Minimum-of and maximum-of of a single
// value must give a block or none.
TEST(ArithHostile, UnaryAndListNativesOnEveryDatatype) {
    for (Value v : hostile_samples()) {
        SCOPED_TRACE(show(v));
        Value out;
        native_negate(out, &v, 1);
        EXPECT_EQ(out.type, v.type);
        native_absolute(out, &v, 1);
        EXPECT_EQ(out.type, v.type);
        native_minimum_of(out, &v, 1);
        EXPECT_TRUE(out.type == TypeId::Block || out.type == TypeId::None);
        native_maximum_of(out, &v, 1);
        EXPECT_TRUE(out.type == TypeId::Block || out.type == TypeId::None);
    }
}
