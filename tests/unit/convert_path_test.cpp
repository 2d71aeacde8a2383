// Paths made from text: which segments become integers and which words.
// (The console molds both alike, so the element types are checked here.)
#include <gtest/gtest.h>

#include "core/series.h"
#include "core/symbol.h"
#include "natives/convert.h"
#include "value_builders.h"

using namespace qv;
using namespace qv::builders;

// Splitting "a/1//b/2x/" on slashes gives six segments. The empty one between the double slash and
// the one after the final slash leave no element, so four remain. "1" becomes an integer, while
// "2x" begins with a digit but is not all digits, so it becomes a word. The last check shows the
// source text is left as it was.
TEST(ConvertPath, TextSegmentsBecomeIntegersOrWords) {
    Value source = text("a/1//b/2x/");
    Value path;
    convert_to(path, TypeId::LitPath, source);
    ASSERT_EQ(path.type, TypeId::LitPath);
    ASSERT_EQ(value_length(path), 4);
    const Value* items = value_at(path);
    EXPECT_EQ(items[0].type, TypeId::Word);
    EXPECT_STREQ(items[0].as.word.name->text, "a");
    EXPECT_EQ(items[1].type, TypeId::Integer);
    EXPECT_EQ(items[1].as.integer, 1);
    EXPECT_EQ(items[2].type, TypeId::Word);
    EXPECT_EQ(items[3].type, TypeId::Word);
    EXPECT_STREQ(items[3].as.word.name->text, "2x");
    EXPECT_EQ(std::string_view(text_of(source)), "a/1//b/2x/");
}

// The block's index is 1, so only the values 2 and 3 from that position on are taken. They go into
// a series of the path's own, apart from the block's.
TEST(ConvertPath, BlockValuesFromThePositionAreCopied) {
    Value block;
    make_block(block);
    for (int n : {1, 2, 3}) series_append_value(block.as.ser.series, integer(n));
    block.as.ser.index = 1;
    Value path;
    convert_to(path, TypeId::Path, block);
    ASSERT_EQ(value_length(path), 2);
    EXPECT_NE(path.as.ser.series, block.as.ser.series);
    EXPECT_EQ(value_at(path)[0].as.integer, 2);
}
