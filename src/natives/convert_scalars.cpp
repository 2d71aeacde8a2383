// Conversions to logic, numbers, chars, tuples, pairs, money, times and dates.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <limits>
#include <string>

#include "core/error.h"
#include "core/series.h"
#include "natives/arith.h"
#include "natives/convert_internal.h"
#include "natives/datetime.h"
#include "text/scanner.h"

namespace qv {

namespace {

constexpr int64_t nanos_per_second = 1000000000;

// Saturates rather than wrapping, so 300 gives 255 and -5 gives 0.
uint8_t clamp_byte(int64_t n) { return uint8_t(std::clamp<int64_t>(n, 0, 255)); }

// A block or paren without a series fails this test, so such a value falls through to the caller's
// fallback.
bool is_any_block_value(const Value& v) {
    return (v.type == TypeId::Block || v.type == TypeId::Paren) && v.as.ser.series;
}

// A tuple of `length` parts; parts past the length read as 0 and a length
// of 3 or less keeps 255 in the fourth byte.
Value& tuple_of(Value& out, const uint8_t* parts, int length) {
    // Starts from 0.0.0 with 255 in the fourth byte, then copies the given parts over it. A length
    // of 0, which comes from text without digits, keeps these zero parts and records length 0.
    set_tuple(out, 0, 0, 0, 255);
    std::copy_n(parts, length, out.as.tuple);
    if (length <= 3) out.as.tuple[3] = 255;
    out.tuple_len = uint8_t(length);
    return out;
}

// Parts from the low 32 bits, most significant first; 3 parts when the
// last is 255.
Value& tuple_from_word(Value& out, uint64_t v) {
    return set_tuple(out, uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v));
}

// Up to ten numbers separated by "."; 1 or 2 give three parts.
Value& tuple_from_text(Value& out, std::string_view text) {
    uint8_t parts[tuple_max] = {};
    int n = 0;
    size_t pos = 0;
    // Each part is read by read_integer, so white space and a sign may lead it. Reading stops at
    // the first character after a number that is not ".", or after tuple_max parts.
    while (n < tuple_max) {
        int64_t number;
        size_t used = read_integer(text.substr(pos), number);
        if (used == 0) break;
        parts[n++] = clamp_byte(number);
        pos += used;
        if (pos >= text.size() || text[pos] != '.') break;
        pos++;
    }
    // "192.168.300" gives 192.168.255. "7" gives 7.0.0. "1.2." stops after the trailing dot and
    // gives 1.2.0.
    return tuple_of(out, parts, n == 1 || n == 2 ? 3 : n);
}

// Four or more bytes use the first four and ignore the rest. Shorter binaries are zero-padded to
// three parts, and an empty one gives 0.0.0 without reading any bytes.
Value& tuple_from_bytes(Value& out, const Value& v) {
    int64_t n = value_length(v);
    const uint8_t* b = n > 0 ? bytes_at(v) : nullptr;
    if (n >= 4) return set_tuple(out, b[0], b[1], b[2], b[3]);
    uint8_t parts[3] = {};
    std::copy_n(b, n, parts);
    return tuple_of(out, parts, 3);
}

Value& tuple_from_block(Value& out, const Value& v) {
    int64_t n = value_length(v);
    // Checked before any part is written, because parts has only tuple_max slots.
    if (n > tuple_max) raise_error("out-of-range", "11", nullptr);
    uint8_t parts[tuple_max] = {};
    // Non-numeric values become 0, and numbers are rounded and clamped, so [1.6 300 "x"] gives
    // 2.255.0.
    for (int64_t i = 0; i < n; i++) parts[i] = clamp_byte(whole_number_of(value_at(v)[i]));
    return tuple_of(out, parts, n == 1 || n == 2 ? 3 : int(n));
}

// "3x4" is 3x4, "5" is 5x5; unreadable text gives 0x0.
Value& pair_from_text(Value& out, std::string_view text) {
    int64_t x = 0;
    size_t used = read_integer(text, x);
    if (used == 0) return set_pair(out, 0, 0);
    int64_t y = x;
    // Only an "x" or "X" right after the first number starts a second number. "3x" gives 3x0
    // because y was reset, and " -2X5" gives -2x5.
    if (used < text.size() && (text[used] == 'x' || text[used] == 'X')) {
        y = 0;
        read_integer(text.substr(used + 1), y);
    }
    return set_pair(out, x, y);
}

Value& pair_from_block(Value& out, const Value& v) {
    int64_t n = value_length(v);
    // An empty block gives 0x0, [4] gives 4x4, and values after the second are ignored.
    if (n == 0) return set_pair(out, 0, 0);
    int64_t x = whole_number_of(value_at(v)[0]);
    return set_pair(out, x, n > 1 ? whole_number_of(value_at(v)[1]) : x);
}

// The first value of the text, scanned as source.
Value& first_scanned(Value& out, std::string_view text) {
    // Only the first scanned value is returned. The callers accept it only when it has the target
    // type, so "12:30 extra" still gives a time.
    size_t pos = 0;
    skip_space(text, &pos);
    return scan_value(out, text, &pos);
}

// floor(x) seconds and the rounded fraction as nanoseconds (a fraction
// that rounds up to a whole second is carried).
Value& time_from_decimal(Value& out, double x) {
    // -1.25 gives floor -2 and a fraction of 0.75, so the result is -2 seconds and 750000000
    // nanoseconds. For 0.9999999999 the fraction rounds to 1e9 nanoseconds, which the carry turns
    // into 1 second and 0.
    double whole = std::floor(x);
    int64_t secs = trunc_to_int64(whole);
    int64_t nanos = std::isfinite(x) ? round_to_int64((x - whole) * 1e9) : 0;
    if (nanos >= nanos_per_second) {
        secs = wrap_add(secs, 1);
        nanos -= nanos_per_second;
    }
    return set_time(out, secs, int32_t(nanos));
}

// The longest prefix in the C library's floating-point syntax, read in the
// C locale so that "." stays the decimal point whatever the program's
// locale is; 0.0 when there is none.
double read_double(std::string_view text) {
    // The C locale object is created once and reused on later calls. The text is copied because
    // strtod_l needs a terminated string, which a string_view does not promise.
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    std::string copy(text);
    return strtod_l(copy.c_str(), nullptr, c_locale);
}

// Day 0 with no time and zone 0. This is the fallback for sources that give no date.
Value& epoch_date(Value& out) { return set_date(out, 0, false, 0, 0, 0); }

}  // namespace

