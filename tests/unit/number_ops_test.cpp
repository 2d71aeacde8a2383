// The evaluator's in-place operators on two numbers must give what the
// operators' natives give: each case is worked out both ways.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/error.h"
#include "eval/call.h"
#include "eval/native.h"
#include "eval/number_ops.h"
#include "value_builders.h"

using namespace qv;
using builders::decimal;
using builders::integer;

namespace {

// Builds a two-argument native's record, marks it infix and stores the shortcut code derived from
// that record; divide below gets a code of 0 because it has no shortcut.
FunctionRecord* operator_record(const char* native) {
    FunctionRecord* f = native_record_new(native, "value1 value2");
    f->infix = true;
    f->number_op = number_op_code(f);
    return f;
}

// Types must match, then the payloads compare as raw 64-bit patterns, so -0.0 and 0.0 count as
// different decimals; any NaN matches any other NaN, since NaN bit patterns can differ.
bool same_result(const Value& x, const Value& y) {
    if (x.type != y.type) return false;
    if (x.type == TypeId::Decimal && std::isnan(x.as.decimal)) return std::isnan(y.as.decimal);
    return x.as.integer == y.as.integer;
}

// Pairs built from these extremes overflow int64 under add, subtract or multiply, and there the
// shortcut must either decline or agree with the native.
constexpr int64_t big = std::numeric_limits<int64_t>::max();
constexpr int64_t small = std::numeric_limits<int64_t>::min();
const double not_a_number = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

}  // namespace

TEST(NumberOps, AgreeWithTheNatives) {
    const char* natives[] = {"add", "subtract", "multiply", "remainder", "equal?", "not-equal?",
                             "lesser?", "greater?", "lesser-or-equal?", "greater-or-equal?"};
    const Value pairs[][2] = {
        {integer(7), integer(3)},     {integer(-7), integer(3)},  {integer(3), integer(3)},
        {integer(big), integer(1)},   {integer(small), integer(-1)}, {integer(small), integer(big)},
        {decimal(1.5), decimal(0.25)}, {decimal(-0.0), decimal(0.0)}, {decimal(not_a_number), decimal(1.0)},
        {decimal(not_a_number), decimal(not_a_number)}, {decimal(inf), decimal(-inf)}, {decimal(1e308), decimal(10.0)},
    };
    for (const char* native : natives) {
        FunctionRecord* op = operator_record(native);
        EXPECT_NE(op->number_op, 0) << native;
        for (const auto& pair : pairs) {
            Value args[2] = {pair[0], pair[1]};
            Value by_native, in_place;
            bool native_failed = false;
            // A RaisedError from the native is caught below and recorded, so the pair can still be
            // checked against the shortcut.
            try {
                ErrorCatcher catcher;
                call_function(by_native, op, args, 2);
            } catch (const RaisedError&) {
                native_failed = true;
            }
            // Only when the shortcut answers must the native have succeeded and given the same
            // result.
            if (!number_op(in_place, op->number_op, pair[0], pair[1])) continue;  // left to the native
            EXPECT_FALSE(native_failed) << native;
            EXPECT_TRUE(same_result(in_place, by_native))
                << native << " " << pair[0].as.integer << " " << pair[1].as.integer;
        }
    }
}

TEST(NumberOps, LeaveTheRestToTheNatives) {
    Value out;
    // an error the native raises
    EXPECT_FALSE(number_op(out, operator_record("remainder")->number_op, integer(1), integer(0)));
    // operands of two kinds
    EXPECT_FALSE(number_op(out, operator_record("add")->number_op, integer(1), decimal(1.0)));
    // an operator without a shortcut
    FunctionRecord* divide = operator_record("divide");
    // With a code of 0, number_op declines even for two integers.
    EXPECT_EQ(divide->number_op, 0);
    EXPECT_FALSE(number_op(out, divide->number_op, integer(6), integer(3)));
}

// The evaluator tells operators, and their shortcuts, from a native's value
// alone: the value must say what its record says.
TEST(NumberOps, ANativesValueCarriesItsOperatorBits) {
    Value v;
    for (const char* native : {"add", "lesser?", "divide"}) {
        FunctionRecord* op = operator_record(native);
        // set_native writes the record's infix mark and shortcut code into v.flags, and the masked
        // flags must equal the record's code.
        set_native(v, op);
        EXPECT_TRUE(is_infix_native(v)) << native;
        EXPECT_EQ(v.flags & number_op_bits, op->number_op) << native;
        // Clearing infix on the record and setting the same v again must clear the mark, so no
        // flag from the previous call survives.
        op->infix = false;
        EXPECT_FALSE(is_infix_native(set_native(v, op))) << native;
    }
    EXPECT_FALSE(is_infix_native(set_native(v, nullptr)));
    // Payload bits that mimic the infix flag and the Native type id do not make an integer an
    // infix native.
    EXPECT_FALSE(is_infix_native(integer(int64_t(infix_native) << 8 | int64_t(TypeId::Native))));
}
