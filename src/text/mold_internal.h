// Shared by the molder's source files: writing into the output text, the
// nesting state, and the per-type writers that the dispatch table in
// molder.cpp calls. The insertion natives write integers onto text with
// `put_int` too.
#pragma once

#include <bit>
#include <charconv>
#include <cstring>
#include <string_view>

#include "core/series.h"
#include "core/symbol.h"
#include "text/molder.h"

namespace qv::mold {

// --- Writing into the output text (always a text series) ---

// Makes room for n more characters and returns where they go; the tail has
// already moved past them and the NUL after it is written.
inline char* put_room(Series* out, size_t n) { return reinterpret_cast<char*>(series_extend_bytes(out, int64_t(n))); }

inline void put(Series* out, std::string_view text) {
    if (!text.empty()) std::memcpy(put_room(out, text.size()), text.data(), text.size());
}

inline void put(Series* out, char c) { *put_room(out, 1) = c; }

inline void put_spaces(Series* out, int64_t n) {
    if (n > 0) std::memset(put_room(out, size_t(n)), ' ', size_t(n));
}

// A number's decimal digits, formatted on the stack.
struct Digits {
    char text[24];
    size_t size;
    std::string_view view() const { return {text, size}; }
};

template <typename Integer>
Digits digits_of(Integer n) {
    Digits digits;
    digits.size = size_t(std::to_chars(digits.text, digits.text + sizeof digits.text, n).ptr - digits.text);
    return digits;
}

// 10^k, the smallest magnitude with k + 1 decimal digits, for k up to 19.
inline constexpr uint64_t powers_of_ten[20] = {
    1u, 10u, 100u, 1000u, 10000u, 100000u, 1000000u, 10000000u, 100000000u, 1000000000u,
    10000000000u, 100000000000u, 1000000000000u, 10000000000000u, 100000000000000u,
    1000000000000000u, 10000000000000000u, 100000000000000000u, 1000000000000000000u,
    10000000000000000000u,
};

// How many decimal digits a magnitude has: its bit length times log10(2)
// (about 1233 / 4096) is that width or one less.
inline size_t decimal_width(uint64_t magnitude) {
    uint64_t nonzero = magnitude | 1;
    size_t estimate = size_t(std::bit_width(nonzero) * 1233) >> 12;
    return estimate + (nonzero >= powers_of_ten[estimate]);
}

// "00" "01" ... "99": two digits at a time.
inline constexpr char digit_pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// An integer's digits are written where they go, in room made to measure,
// from the last two on.
inline void put_int(Series* out, int64_t n) {
    uint64_t magnitude = n < 0 ? 0 - uint64_t(n) : uint64_t(n);
    size_t width = decimal_width(magnitude);
    char* at = put_room(out, width + (n < 0 ? 1 : 0));
    if (n < 0) *at++ = '-';
    char* p = at + width;
    for (; magnitude >= 100; magnitude /= 100) {
        p -= 2;
        std::memcpy(p, digit_pairs + 2 * (magnitude % 100), 2);
    }
    if (magnitude >= 10)
        std::memcpy(p - 2, digit_pairs + 2 * magnitude, 2);
    else
        p[-1] = char('0' + magnitude);
}

// The characters (or bytes) a series value sees; empty without a series.
inline std::string_view chars_of(const Value& v) {
    int64_t n = value_length(v);
    return n ? std::string_view(series_text(v.as.ser.series) + value_index(v), size_t(n)) : std::string_view();
}

inline std::string_view symbol_text(const Symbol* name) {
    return name ? std::string_view(name->text, name->length) : std::string_view();
}

// --- Nesting state ---

// Raised around the elements of a block or paren and the fields of an
// object or port; fields are indented by four spaces per level.
extern int mold_depth;

struct DepthScope {
    DepthScope() { ++mold_depth; }
    ~DepthScope() { --mold_depth; }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;
};

// Marks a container (a block's series, an object's context) as being molded
// for as long as the scope lives. `entered` is false when the container is
// already being molded further out, i.e. it contains itself.
class TrailScope {
public:
    explicit TrailScope(const void* container);
    ~TrailScope();
    TrailScope(const TrailScope&) = delete;
    TrailScope& operator=(const TrailScope&) = delete;
    bool entered() const { return entered_; }

private:
    const void* container_;
    bool entered_;
};

// --- Per-type writers ---

using Molder = void (*)(Series* out, const Value& v, MoldMode mode);

// Scalars.
void mold_logic(Series* out, const Value& v, MoldMode mode);
void mold_integer(Series* out, const Value& v, MoldMode mode);
void mold_decimal(Series* out, const Value& v, MoldMode mode);
void mold_char(Series* out, const Value& v, MoldMode mode);
void mold_tuple(Series* out, const Value& v, MoldMode mode);
void mold_pair(Series* out, const Value& v, MoldMode mode);
void mold_money(Series* out, const Value& v, MoldMode mode);
void mold_time(Series* out, const Value& v, MoldMode mode);
void mold_date(Series* out, const Value& v, MoldMode mode);
void mold_datatype(Series* out, const Value& v, MoldMode mode);

// Text series: string, file, url, email, issue, tag.
void mold_any_string(Series* out, const Value& v, MoldMode mode);
// A string's molded form (quoted or braced) for chars held elsewhere.
void mold_string_chars(Series* out, std::string_view chars);
// Each character through `mold_char_escape`.
void put_escaped(Series* out, std::string_view chars);

// Byte payloads.
void mold_binary(Series* out, const Value& v, MoldMode mode);
void mold_bitset(Series* out, const Value& v, MoldMode mode);
void mold_image(Series* out, const Value& v, MoldMode mode);

// Blocks, parens, paths, words and functions.
void mold_block(Series* out, const Value& v, MoldMode mode);
void mold_path(Series* out, const Value& v, MoldMode mode);
void mold_word(Series* out, const Value& v, MoldMode mode);
void mold_function(Series* out, const Value& v, MoldMode mode);

// Objects (ports included) and errors.
void mold_object(Series* out, const Value& v, MoldMode mode);
void mold_error(Series* out, const Value& v, MoldMode mode);

}  // namespace qv::mold
