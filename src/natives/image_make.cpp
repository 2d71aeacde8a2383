// make image!: blank images of a size, filled with one pixel from a block.
#include <algorithm>

#include "core/error.h"
#include "core/series.h"
#include "natives/construct.h"

namespace qv {

namespace {

// The most pixels one image may have: its 4-byte pixels stay within the
// largest buffer the series natives allow.
constexpr int64_t max_image_pixels = (int64_t(1) << 30) / 4;

// An image of w by h pixels (sizes below 1 become 1); a size beyond what
// one buffer may hold raises `no-memory` before anything is allocated.
Value& new_image(Value& out, int64_t width, int64_t height) {
    width = std::max<int64_t>(width, 1);
    height = std::max<int64_t>(height, 1);
    if (width > max_image_pixels / height) raise_error("no-memory", nullptr, nullptr);
    return make_image(out, int(width), int(height));
}

Value& image_of_size(Value& out, const Value& size) {
    if (size.type == TypeId::Pair) return new_image(out, size.as.pair.x, size.as.pair.y);
    if (size.type == TypeId::Integer) return new_image(out, size.as.integer, size.as.integer);
    return new_image(out, 1, 1);
}

// [size colour transparency]: every pixel takes the colour's first three
// bytes and a transparency from its fourth part, or from the third value.
void fill_image(const Value& image, const Value* parts, int64_t n) {
    uint8_t pixel[4] = {0, 0, 0, 0};
    const Value& colour = parts[1];
    if (colour.type == TypeId::Tuple) {
        std::copy_n(colour.as.tuple, 3, pixel);
        if (colour.tuple_len >= 4) pixel[3] = colour.as.tuple[3];
    }
    if (n > 2 && parts[2].type == TypeId::Integer) pixel[3] = uint8_t(parts[2].as.integer);
    const ImageRecord* img = image.as.img.image;
    uint8_t* p = img->pixels;
    for (int64_t i = int64_t(img->width) * img->height; i > 0; i--, p += 4) std::copy_n(pixel, 4, p);
}

}  // namespace

Value& make_image_from(Value& out, const Value& spec) {
    if (spec.type == TypeId::Image && spec.as.img.image) {
        out = spec;
    } else if (spec.type == TypeId::Block && spec.as.ser.series) {
        int64_t n = value_length(spec);
        const Value* parts = value_at(spec);
        Value image;
        image_of_size(image, n > 0 ? parts[0] : none_value());
        if (n > 1) fill_image(image, parts, n);
        out = image;
    } else {
        image_of_size(out, spec);
    }
    return out;
}


}  // namespace qv
