// Tokens that start like numbers: integers, decimals, times, dates, tuples,
// pairs, and money after "$".
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include <locale.h>

#include "core/calendar.h"
#include "text/scan_internal.h"

namespace qv::scan {

namespace {

// Length of the longest prefix at offset `from` in decimal floating-point
// syntax: optional sign, digits with an optional fraction (at least one digit
// in all), optional exponent. 0 when there is none. Unlike strtod it never
// takes "inf", "nan" or hex forms.
size_t float_syntax_length(const Cursor& c, size_t from) {
    size_t i = from;
    if (is_sign(c.peek(i))) ++i;
    size_t digits = 0;
    for (; is_digit(c.peek(i)); ++i) ++digits;
    if (c.peek(i) == '.') {
        size_t j = i + 1;
        for (; is_digit(c.peek(j)); ++j) ++digits;
        if (digits > 0) i = j;
    }
    if (digits == 0) return 0;
    if (lower(c.peek(i)) == 'e') {
        size_t j = i + 1;
        if (is_sign(c.peek(j))) ++j;
        if (is_digit(c.peek(j))) {
            while (is_digit(c.peek(j))) ++j;
            i = j;
        }
    }
    return i - from;
}

// Overflow to infinity and underflow to zero, as strtod gives them; the C
// locale keeps "." the decimal point whatever the program's locale is.
double out_of_range_float(std::string_view text) {
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    std::string copy(text);
    return strtod_l(copy.c_str(), nullptr, c_locale);
}

// Reads text that float_syntax_length accepted in full.
double parse_float(std::string_view text) {
    bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && is_sign(text[0])) text.remove_prefix(1);
    double d = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), d);
    if (result.ec == std::errc::result_out_of_range) d = out_of_range_float(text);
    return negative ? -d : d;
}