int64_t whole_number_of(const Value& v) {
    switch (v.type) {
        case TypeId::Integer: return v.as.integer;
        case TypeId::Decimal: return round_to_int64(v.as.decimal);
        case TypeId::Char: return v.as.chr;
        default: return 0;
    }
}

// Returns the position after the last digit, including any leading space and sign. A lone sign or
// space returns 0 and leaves n untouched.
size_t read_integer(std::string_view text, int64_t& n) {
    size_t pos = 0;
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) pos++;
    bool negative = pos < text.size() && text[pos] == '-';
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) pos++;
    size_t digits_start = pos;
    // Accumulated as a negative number, which reaches the 64-bit minimum.
    int64_t value = 0;
    constexpr int64_t lowest = std::numeric_limits<int64_t>::min();
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; pos++) {
        int digit = text[pos] - '0';
        // value*10 - digit stays at or above the minimum exactly when value >= (lowest + digit) /
        // 10. Truncation toward zero rounds that negative bound up, so the test is exact. Once the
        // value saturates it stays at lowest.
        value = value < (lowest + digit) / 10 ? lowest : value * 10 - digit;
    }
    if (pos == digits_start) return 0;
    // "-9223372036854775808" reaches lowest exactly. The same digits without the minus sign also
    // reach lowest and are turned into the 64-bit maximum, because negating lowest would overflow.
    n = negative ? value : value == lowest ? std::numeric_limits<int64_t>::max() : -value;
    return pos;
}

Value& to_logic(Value& out, const Value& v) {
    // A logic gives its flag. Any other type whose id comes after Unset is true, and Unset and the
    // ids before it are false.
    return set_logic(out, v.type == TypeId::Logic ? v.as.integer != 0 : v.type > TypeId::Unset);
}

// Decimals truncate toward zero, so -2.7 gives -2. Money is held in ten-thousandths, so dividing
// by 10000 drops the fraction, and a pair gives its x. Other non-string sources give 0.
Value& to_integer(Value& out, const Value& v) {
    std::string_view text;
    switch (v.type) {
        case TypeId::Logic: return set_integer(out, v.as.integer != 0);
        case TypeId::Decimal: return set_integer(out, trunc_to_int64(v.as.decimal));
        case TypeId::Char: return set_integer(out, v.as.chr);
        case TypeId::Pair: return set_integer(out, v.as.pair.x);
        case TypeId::Time: return set_integer(out, v.as.time.secs);
        case TypeId::Money: return set_integer(out, v.as.money / 10000);
        default: break;
    }
    if (!string_text(v, text)) return set_integer(out, 0);
    int64_t n = 0;
    // read_integer accepts a prefix, so "12abc" gives 12. Only text with no leading number raises,
    // and the error carries that text.
    if (read_integer(text, n) == 0) raise_error("invalid-arg", "to-integer", std::string(text).c_str());
    return set_integer(out, n);
}

