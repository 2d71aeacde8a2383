// Components of scalars reached by paths: image pixels and sizes, tuple
// bytes, pair coordinates, time and date fields.
#include <cmath>
#include <cstdint>

#include "core/calendar.h"
#include "core/error.h"
#include "core/symbol.h"
#include "eval/path_parts.h"

namespace qv {

namespace {

// A null name matches nothing; the spelling is interned again on every call and then compared with
// `same_name`.
bool is_named(const Symbol* name, const char* spelling) { return name && same_name(name, intern(spelling)); }

// The error reports the selector's spelling, or "?" when the selector is not a word.
[[noreturn]] void raise_no_field(const Value& selector) { raise_error("no-field", selector_text(selector, "?"), nullptr); }
// The error reports the selector's spelling, or "path" when the selector is not a word.
[[noreturn]] void raise_invalid_path(const Value& selector) {
    raise_error("invalid-path", selector_text(selector, "path"), nullptr);
}
[[noreturn]] void raise_out_of_range() { raise_error("out-of-range", nullptr, nullptr); }

// NaN gives 0. Values beyond about ±9.2e18 are clamped to the int64 limits before `llround` sees
// them. `llround` rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int64_t round_half_away(double d) {
    if (std::isnan(d)) return 0;
    if (d >= 9.2e18) return INT64_MAX;
    if (d <= -9.2e18) return INT64_MIN;
    return std::llround(d);
}

// --- selection ---

void select_image(Value& current, const Value& sel) {
    // A null image reads as 0×0, so every integer selector is out of range before `pixels` is
    // touched.
    const ImageRecord* img = current.as.img.image;
    int64_t w = img ? img->width : 0, h = img ? img->height : 0;
    if (sel.type == TypeId::Integer) {
        int64_t n = sel.as.integer;
        // Pixels are numbered from 1, and each one is 4 bytes at offset (n-1)*4. For a 3×2 image,
        // n runs from 1 to 6, and pixel 6 starts at byte 20.
        if (n < 1 || n > w * h) raise_out_of_range();
        const uint8_t* p = img->pixels + (n - 1) * 4;
        set_tuple(current, p[0], p[1], p[2], p[3]);
    } else if (const Symbol* name = selector_symbol(sel)) {
        if (is_named(name, "size"))
            set_pair(current, w, h);
        else if (is_named(name, "width"))
            set_integer(current, w);
        else if (is_named(name, "height"))
            set_integer(current, h);
        else
            raise_no_field(sel);
    } else {
        raise_invalid_path(sel);
    }
}

// Only integer selectors from 1 to `tuple_len` are accepted. For 1.2.3, /3 gives 3 and /4 raises
// out-of-range.
void select_tuple(Value& current, const Value& sel) {
    if (sel.type != TypeId::Integer) raise_invalid_path(sel);
    int64_t n = sel.as.integer;
    if (n < 1 || n > current.tuple_len) raise_out_of_range();
    set_integer(current, current.as.tuple[n - 1]);
}

void select_pair(Value& current, const Value& sel) {
    int64_t x = current.as.pair.x, y = current.as.pair.y;
    if (sel.type == TypeId::Integer) {
        // An integer selector of 1 gives x and 2 gives y. Any other integer gives 0 without an
        // error, unlike an unknown name.
        set_integer(current, sel.as.integer == 1 ? x : sel.as.integer == 2 ? y : 0);
    } else if (const Symbol* name = selector_symbol(sel)) {
        if (!is_named(name, "x") && !is_named(name, "y")) raise_no_field(sel);
        set_integer(current, is_named(name, "x") ? x : y);
    } else {
        raise_invalid_path(sel);
    }
}

// Every field comes from `secs` and `nanos`, and hours are not wrapped at 24. Example: secs 3725
// with nanos 500000000 gives hour 1, minute 2 (125/60) and second 5.5.
void select_time(Value& current, const Value& sel) {
    const Symbol* name = selector_symbol(sel);
    if (!name) raise_invalid_path(sel);
    int64_t secs = current.as.time.secs;
    int32_t nanos = current.as.time.nanos;
    if (is_named(name, "hour"))
        set_integer(current, secs / 3600);
    else if (is_named(name, "minute"))
        set_integer(current, (secs % 3600) / 60);
    else if (is_named(name, "second"))
        set_decimal(current, double(secs % 60) + nanos / 1e9);
    else
        raise_no_field(sel);
}

struct DateField {
    const char* name;
    void (*read)(Value& out, const Value& date);
};

CivilDate civil_of(const Value& d) { return civil_from_days(d.as.date.day); }

// The table is scanned in order by `select_date`. A weekday is computed as ((day+3) mod 7, made
// non-negative) + 1, which keeps it in 1..7 even for negative day numbers: day 0 gives 4 and day
// -1 gives 3.
const DateField date_fields[] = {
    {"year", [](Value& out, const Value& d) { set_integer(out, civil_of(d).year); }},
    {"month", [](Value& out, const Value& d) { set_integer(out, civil_of(d).month); }},
    {"day", [](Value& out, const Value& d) { set_integer(out, civil_of(d).day); }},
    {"date", [](Value& out, const Value& d) { set_date(out, d.as.date.day, false, 0, 0, 0); }},
    {"time",
     [](Value& out, const Value& d) {
         // A date without the `date_has_time` flag has no time, so this field gives none.
         if (d.flags & date_has_time)
             set_time(out, d.as.date.secs, d.as.date.nanos);
         else
             set_none(out);
     }},
    {"zone", [](Value& out, const Value& d) { set_time(out, int64_t(d.as.date.zone) * 60, 0); }},
    {"weekday", [](Value& out, const Value& d) { set_integer(out, ((d.as.date.day + 3) % 7 + 7) % 7 + 1); }},
    {"yearday",
     [](Value& out, const Value& d) {
         // The day number of January 1 of the same year is subtracted, so January 1 itself gives
         // 1.
         set_integer(out, d.as.date.day - days_from_civil(civil_of(d).year, 1, 1) + 1);
     }},
};

void select_date(Value& current, const Value& sel) {
    const Symbol* name = selector_symbol(sel);
    if (!name) raise_invalid_path(sel);
    for (const DateField& f : date_fields) {
        if (is_named(name, f.name)) {
            // `read` writes into `current`, which is also its source, so the date is copied before
            // it can be overwritten.
            Value date = current;
            f.read(current, date);
            return;
        }
    }
    raise_no_field(sel);
}

// --- assignment ---

void assign_pair(Value& slot, const Value& key, const Value& v) {
    const Symbol* name = selector_symbol(key);
    if (!name) return;
    bool is_x = is_named(name, "x");
    if (!is_x && !is_named(name, "y")) raise_no_field(key);
    // An integer is taken as it is and a decimal is rounded half away from zero (2.5 gives 3). Any
    // other type sets the coordinate to 0.
    int64_t n = v.type == TypeId::Integer ? v.as.integer : v.type == TypeId::Decimal ? round_half_away(v.as.decimal) : 0;
    (is_x ? slot.as.pair.x : slot.as.pair.y) = n;
}

void assign_tuple(Value& slot, const Value& key, const Value& v) {
    // A key that is not an integer leaves the tuple unchanged. The index is checked against
    // `tuple_max`, and the value keeps only its low byte: 300 stores 44, and a non-integer stores
    // 0.
    if (key.type != TypeId::Integer) return;
    int64_t n = key.as.integer;
    if (n < 1 || n > tuple_max) raise_out_of_range();
    slot.as.tuple[n - 1] = v.type == TypeId::Integer ? uint8_t(v.as.integer & 0xFF) : 0;
}

// Finite decimals under 9e18 in size are truncated toward zero (3.9 gives 3). Anything that is
// neither an integer nor such a decimal raises invalid-arg.
int64_t date_component(const Value& v) {
    if (v.type == TypeId::Integer) return v.as.integer;
    if (v.type == TypeId::Decimal && std::isfinite(v.as.decimal) && std::fabs(v.as.decimal) < 9e18)
        return int64_t(v.as.decimal);
    raise_error("invalid-arg", "date", nullptr);
}

// `which` picks year (0), month (1) or day (2). Only that part is replaced before the day number
// is rebuilt; the time and zone are left as they were.
void set_civil(Value& date, int which, const Value& v) {
    CivilDate c = civil_of(date);
    int64_t parts[3] = {c.year, c.month, c.day};
    parts[which] = date_component(v);
    date.as.date.day = days_from_civil(parts[0], parts[1], parts[2]);
}

// The zone is stored in minutes. A time is divided by 60 (19800 seconds gives 330), a date's zone
// is copied, and an integer counts hours (2 gives 120).
void set_zone(Value& date, const Value& v) {
    if (v.type == TypeId::Time)
        date.as.date.zone = int32_t(v.as.time.secs / 60);
    else if (v.type == TypeId::Date)
        date.as.date.zone = v.as.date.zone;
    else if (v.type == TypeId::Integer)
        date.as.date.zone = int32_t(v.as.integer * 60);
    else
        raise_error("invalid-arg", "zone", nullptr);
}

void set_time_of_day(Value& date, const Value& v) {
    auto& d = date.as.date;
    switch (v.type) {
        case TypeId::None:
            // Assigning none removes the time, and it also clears the zone.
            d.secs = d.nanos = d.zone = 0;
            date.flags &= uint8_t(~date_has_time);
            return;
        case TypeId::Time: d.secs = v.as.time.secs, d.nanos = v.as.time.nanos; break;
        case TypeId::Date: d.secs = v.as.date.secs, d.nanos = v.as.date.nanos; break;
        case TypeId::Integer: d.secs = v.as.integer, d.nanos = 0; break;
        case TypeId::Decimal: {
            double whole = std::floor(v.as.decimal);
            // Rounding the fraction can reach a whole second, which carries into `secs`. For
            // example, 12.9999999999 splits into whole 12 and nanos 1000000000, giving secs 13 and
            // nanos 0. With `floor`, -1.25 gives secs -2 and nanos 750000000.
            int64_t nanos = round_half_away((v.as.decimal - whole) * 1e9);
            d.secs = round_half_away(whole) + nanos / 1000000000;
            d.nanos = int32_t(nanos % 1000000000);
            break;
        }
        default: raise_error("invalid-arg", "time", nullptr);
    }
    date.flags |= date_has_time;
}

void assign_date(Value& slot, const Value& key, const Value& v) {
    const Symbol* name = selector_symbol(key);
    // A selector that is not a word leaves the date unchanged.
    if (!name) return;
    if (is_named(name, "year"))
        set_civil(slot, 0, v);
    else if (is_named(name, "month"))
        set_civil(slot, 1, v);
    else if (is_named(name, "day"))
        set_civil(slot, 2, v);
    else if (is_named(name, "date")) {
        // Only the day number is taken from the given date; the target keeps its own time and
        // zone.
        if (v.type != TypeId::Date) raise_error("invalid-arg", "date", nullptr);
        slot.as.date.day = v.as.date.day;
    } else if (is_named(name, "zone"))
        set_zone(slot, v);
    else if (is_named(name, "time"))
        set_time_of_day(slot, v);
    else
        raise_no_field(key);
}

}  // namespace

// The selected component replaces `current` in place. For other types, false is returned and
// `current` is left untouched.
bool select_component(Value& current, const Value& selector) {
    switch (current.type) {
        case TypeId::Image: select_image(current, selector); return true;
        case TypeId::Tuple: select_tuple(current, selector); return true;
        case TypeId::Pair: select_pair(current, selector); return true;
        case TypeId::Time: select_time(current, selector); return true;
        case TypeId::Date: select_date(current, selector); return true;
        default: return false;
    }
}

// The slot's scalar is changed in place, which is why a variable or field slot is needed. Images
// are not handled here.
bool assign_component(Value& slot, const Value& key, const Value& v) {
    switch (slot.type) {
        case TypeId::Pair: assign_pair(slot, key, v); return true;
        case TypeId::Tuple: assign_tuple(slot, key, v); return true;
        case TypeId::Date: assign_date(slot, key, v); return true;
        default: return false;
    }
}

}  // namespace qv
