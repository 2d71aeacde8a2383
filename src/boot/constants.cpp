/*
 * Binds the language's fixed words in the root context: logic values, none, whitespace characters,
 * a CR LF string and character sets as bitsets. root_context must exist before define_constants
 * runs.
 */
#include "boot/constants.h"

#include <string_view>

#include "core/context.h"
#include "core/series.h"

namespace qv {

namespace {

// Byte c sets bit c & 7 of byte c >> 3. For '0' (48) that is bit 0 of byte 6.
Value bitset_of(std::string_view chars) {
    Value v;
    make_bitset(v);
    uint8_t* bits = series_bytes(v.as.ser.series);
    for (unsigned char c : chars) bits[c >> 3] |= uint8_t(1u << (c & 7));
    return v;
}

Value char_value(uint8_t c) {
    Value v;
    return set_char(v, c);
}

Value string_value(std::string_view text) {
    Value v;
    return make_string(v, text);
}

constexpr std::string_view upper_letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view lower_letters = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// All 32 printable ASCII characters that are neither letters, digits nor space.
constexpr std::string_view punctuation = "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";

}  // namespace

void define_constants() {
    const struct {
        const char* name;
        Value value;
    } constants[] = {
        {"true", logic_value(true)},
        {"false", logic_value(false)},
        {"none", none_value()},
        {"newline", char_value('\n')},
        {"tab", char_value('\t')},
        {"crlf", string_value("\r\n")},
        {"space", char_value(' ')},
        {"digit", bitset_of("0123456789")},
        {"alpha", bitset_of(letters)},
        {"letter", bitset_of(letters)},
        {"upper", bitset_of(upper_letters)},
        {"lower", bitset_of(lower_letters)},
        {"hex", bitset_of("0123456789ABCDEFabcdef")},
        {"whitespace", bitset_of(" \t\r\n")},
        {"punct", bitset_of(punctuation)},
        {"crlf-chars", bitset_of("\r\n")},
    };
    // "alpha" and "letter" each get a bitset of their own, built by separate calls to bitset_of.
    for (const auto& c : constants) context_set(root_context, c.name, c.value);
}

}  // namespace qv
