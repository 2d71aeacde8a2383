// Element access on images and objects, which scripts cannot build yet:
// pixels by position and by number, and the words, values and fields of
// an object.
#include <gtest/gtest.h>

#include <string>

#include "core/context.h"
#include "core/series.h"
#include "core/symbol.h"
#include "natives/series_access.h"
#include "text/molder.h"

using namespace qv;

namespace {

using Native = void (*)(Value&, Value*, int);

// Each native gets exactly three argument cells and writes its result into out; arguments left out
// are passed as unset.
Value call(Native fn, Value a, Value b = unset_value(), Value c = unset_value()) {
    Value args[3] = {a, b, c};
    Value out;
    fn(out, args, 3);
    return out;
}

std::string molded(const Value& v) { return mold_cstr(v); }

// Setting tuple_len to 4 makes the fourth byte a real part, so poking this tuple stores 200 as the
// pixel's fourth byte.
Value tuple4(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    Value t;
    set_tuple(t, r, g, b, a);
    t.tuple_len = 4;
    return t;
}

// A 2×2 image whose pixel i is i.i.i.0 (opaque), viewed from position 1.
Value sample_image() {
    Value img;
    make_image(img, 2, 2);
    // Pixels take four bytes each; only the first three bytes of pixel i are set, to i + 1, and
    // the fourth reads back as 0.
    for (int i = 0; i < 4; i++)
        for (int c = 0; c < 3; c++) img.as.img.image->pixels[i * 4 + c] = uint8_t(i + 1);
    img.as.img.index = 1;
    return img;
}

Value word(const char* name) {
    Value w;
    return set_word(w, TypeId::Word, name);
}

}  // namespace

TEST(SeriesParts, ImagePixelsReadFromThePositionOrByNumber) {
    Value img = sample_image();
    EXPECT_EQ(molded(call(native_first, img)), "2.2.2.0");
    EXPECT_EQ(molded(call(native_third, img)), "4.4.4.0");
    EXPECT_EQ(molded(call(native_fourth, img)), "none");
    // pick and poke count from the first pixel, whatever the position
    EXPECT_EQ(molded(call(native_pick, img, integer_value(1))), "1.1.1.0");
    EXPECT_EQ(molded(call(native_pick, img, integer_value(5))), "none");
    EXPECT_EQ(molded(call(native_pick, img, integer_value(0))), "none");
    // Length is 4, every pixel, even though the view starts at the second one.
    EXPECT_EQ(call(native_length_q, img).as.integer, 4);
    // Tail sits past the fourth pixel and index? counts from 1, hence 5; skipping back by 9 on the
    // next line stops at the head instead of going below it.
    EXPECT_EQ(call(native_index_q, call(native_tail, img)).as.integer, 5);
    EXPECT_EQ(call(native_index_q, call(native_skip, img, integer_value(-9))).as.integer, 1);
    EXPECT_EQ(molded(call(native_last, img)), "none");
    // an opaque pixel is still read as four parts
    EXPECT_EQ(call(native_first, img).tuple_len, 4);
}

TEST(SeriesParts, PokeSetsPixelsFromTuplesAndIntegers) {
    Value img = sample_image();
    Value three_parts;
    // Without tuple_len 4, the 255 given as the fourth part is not stored: pixel 1 reads 9,8,7,0.
    set_tuple(three_parts, 9, 8, 7, 255);
    call(native_poke, img, integer_value(1), three_parts);
    call(native_poke, img, integer_value(2), tuple4(1, 2, 3, 200));
    // 0x1FF is 511, which lands as 255 in each of the three colour bytes, with 0 in the fourth.
    call(native_poke, img, integer_value(3), integer_value(0x1FF));
    // A word is not a pixel value, and index 5 is past the four pixels; both answer none and leave
    // the pixels unchanged.
    EXPECT_EQ(molded(call(native_poke, img, integer_value(4), word("x"))), "none");
    EXPECT_EQ(molded(call(native_poke, img, integer_value(5), integer_value(1))), "none");
    const uint8_t* p = img.as.img.image->pixels;
    std::string pixels;
    for (int i = 0; i < 16; i++) pixels += std::to_string(p[i]) + (i % 4 == 3 ? ";" : ",");
    EXPECT_EQ(pixels, "9,8,7,0;1,2,3,200;255,255,255,0;4,4,4,0;");
}

TEST(SeriesParts, ObjectsGiveWordsValuesAndFieldsWithoutSelf) {
    Context* ctx = context_new();
    context_append(ctx, intern("self"), integer_value(0));
    context_append(ctx, intern("a"), integer_value(1));
    context_append(ctx, intern("b"), integer_value(2));
    Value obj;
    set_object(obj, ctx);
    EXPECT_EQ(molded(call(native_first, obj)), "[self a b]");
    Value values = call(native_second, obj);
    EXPECT_EQ(values.as.ser.series->tail, 3);
    // Self's place in the values block holds the object itself, not the 0 stored in its slot.
    EXPECT_EQ(series_values(values.as.ser.series)[0].as.object, ctx);
    EXPECT_EQ(molded(call(native_third, obj)), "[a: 1 b: 2]");
    EXPECT_EQ(molded(call(native_fourth, obj)), "none");
    EXPECT_EQ(call(native_length_q, obj).as.integer, 3);
    // pick takes a word, compared without regard to case
    EXPECT_EQ(molded(call(native_pick, obj, word("B"))), "2");
    EXPECT_EQ(molded(call(native_pick, obj, word("c"))), "none");
    // An integer names no field, so pick by number on an object gives none.
    EXPECT_EQ(molded(call(native_pick, obj, integer_value(1))), "none");
}
