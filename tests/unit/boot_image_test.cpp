// Boot images must give back exactly what scanning the texts gives, and
// bytes that are not a whole image must be refused, never read past.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "boot/boot_image.h"
#include "boot/boot_texts.h"
#include "core/context.h"
#include "core/series.h"
#include "core/symbol.h"
#include "value_builders.h"

using namespace qv;
using builders::loaded;

namespace {

// The same values, cell for cell: types, words by name and binding, series
// by kind, newline mark, position and elements, other cells byte for byte.
::testing::AssertionResult same_values(const Value& a, const Value& b) {
    if (a.type != b.type) return ::testing::AssertionFailure() << "types " << int(a.type) << " and " << int(b.type);
    if (is_any_word(a.type)) {
        if (a.as.word.name == b.as.word.name && a.as.word.binding == b.as.word.binding)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "words " << a.as.word.name->text << " and " << b.as.word.name->text;
    }
    if (!has_series(a.type)) {
        if (std::memcmp(&a, &b, sizeof(Value)) == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "cells of type " << int(a.type);
    }
    const Series* x = a.as.ser.series;
    const Series* y = b.as.ser.series;
    if (a.as.ser.index != b.as.ser.index || x->kind != y->kind || x->newline != y->newline || x->tail != y->tail)
        return ::testing::AssertionFailure() << "series of type " << int(a.type) << " and length " << x->tail;
    if (x->kind != SeriesKind::Values) {
        if (std::memcmp(x->data, y->data, size_t(x->tail)) == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "bytes of a series of type " << int(a.type);
    }
    for (int64_t i = 0; i < x->tail; i++)
        if (auto same = same_values(series_values(x)[i], series_values(y)[i]); !same) return same << " at " << i;
    return ::testing::AssertionSuccess();
}

std::string image_of(const Value& block) {
    std::string image;
    EXPECT_TRUE(write_boot_image(image, block));
    return image;
}

Value read_back(const std::string& image) {
    Value block;
    EXPECT_TRUE(read_boot_image(block, reinterpret_cast<const uint8_t*>(image.data()), image.size()));
    return block;
}

}  // namespace

TEST(BootImage, EveryEmbeddedTextReadsBackAsItScans) {
    ASSERT_GT(embedded_text_count, 0);
    for (int i = 0; i < embedded_text_count; i++) {
        const EmbeddedText& text = embedded_texts[i];
        const Value block = loaded({text.text, text.size});
        EXPECT_TRUE(same_values(read_back(image_of(block)), block)) << text.name;
        // and the images built into the program are these
        Value loaded;
        EXPECT_TRUE(same_values(load_embedded_text(loaded, text.name), block)) << text.name;
    }
}

TEST(BootImage, KeepsEveryKindOfScannedValue) {
    const Value block = loaded(
        "a b: :c 'd /e f/g/h :i/j k/l: (m [n]) 1 -2.5 #\"x\" 1.2.3 4x5 12:30 1-Feb-2024/10:00+2:00 $3.50 "
        "none true \"text^/\" {long\ntext} #{CAFE} %file.txt http://host/p user@host #issue <tag> "
        "[nested [deep [deeper]]] [] ()\n#[none] #[true]");
    EXPECT_TRUE(same_values(read_back(image_of(block)), block));
}

TEST(BootImage, RefusesValuesThatAreNotScannedOnes) {
    std::string image;
    Value block = loaded("a");
    series_values(block.as.ser.series)[0].as.word.binding = root_context;
    EXPECT_FALSE(write_boot_image(image, block));
    Value moved = loaded("[a b]");
    series_values(moved.as.ser.series)[0].as.ser.index = 1;
    EXPECT_FALSE(write_boot_image(image, moved));
    Value holder;
    make_block(holder);
    Value object;
    series_append_value(holder.as.ser.series, set_object(object, context_new()));
    EXPECT_FALSE(write_boot_image(image, holder));
}

// Every shorter piece of a whole image, and a whole image with bytes after
// it, is refused: the reader stops at the end of what it was given.
TEST(BootImage, RefusesBytesThatAreNotAWholeImage) {
    const std::string image = image_of(loaded("word \"text\" [block (paren) 42] #{00FF}"));
    Value out;
    for (size_t length = 0; length < image.size(); length++) {
        EXPECT_FALSE(read_boot_image(out, reinterpret_cast<const uint8_t*>(image.data()), length)) << length;
        EXPECT_EQ(out.type, TypeId::Unset);
    }
    const std::string longer = image + "x";
    EXPECT_FALSE(read_boot_image(out, reinterpret_cast<const uint8_t*>(longer.data()), longer.size()));
    // no names, then a word numbered past them, or a type no image holds
    for (const std::string& wrong : {std::string{0, char(TypeId::Word), 5}, std::string{0, char(TypeId::Object)}})
        EXPECT_FALSE(read_boot_image(out, reinterpret_cast<const uint8_t*>(wrong.data()), wrong.size()));
}
