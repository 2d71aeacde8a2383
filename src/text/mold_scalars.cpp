// Numbers, characters, tuples, pairs, money, times, dates and datatypes.
#include "core/calendar.h"
#include "text/mold_internal.h"

namespace qv::mold {

namespace {

constexpr std::string_view month_names[12] = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec",
};

// n in decimal, zero-padded to `width` characters as "%0*lld" does.
void put_padded(Series* out, int64_t n, int width) {
    Digits digits = digits_of(n);
    std::string_view text = digits.view();
    if (n < 0) {
        put(out, '-');
        text.remove_prefix(1);
        width--;
    }
    for (int pad = width - int(text.size()); pad > 0; pad--) put(out, '0');
    put(out, text);
}

// The nanoseconds as "." and nine digits without their trailing zeros.
void put_fraction(Series* out, int64_t nanos) {
    if (nanos <= 0) return;
    Digits digits = digits_of(nanos);
    std::string_view text = digits.view();
    put(out, '.');
    for (int pad = 9 - int(text.size()); pad > 0; pad--) put(out, '0');
    put(out, text.substr(0, text.find_last_not_of('0') + 1));
}

// "h:mm", or "h:mm:ss" when asked for the seconds.
void put_clock(Series* out, int64_t hours, int64_t minutes, int64_t seconds, bool with_seconds) {
    put_int(out, hours);
    put(out, ':');
    put_padded(out, minutes, 2);
    if (!with_seconds) return;
    put(out, ':');
    put_padded(out, seconds, 2);
}

void put_zone(Series* out, int32_t zone) {
    if (zone == 0) return;
    int64_t minutes = zone < 0 ? -int64_t(zone) : zone;
    put(out, zone < 0 ? '-' : '+');
    put_int(out, minutes / 60);
    put(out, ':');
    put_padded(out, minutes % 60, 2);
}

}  // namespace

void mold_logic(Series* out, const Value& v, MoldMode) { put(out, v.as.integer ? "true" : "false"); }

void mold_integer(Series* out, const Value& v, MoldMode) { put_int(out, v.as.integer); }

// "%.15g", and ".0" when that reads as an integer (inf and nan stay as they are).
void mold_decimal(Series* out, const Value& v, MoldMode) {
    char text[64];
    char* end = std::to_chars(text, text + sizeof text, v.as.decimal, std::chars_format::general, 15).ptr;
    std::string_view written(text, size_t(end - text));
    put(out, written);
    if (written.find_first_of(".eni") == std::string_view::npos) put(out, ".0");
}

void mold_char(Series* out, const Value& v, MoldMode mode) {
    uint8_t c = v.as.chr;
    if (mode == MoldMode::Form) {
        put(out, char(c));
        return;
    }
    put(out, "#\"");
    if (c == '"')
        put(out, "^\"");
    else
        mold_char_escape(out, c);
    put(out, '"');
}

void mold_tuple(Series* out, const Value& v, MoldMode) {
    int parts = v.tuple_len < 1 ? 3 : v.tuple_len > tuple_max ? tuple_max : v.tuple_len;
    for (int i = 0; i < parts; i++) {
        if (i) put(out, '.');
        put_int(out, v.as.tuple[i]);
    }
}

void mold_pair(Series* out, const Value& v, MoldMode) {
    put_int(out, v.as.pair.x);
    put(out, 'x');
    put_int(out, v.as.pair.y);
}

// Whole units and two decimals; the last two of the four stored digits are cut.
void mold_money(Series* out, const Value& v, MoldMode) {
    int64_t amount = v.as.money;
    uint64_t magnitude = amount < 0 ? 0 - uint64_t(amount) : uint64_t(amount);
    if (amount < 0) put(out, '-');
    put(out, '$');
    put(out, digits_of(magnitude / 10000).view());
    put(out, '.');
    put_padded(out, int64_t(magnitude % 10000 / 100), 2);
}

void mold_time(Series* out, const Value& v, MoldMode) {
    int64_t secs = v.as.time.secs;
    int32_t nanos = v.as.time.nanos;
    if (secs == 0 && nanos == 0) {
        put(out, "0:00");
        return;
    }
    // A negative time is written as a minus and its magnitude. The total is
    // taken first, so a fraction whose sign differs from the seconds' (as
    // in -2 s + 0.75 s) still reads right.
    __int128 total = __int128(secs) * 1000000000 + nanos;
    bool negative = total < 0;
    if (negative) put(out, '-');
    unsigned __int128 size = negative ? -(unsigned __int128)(total) : (unsigned __int128)(total);
    uint64_t magnitude = uint64_t(size / 1000000000);
    int64_t fraction = int64_t(size % 1000000000);
    int64_t seconds = int64_t(magnitude % 60);
    put_clock(out, int64_t(magnitude / 3600), int64_t(magnitude / 60 % 60), seconds, seconds != 0 || fraction != 0);
    put_fraction(out, fraction);
}

void mold_date(Series* out, const Value& v, MoldMode) {
    CivilDate civil = civil_from_days(v.as.date.day);
    put_int(out, civil.day);
    put(out, '-');
    put(out, month_names[civil.month - 1]);
    put(out, '-');
    put_padded(out, civil.year, 4);
    if (v.flags & date_has_time) {
        int64_t secs = v.as.date.secs;
        int32_t nanos = v.as.date.nanos;
        put(out, '/');
        put_clock(out, secs / 3600, secs / 60 % 60, secs % 60, nanos > 0 || secs % 60 != 0);
        put_fraction(out, nanos);
    }
    put_zone(out, v.as.date.zone);
}

void mold_datatype(Series* out, const Value& v, MoldMode mode) {
    std::string_view name = type_name_of(v);
    if (mode == MoldMode::Form && name.ends_with('!')) name.remove_suffix(1);
    put(out, name);
}

}  // namespace qv::mold
