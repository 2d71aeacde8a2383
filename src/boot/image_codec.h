// What the images built into the program (boot_image.h, boot_state.h) are
// written and read with: numbers written 7 bits a byte, low bits first, and
// word names written once, in a list ahead of the body, and referred to by
// their number in it.
//
//   image = count name*  body      name = length byte*
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/series.h"
#include "core/symbol.h"

namespace qv {

class ImageWriter {
public:
    void number(uint64_t n);
    void byte(uint8_t b) { body_.push_back(char(b)); }
    void bytes(const void* p, size_t n) { body_.append(static_cast<const char*>(p), n); }
    void name(const Symbol* s) { number(name_number(s)); }
    // The name list, then the numbers of the preface (what a reader needs
    // to know before the body), then the body.
    void finish(std::string& out, std::initializer_list<uint64_t> preface = {}) const;

private:
    uint64_t name_number(const Symbol* s);

    std::string body_;
    std::vector<const Symbol*> spellings_;
    std::unordered_map<const Symbol*, uint64_t> numbers_;
};

// Reads an image from its start. Any read past the end or out of range
// marks it bad and gives zero (or null); the caller checks `bad` where it
// matters and at the end. The reads are inline whatever a profile says:
// start-up makes some tens of thousands of them.
class ImageReader {
public:
    ImageReader(const uint8_t* bytes, size_t size) : at_(bytes), end_(bytes + size) {}

    // Reads the name list; false when it is not whole.
    bool names();

    [[gnu::always_inline]] bool has(uint64_t n) {
        if (uint64_t(end_ - at_) < n) bad_ = true;
        return !bad_;
    }
    [[gnu::always_inline]] uint8_t byte() { return has(1) ? *at_++ : 0; }
    [[gnu::always_inline]] uint64_t number() {
        if (end_ - at_ >= 2) {
            if (at_[0] < 0x80) return *at_++;
            if (at_[1] < 0x80) {
                const uint64_t n = uint64_t(at_[0] & 0x7f) | uint64_t(at_[1]) << 7;
                at_ += 2;
                return n;
            }
        }
        return long_number();
    }
    // A number that must be below `limit`; 0 (and bad) when it is not.
    [[gnu::always_inline]] uint64_t number_below(uint64_t limit) {
        const uint64_t n = number();
        if (n < limit) return n;
        bad_ = true;
        return 0;
    }
    // The next n bytes, or null (and bad) when fewer are left.
    [[gnu::always_inline]] const uint8_t* take(uint64_t n) {
        if (!has(n)) return nullptr;
        const uint8_t* start = at_;
        at_ += n;
        return start;
    }
    // The symbol of a name number; null (and bad) when out of range.
    [[gnu::always_inline]] Symbol* name() {
        const uint64_t n = number_below(names_.size());
        return bad_ ? nullptr : names_[n];
    }

    void fail() { bad_ = true; }
    bool bad() const { return bad_; }
    bool whole() const { return !bad_ && at_ == end_; }
    uint64_t left() const { return uint64_t(end_ - at_); }

private:
    uint64_t long_number();

    const uint8_t* at_;
    const uint8_t* end_;
    std::vector<Symbol*> names_;
    bool bad_ = false;
};

// Values of these types hold no pointer: their cell is the whole value.
bool is_plain_cell(TypeId t);

// The series of the images read live about as long as the program, and
// share their allocations.
SeriesBatch& image_series_batch();

}  // namespace qv