// Rounds half away from zero, holding the result inside the 64-bit range.
int64_t rounded_integer(double d) {
    if (std::isnan(d)) return 0;
    double r = std::round(d);
    if (r >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
    if (r <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return int64_t(r);
}

std::string_view digit_run(const Cursor& c, size_t from) {
    size_t i = from;
    while (is_digit(c.peek(i))) ++i;
    return std::string_view(c.p + from, i - from);
}

// Digits as an unsigned number that wraps around; the time fields take its
// low 32 or 64 bits.
uint64_t wrapping_value(std::string_view digits) {
    uint64_t v = 0;
    for (char ch : digits) v = v * 10 + uint64_t(ch - '0');
    return v;
}

uint64_t read_wrapping(Cursor& c) {
    std::string_view digits = digit_run(c, 0);
    c.p += digits.size();
    return wrapping_value(digits);
}

int64_t read_saturating(Cursor& c) {
    std::string_view digits = digit_run(c, 0);
    c.p += digits.size();
    return saturated_integer(digits, false);
}

// A field introduced by `separator` is there only when a digit follows it.
bool at_field(const Cursor& c, char separator) { return c.peek() == separator && is_digit(c.peek(1)); }

// At "." and digits: the fraction as nanoseconds, truncated toward zero.
int32_t read_fraction_nanos(Cursor& c) {
    const char* from = c.p;
    ++c.p;
    while (is_digit(c.peek())) ++c.p;
    double nanos = std::trunc(parse_float(std::string_view(from, size_t(c.p - from))) * 1e9);
    return int32_t(std::min(nanos, 999999999.0));  // ".9999999999999999999" reads as 1.0
}

Value& scan_decimal(Cursor& c, Value& out) {
    size_t n = float_syntax_length(c, 0);
    double d = parse_float(std::string_view(c.p, n));
    c.p += n;
    return set_decimal(out, d);
}

// "am" and "pm" in any case, consumed only as a pair of letters.
uint32_t apply_meridiem(Cursor& c, uint32_t hours) {
    char m = lower(c.peek());
    if ((m != 'a' && m != 'p') || lower(c.peek(1)) != 'm') return hours;
    c.p += 2;
    int32_t h = int32_t(hours);
    if (m == 'a' && h == 12) return 0;
    if (m == 'p' && h >= 0 && h <= 11) return hours + 12;
    return hours;
}

// Times add up in 32-bit arithmetic (kept unsigned here so that it wraps
// instead of overflowing) and widen afterwards. A leading minus negates the
// whole time, fraction included, so -1:30 is minus an hour and a half and
// loads back from its molded form.
Value& scan_time(Cursor& c, Value& out, std::string_view hour_digits, bool negative) {
    uint32_t hours = uint32_t(wrapping_value(hour_digits));
    ++c.p;  // the ':'
    uint32_t minutes = uint32_t(read_wrapping(c));
    uint32_t seconds = 0;
    if (at_field(c, ':')) {
        ++c.p;
        seconds = uint32_t(read_wrapping(c));
    }
    int32_t nanos = at_field(c, '.') ? read_fraction_nanos(c) : 0;
    hours = apply_meridiem(c, hours);
    uint32_t whole = hours * 3600u + minutes * 60u + seconds;
    if (negative) {
        whole = 0u - whole;
        nanos = -nanos;
    }
    return set_time(out, int64_t(int32_t(whole)), nanos);
}

struct TimeOfDay {
    bool present;
    uint64_t secs;  // 64-bit arithmetic, wrapping
    int32_t nanos;
};

// After a date: "/" or "T", hours, optional ":" minutes and ":" seconds, an
// optional fraction.
TimeOfDay read_time_of_day(Cursor& c) {
    if ((c.peek() != '/' && c.peek() != 'T') || !is_digit(c.peek(1))) return {false, 0, 0};
    ++c.p;
    uint64_t hours = read_wrapping(c), minutes = 0, seconds = 0;
    if (at_field(c, ':')) {
        ++c.p;
        minutes = read_wrapping(c);
        if (at_field(c, ':')) {
            ++c.p;
            seconds = read_wrapping(c);
        }
    }
    int32_t nanos = at_field(c, '.') ? read_fraction_nanos(c) : 0;
    return {true, hours * 3600 + minutes * 60 + seconds, nanos};
}

// After a date or its time: a signed zone of hours and optional ":" minutes,
// in minutes.
int32_t read_zone(Cursor& c) {
    if (!is_sign(c.peek()) || !is_digit(c.peek(1))) return 0;
    bool west = c.peek() == '-';
    ++c.p;
    uint32_t hours = uint32_t(read_wrapping(c)), minutes = 0;
    if (at_field(c, ':')) {
        ++c.p;
        minutes = uint32_t(read_wrapping(c));
    }
    uint32_t offset = hours * 60u + minutes;
    return int32_t(west ? 0u - offset : offset);
}

// The day number needs no range checks: month 13 or day 0 roll over.
Value& finish_date(Cursor& c, Value& out, int64_t year, int64_t month, int64_t day) {
    TimeOfDay time = read_time_of_day(c);
    int32_t zone = read_zone(c);
    if (lower(c.peek()) == 'z') ++c.p;
    return set_date(out, days_from_civil(year, month, day), time.present, int64_t(time.secs), time.nanos, zone);
}

constexpr std::string_view month_names = "janfebmaraprmayjunjulaugsepoctnovdec";

// 1..12 for the three letters at offset `at`, in any case; 0 for none.
int month_at(const Cursor& c, size_t at) {
    char name[3] = {lower(c.peek(at)), lower(c.peek(at + 1)), lower(c.peek(at + 2))};
    for (int m = 0; m < 12; ++m)
        if (month_names.substr(size_t(m) * 3, 3) == std::string_view(name, 3)) return m + 1;
    return 0;
}

// A digit, or a sign and a digit, at `at`; with `dot` a '.' may stand for the digit.
bool starts_digits(const Cursor& c, size_t at, bool dot) {
    auto leads = [&](char ch) { return is_digit(ch) || (dot && ch == '.'); };
    return leads(c.peek(at)) || (is_sign(c.peek(at)) && leads(c.peek(at + 1)));
}

// At a sign or digit: the signed number held to 0..255.
uint8_t read_tuple_part(Cursor& c) {
    bool negative = c.peek() == '-';
    if (is_sign(c.peek())) ++c.p;
    int64_t v = negative ? -read_saturating(c) : read_saturating(c);
    return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
}

// Up to ten dot-separated parts; a trailing dot belongs to the tuple, and
// so does the dot after a tenth part.
Value& scan_tuple(Cursor& c, Value& out) {
    uint8_t parts[tuple_max] = {};
    int count = 0;
    for (;;) {
        parts[count++] = read_tuple_part(c);
        if (c.peek() != '.') break;
        ++c.p;
        if (count == tuple_max || !starts_digits(c, 0, false)) break;
    }
    set_tuple(out, 0, 0, 0, 0);
    for (int i = 0; i < count; ++i) out.as.tuple[i] = parts[i];
    if (count <= 3) out.as.tuple[3] = 255;
    out.tuple_len = uint8_t(count);
    return out;
}

// At the 'x': y is read as a decimal and rounded.
Value& scan_pair(Cursor& c, Value& out, int64_t x) {
    ++c.p;
    bool negative = c.peek() == '-';
    if (is_sign(c.peek())) ++c.p;
    size_t n = float_syntax_length(c, 0);
    double y = n ? parse_float(std::string_view(c.p, n)) : 0.0;
    c.p += n;
    return set_pair(out, x, rounded_integer(negative ? -y : y));
}

// Offset just past the run of digits that starts at `from`.
size_t after_digits(const Cursor& c, size_t from) { return from + digit_run(c, from).size(); }

enum class NumberForm { Integer, Decimal, Time, NamedDate, NumericDate, Tuple, Pair };

// What the characters after the leading digits (which end at `k`) make of
// a number token.
NumberForm number_form(const Cursor& c, size_t k) {
    char after = c.peek(k + 1);
    switch (c.peek(k)) {
    case ':': return NumberForm::Time;
    case '-':
    case '/':
        if (is_letter(after)) return month_at(c, k + 1) ? NumberForm::NamedDate : NumberForm::Integer;
        return is_digit(after) && c.peek(after_digits(c, k + 1)) == '-' ? NumberForm::NumericDate
                                                                         : NumberForm::Integer;
    case '.': return c.peek(after_digits(c, k + 1)) == '.' ? NumberForm::Tuple : NumberForm::Decimal;
    case 'e':
    case 'E': return starts_digits(c, k + 1, false) ? NumberForm::Decimal : NumberForm::Integer;
    case 'x':
    case 'X': return starts_digits(c, k + 1, true) ? NumberForm::Pair : NumberForm::Integer;
    default: return NumberForm::Integer;
    }
}

// day-month-year with the month's first three letters.
Value& scan_named_date(Cursor& c, Value& out, int64_t day, size_t k) {
    int month = month_at(c, k + 1);
    c.p += k + 4;
    int64_t year = 0;
    if (c.peek() == '-' || c.peek() == '/') {
        ++c.p;
        year = read_saturating(c);
    }
    return finish_date(c, out, year, month, day);
}

// year-month-day; the separator after the month is a '-'.
Value& scan_numeric_date(Cursor& c, Value& out, int64_t year, size_t k) {
    c.p += k + 1;
    int64_t month = read_saturating(c);
    ++c.p;
    int64_t day = read_saturating(c);
    return finish_date(c, out, year, month, day);
}

}  // namespace

int64_t saturated_integer(std::string_view digits, bool negative) {
    const uint64_t limit = negative ? uint64_t(1) << 63 : (uint64_t(1) << 63) - 1;
    uint64_t v = 0;
    for (char ch : digits) {
        uint64_t d = uint64_t(ch - '0');
        if (v > (limit - d) / 10) {
            v = limit;
            break;
        }
        v = v * 10 + d;
    }
    return negative ? int64_t(0 - v) : int64_t(v);
}

bool scan_number(Cursor& c, Value& out) {
    bool negative = c.peek() == '-';
    size_t first = is_sign(c.peek()) ? 1 : 0;
    if (!is_digit(c.peek(first))) {
        if (c.peek(first) != '.' || !is_digit(c.peek(first + 1))) return false;
        scan_decimal(c, out);
        return true;
    }
    std::string_view digits = digit_run(c, first);
    size_t k = first + digits.size();
    int64_t number = saturated_integer(digits, negative);
    switch (number_form(c, k)) {
    case NumberForm::Decimal: scan_decimal(c, out); break;
    case NumberForm::Tuple: scan_tuple(c, out); break;
    case NumberForm::NamedDate: scan_named_date(c, out, number, k); break;
    case NumberForm::NumericDate: scan_numeric_date(c, out, number, k); break;
    case NumberForm::Time:
        c.p += k;
        scan_time(c, out, digits, negative);
        break;
    case NumberForm::Pair:
        c.p += k;
        scan_pair(c, out, number);
        break;
    case NumberForm::Integer:
        c.p += k;
        set_integer(out, number);
        break;
    }
    return true;
}

bool scan_money(Cursor& c, Value& out) {
    size_t n = float_syntax_length(c, 1);
    if (n == 0) return false;
    double amount = parse_float(std::string_view(c.p + 1, n));
    c.p += 1 + n;
    set_money(out, rounded_integer(amount * 10000));
    return true;
}

}  // namespace qv::scan
