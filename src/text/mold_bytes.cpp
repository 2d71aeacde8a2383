// Binaries, bitsets and images: byte payloads written as encoded text.
#include <algorithm>

#include "core/context.h"
#include "text/base_encode.h"
#include "text/mold_internal.h"

namespace qv::mold {

namespace {

constexpr int default_binary_base = 16;
constexpr size_t hex_bytes_per_line = 32;
constexpr size_t base64_bytes_per_line = 48;  // 64 characters
constexpr int64_t pixels_per_line = 10;

const Context* object_field(const Context* ctx, std::string_view name) {
    const Value* field = context_find(ctx, name);
    return field && field->type == TypeId::Object ? field->as.object : nullptr;
}

// system/options/binary-base when it is an integer, else 16.
int binary_base() {
    // Either lookup yields null when its field is missing or is not an object.
    const Context* options = object_field(object_field(root_context, "system"), "options");
    const Value* base = context_find(options, "binary-base");
    // The integer is taken as it stands; put_binary_in treats 2 and 64 specially and writes any
    // other value as hex.
    return base && base->type == TypeId::Integer ? int(base->as.integer) : default_binary_base;
}

void put_encoded(Series* out, const uint8_t* bytes, size_t n, int base) {
    // Room for the exact encoded length is made first and then filled in place, so no temporary
    // text is built.
    enbase_write(put_room(out, enbase_size(n, base)), bytes, n, base);
}

// The bytes encoded in lines of `per_line` input bytes, each followed by a
// line feed when `end_each_line`, else only between lines.
void put_lines(Series* out, const uint8_t* bytes, size_t n, int base, size_t per_line, bool end_each_line) {
    // Each chunk has per_line bytes except possibly a shorter last one. For example, 70 bytes at
    // 32 a line give chunks of 32, 32 and 6.
    for (size_t at = 0; at < n; at += per_line) {
        if (at && !end_each_line) put(out, '\n');
        put_encoded(out, bytes + at, std::min(per_line, n - at), base);
        if (end_each_line) put(out, '\n');
    }
}

void put_binary_in(Series* out, const uint8_t* bytes, size_t n, int base) {
    // Base 64 is split into lines only past 64 characters, that is more than 48 bytes. Each line
    // then ends with a line feed, so the closing brace sits on its own line.
    if (base == 64 && enbase_size(n, 64) > 64) {
        put(out, "64#{\n");
        put_lines(out, bytes, n, 64, base64_bytes_per_line, true);
    } else if (base == 64 || base == 2) {
        put_int(out, base);
        put(out, "#{");
        put_encoded(out, bytes, n, base);
    } else if (n < hex_bytes_per_line) {
        put(out, "#{");
        put_encoded(out, bytes, n, 16);
    } else {
        put(out, "#{\n");
        put_lines(out, bytes, n, 16, hex_bytes_per_line, false);
        // put_lines writes line feeds only between lines, so the one before the brace is added
        // here.
        put(out, '\n');
    }
    put(out, '}');
}

// One hex block of the image: `channels` bytes from every pixel, starting at
// byte `first` of each, ten pixels to a line.
void put_pixel_block(Series* out, const ImageRecord& image, int64_t pixels, int first, int channels) {
    put(out, "#{");
    for (int64_t i = 0; i < pixels; i++) {
        if (i % pixels_per_line == 0) put(out, '\n');
        // Pixels are four bytes apart. With first 0 and 3 channels the first three bytes of each
        // pixel are written; with first 3 and 1 channel, the fourth.
        put_encoded(out, image.pixels + i * 4 + first, size_t(channels), 16);
    }
    put(out, "\n}");
}

bool has_transparency(const ImageRecord& image, int64_t pixels) {
    for (int64_t i = 0; i < pixels; i++)
        if (image.pixels[i * 4 + 3]) return true;
    return false;
}

}  // namespace

void mold_binary(Series* out, const Value& v, MoldMode) {
    std::string_view bytes = chars_of(v);
    put_binary_in(out, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), binary_base());
}

void mold_bitset(Series* out, const Value& v, MoldMode) {
    const Series* bits = v.as.ser.series;
    // At most 32 bytes are written; a 40-byte series shows only its first 32.
    size_t n = bits ? size_t(std::min<int64_t>(bits->tail, 32)) : 0;
    put(out, "make bitset! #{\n");
    if (n) put_encoded(out, series_bytes(bits), n, 16);
    // Only a full 32-byte bitset gets a line feed before its closing brace.
    if (n == 32) put(out, '\n');
    put(out, '}');
}

void mold_image(Series* out, const Value& v, MoldMode) {
    const ImageRecord* image = v.as.img.image;
    if (!image) {
        put(out, "make image! []");
        return;
    }
    put(out, "make image! [");
    put_int(out, image->width);
    put(out, 'x');
    put_int(out, image->height);
    put(out, ' ');
    // A zero or negative side gives no pixels, so the blocks hold only line structure. The product
    // is taken in 64 bits, so 100000x100000 gives 10^10 without overflow.
    int64_t pixels = image->width > 0 && image->height > 0 ? int64_t(image->width) * image->height : 0;
    put_pixel_block(out, *image, pixels, 0, 3);
    if (has_transparency(*image, pixels)) {
        put(out, ' ');
        put_pixel_block(out, *image, pixels, 3, 1);
    }
    put(out, ']');
}

}  // namespace qv::mold
