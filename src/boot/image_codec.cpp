/*
 * Writes and reads the images: a number goes out seven bits a byte, low bits first, with the high
 * bit set on every byte but the last. Names get numbers in the order they are first written, and
 * `finish` puts their spellings ahead of the preface and body. A reader can then build its symbol
 * table with `names` before it reads the body.
 */
#include "boot/image_codec.h"

#include <cstring>
#include <string_view>

namespace qv {

namespace {

// For n = 300 the first byte is 44 with the high bit set (0xAC) and n becomes 2, written as 0x02.
// Zero still writes one byte, because the loop body runs once.
void put_number(std::string& out, uint64_t n) {
    do {
        uint8_t low = n & 0x7f;
        n >>= 7;
        out.push_back(char(n ? low | 0x80 : low));
    } while (n);
}

}  // namespace

void ImageWriter::number(uint64_t n) { put_number(body_, n); }

uint64_t ImageWriter::name_number(const Symbol* s) {
    // try_emplace offers the next free number. A symbol seen before keeps its first number, so
    // each spelling goes into the list once.
    auto [it, added] = numbers_.try_emplace(s, spellings_.size());
    if (added) spellings_.push_back(s);
    return it->second;
}

void ImageWriter::finish(std::string& out, std::initializer_list<uint64_t> preface) const {
    put_number(out, spellings_.size());
    for (const Symbol* s : spellings_) {
        put_number(out, s->length);
        out.append(s->text, s->length);
    }
    for (uint64_t n : preface) put_number(out, n);
    out += body_;
}

// This is reached when the inline path of `number` cannot decode, for example a number over two
// bytes. Running out of bytes, or having no final byte within ten, marks the reader bad.
uint64_t ImageReader::long_number() {
    uint64_t n = 0;
    for (int shift = 0; shift < 64 && has(1); shift += 7) {
        uint8_t byte = *at_++;
        n |= uint64_t(byte & 0x7f) << shift;
        if (!(byte & 0x80)) return n;
    }
    bad_ = true;
    return 0;
}

bool ImageReader::names() {
    // Every name takes a byte of the image at least.
    const uint64_t count = number_below(left() + 1);
    names_.reserve(count);
    // The loop stops at the first failed read, and a name whose text is cut short is not added.
    for (uint64_t i = 0; i < count && !bad_; i++) {
        uint64_t length = number();
        const uint8_t* text = take(length);
        if (text) names_.push_back(intern(std::string_view(reinterpret_cast<const char*>(text), length)));
    }
    return !bad_;
}

bool is_plain_cell(TypeId t) {
    switch (t) {
        case TypeId::None:
        case TypeId::Unset:
        case TypeId::Logic:
        case TypeId::Integer:
        case TypeId::Decimal:
        case TypeId::Char:
        case TypeId::Tuple:
        case TypeId::Pair:
        case TypeId::Datatype:
        case TypeId::Time:
        case TypeId::Date:
        case TypeId::Money: return true;
        default: return false;
    }
}

SeriesBatch& image_series_batch() {
    static SeriesBatch batch;
    return batch;
}

}  // namespace qv
