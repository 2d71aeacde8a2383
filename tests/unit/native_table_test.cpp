// Finding a native's row by its name.
#include <gtest/gtest.h>

#include <map>
#include <string_view>

#include "eval/native.h"

using namespace qv;

TEST(NativeTable, EveryNameFindsItsFirstRowAndNoOtherNameFindsOne) {
    std::map<std::string_view, int> first;
    // emplace leaves an existing key alone, so a name that appears in several rows maps to its
    // earliest row, which native_index must return.
    for (int row = 0; row < native_table_size; row++) first.emplace(native_table[row].name, row);
    for (int row = 0; row < native_table_size; row++)
        EXPECT_EQ(native_index(native_table[row].name), first[native_table[row].name]) << native_table[row].name;
    // Matching is exact: no case folding, no trimming, and the empty string is not a name.
    for (const char* unknown : {"", "no-such-native", "ADD", "add ", "bitset"})
        EXPECT_EQ(native_index(unknown), -1) << unknown;
}
