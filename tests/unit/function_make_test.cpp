// Where a function made from a block is defined: its frame hangs under the
// context its body's words are bound to, but never under the frame of a
// function made from the same block before (that chain kept every such
// function alive, and lookups of free words walked all of it).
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

}  // namespace

TEST(MakeFunction, ABlockMadeAgainDoesNotHangUnderItsLastFrame) {
    Value spec = loaded("x");
    Value body = loaded("x + y");
    for (int round = 0; round < 3; round++) {
        FunctionRecord* f = make_function(spec, body);
        EXPECT_EQ(f->frame->parent, current_context) << "round " << round;
    }
}

TEST(MakeFunction, AnInnerBodyStaysUnderTheFunctionItIsWrittenIn) {
    Value outer_body = loaded("a [b + a]");
    FunctionRecord* outer = make_function(loaded("a"), outer_body);
    Value inner_body = series_values(outer_body.as.ser.series)[1];
    for (int round = 0; round < 3; round++) {
        FunctionRecord* inner = make_function(loaded("b"), inner_body);
        EXPECT_EQ(inner->frame->parent, outer->frame) << "round " << round;
    }
}
