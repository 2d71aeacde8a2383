// Where a function made from a block is defined: its frame hangs under the
// context its body's words are bound to, but never under the frame of a
// function that is not running. Words left bound to such a frame by an
// earlier make (of the same block in a loop, or of a block that holds it)
// chained every new function under the one before: the chain kept them all
// alive, and lookups of free words walked all of it.
#include <gtest/gtest.h>

#include "core/context.h"
#include "core/series.h"
#include "eval/call.h"
#include "text/scanner.h"

using namespace qv;

namespace {

Value loaded(const char* text) {
    Value block;
    return load_text(block, text, nullptr);
}

Value element(const Value& block, int64_t i) { return series_values(block.as.ser.series)[i]; }

}  // namespace

TEST(MakeFunction, ABlockMadeAgainDoesNotHangUnderItsLastFrame) {
    Value spec = loaded("x");
    Value body = loaded("x + y");
    for (int round = 0; round < 3; round++) {
        FunctionRecord* f = make_function(spec, body);
        EXPECT_EQ(f->frame->parent, current_context) << "round " << round;
    }
}

TEST(MakeFunction, ABlockHoldingAnotherMadeAgainDoesNotHangUnderItsLastFrame) {
    Value inner = loaded("x");
    for (int round = 0; round < 3; round++) {
        Value body = loaded("do");
        series_append_value(body.as.ser.series, inner);  // a new body around the same block
        FunctionRecord* f = make_function(loaded("x"), body);
        EXPECT_EQ(f->frame->parent, current_context) << "round " << round;
    }
}

TEST(MakeFunction, AFunctionMadeWhileAnotherRunsIsDefinedInItsFrame) {
    Value outer_body = loaded("a [b + a]");
    FunctionRecord* outer = make_function(loaded("a"), outer_body);
    CallScope call(outer);
    for (int round = 0; round < 3; round++) {
        FunctionRecord* inner = make_function(loaded("b"), element(outer_body, 1));
        EXPECT_EQ(inner->frame->parent, outer->frame) << "round " << round;
    }
}