Value& to_decimal(Value& out, const Value& v) {
    std::string_view text;
    switch (v.type) {
        case TypeId::Integer: return set_decimal(out, double(v.as.integer));
        // The nanoseconds are added as a fraction, so 1.5 seconds stored as 1 and 500000000 gives
        // 1.5.
        case TypeId::Time: return set_decimal(out, double(v.as.time.secs) + v.as.time.nanos / 1e9);
        case TypeId::Money: return set_decimal(out, double(v.as.money) / 10000);
        default: break;
    }
    if (!string_text(v, text)) return set_decimal(out, 0.0);
    // Parses the string's leading number, so "1.5e3xyz" gives 1500.0. Logic, char and other
    // non-string sources give 0.0.
    return set_decimal(out, read_double(text));
}

Value& to_char(Value& out, const Value& v) {
    std::string_view text;
    // Keeps the integer's low byte, so 321 gives 65. A string gives its first byte, and an empty
    // string gives 0.
    if (v.type == TypeId::Integer) return set_char(out, uint8_t(v.as.integer));
    if (string_text(v, text)) return set_char(out, text.empty() ? 0 : uint8_t(text[0]));
    return set_char(out, 0);
}

Value& to_tuple(Value& out, const Value& v) {
    std::string_view text;
    switch (v.type) {
        case TypeId::Integer:
        case TypeId::Decimal:
        case TypeId::Char: return tuple_from_word(out, uint64_t(whole_number_of(v)));
        // The pair's parts are cast to a byte, which keeps their low bits rather than clamping.
        // The result is x.y.0 with 255 in the fourth byte.
        case TypeId::Pair: return set_tuple(out, uint8_t(v.as.pair.x), uint8_t(v.as.pair.y), 0, 255);
        case TypeId::Binary: return tuple_from_bytes(out, v);
        default: break;
    }
    if (string_text(v, text)) return tuple_from_text(out, text);
    if (is_any_block_value(v)) return tuple_from_block(out, v);
    return set_tuple(out, 0, 0, 0, 0);
}

Value& to_pair(Value& out, const Value& v) {
    std::string_view text;
    switch (v.type) {
        case TypeId::Integer:
        case TypeId::Decimal:
        case TypeId::Char: return set_pair(out, whole_number_of(v), whole_number_of(v));
        // Only the first two tuple parts are used.
        case TypeId::Tuple: return set_pair(out, v.as.tuple[0], v.as.tuple[1]);
        default: break;
    }
    if (string_text(v, text)) return pair_from_text(out, text);
    if (is_any_block_value(v)) return pair_from_block(out, v);
    return set_pair(out, 0, 0);
}

Value& to_money(Value& out, const Value& v) {
    // One integer unit is 10000 money units, and the multiplication wraps on overflow.
    if (v.type == TypeId::Integer) return set_money(out, wrap_mul(v.as.integer, 10000));
    // money_whole_cents rounds to whole cents, so 0.125 becomes 13 cents, or 1300 units.
    if (v.type == TypeId::Decimal) return set_money(out, money_whole_cents(v.as.decimal));
    return set_money(out, 0);
}

Value& to_time(Value& out, const Value& v) {
    std::string_view text;
    // An integer counts whole seconds with no fraction.
    if (v.type == TypeId::Integer) return set_time(out, v.as.integer, 0);
    if (v.type == TypeId::Decimal) return time_from_decimal(out, v.as.decimal);
    Value first;
    if (string_text(v, text) && first_scanned(first, text).type == TypeId::Time) return out = first;
    return set_time(out, 0, 0);
}

Value& to_date(Value& out, const Value& v) {
    std::string_view text;
    // An integer is a day number, giving a date with no time.
    if (v.type == TypeId::Integer) return set_date(out, v.as.integer, false, 0, 0, 0);
    if (is_any_block_value(v)) {
        // A block or paren that date_from_block rejects raises instead of falling back to the
        // epoch.
        if (!date_from_block(out, v)) raise_error("invalid-arg", "date", nullptr);
        return out;
    }
    Value first;
    if (string_text(v, text) && first_scanned(first, text).type == TypeId::Date) return out = first;
    return epoch_date(out);
}

}  // namespace qv
