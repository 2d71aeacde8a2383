// Where a function made from a block is defined: its frame hangs under the
// context its body's words are bound to, but never under the frame of a
// function that is not running. Words left bound to such a frame by an
// earlier make (of the same block in a loop, or of a block that holds it)
// chained every new function under the one before: the chain kept them all
// alive, and lookups of free words walked all of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/context.h"
#include "core/series.h"
#include "eval/call.h"
#include "eval/native.h"
#include "text/molder.h"
#include "value_builders.h"

using namespace qv;
using builders::element;
using builders::loaded;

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

namespace {

// A spec of n words, each a prefix and its number.
std::string numbered_words(const char* prefix, int n) {
    std::string text;
    for (int i = 0; i < n; i++) text += std::string(" ") + prefix + std::to_string(i);
    return text;
}

}  // namespace

// The tables a spec fills: arguments by kind, refinements with the
// arguments after each, locals after /local (in any case); doc strings and
// type blocks are skipped, and each table stops at the most it takes.
TEST(ParseSpec, FillsEachTableInOrderUpToItsLimit) {
    FunctionRecord f{};
    parse_spec(&f, loaded("\"doc\" a [integer!] 'b :c /only /part n [integer!] 'm /LOCAL x y"));
    ASSERT_EQ(f.arg_count, 3);
    EXPECT_STREQ(f.args[0].name->text, "a");
    EXPECT_EQ(f.args[1].kind, ArgKind::Literal);
    EXPECT_EQ(f.args[2].kind, ArgKind::Raw);
    ASSERT_EQ(f.refinement_count, 2);
    EXPECT_STREQ(f.refinements[1].name->text, "part");
    EXPECT_EQ(f.refinements[0].arg_count, 0);
    EXPECT_EQ(f.refinements[1].first_arg, 0);
    EXPECT_EQ(f.refinements[1].arg_count, 2);
    EXPECT_EQ(f.refinement_args[1].kind, ArgKind::Literal);
    ASSERT_EQ(f.local_count, 2);
    EXPECT_STREQ(f.locals[1]->text, "y");
    EXPECT_EQ(f.slot_count, 3 + 2 + 2);

    FunctionRecord big{};
    std::string refinements;
    for (int r = 0; r < 70; r++) refinements += " /r" + std::to_string(r) + numbered_words("v", 5);
    parse_spec(&big, loaded((numbered_words("a", 300) + refinements + " /local" + numbered_words("l", 300)).c_str()));
    EXPECT_EQ(big.arg_count, max_args);
    EXPECT_EQ(big.refinement_count, max_refinements);
    EXPECT_EQ(big.refinement_arg_total, max_refinement_args);
    EXPECT_EQ(big.local_count, max_locals);
    EXPECT_STREQ(big.args[max_args - 1].name->text, "a254");
    EXPECT_EQ(big.refinements[51].first_arg, 255);
    EXPECT_EQ(big.refinements[51].arg_count, 1);  // the last that still fits
    EXPECT_EQ(big.refinements[52].arg_count, 0);
    EXPECT_STREQ(big.locals[max_locals - 1]->text, "l254");

    FunctionRecord empty{};
    parse_spec(&empty, loaded(""));
    EXPECT_EQ(empty.slot_count + empty.local_count, 0);
}

namespace {

bool same_tables(const FunctionRecord& a, const FunctionRecord& b) {
    if (a.arg_count != b.arg_count || a.refinement_count != b.refinement_count ||
        a.refinement_arg_total != b.refinement_arg_total || a.local_count != b.local_count || a.slot_count != b.slot_count)
        return false;
    for (int32_t i = 0; i < a.arg_count; i++)
        if (a.args[i].name != b.args[i].name || a.args[i].kind != b.args[i].kind) return false;
    for (int32_t r = 0; r < a.refinement_count; r++)
        if (a.refinements[r].name != b.refinements[r].name || a.refinements[r].arg_count != b.refinements[r].arg_count)
            return false;
    for (int32_t i = 0; i < a.refinement_arg_total; i++)
        if (a.refinement_args[i].name != b.refinement_args[i].name || a.refinement_args[i].kind != b.refinement_args[i].kind)
            return false;
    return true;
}

}  // namespace

// A native's table spec is read straight into its tables and becomes a
// block only when asked for: both must be what scanning the text gives.
// So must a text of other forms, which is scanned at once.
TEST(ParseSpec, TableSpecsReadAsTheirScannedBlocks) {
    std::vector<const char*> texts;
    for (int i = 0; i < native_table_size; i++) texts.push_back(native_table[i].spec);
    texts.push_back("value [integer!] /only \"doc\" :raw");
    texts.push_back("a  'b /c d-1 /local e");
    for (const char* text : texts) {
        FunctionRecord* read = native_record_new("print", text);
        FunctionRecord scanned{};
        parse_spec(&scanned, loaded(text ? text : ""));
        EXPECT_TRUE(same_tables(*read, scanned)) << text;
        Value molded_read, molded_scanned;
        mold_value(molded_read, function_spec(read), MoldMode::Mold);
        mold_value(molded_scanned, loaded(text ? text : ""), MoldMode::Mold);
        EXPECT_EQ(text_of(molded_read), text_of(molded_scanned)) << text;
    }
}
