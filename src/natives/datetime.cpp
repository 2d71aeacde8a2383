#include "natives/datetime.h"

#include <limits>

#include "core/calendar.h"
#include "core/series.h"
#include "eval/native.h"
#include "natives/arith.h"

namespace qv {

namespace {

constexpr int64_t nanos_per_second = 1000000000;
constexpr int64_t seconds_per_day = 86400;

int64_t floor_div(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// A date part of a block: integers as they are, decimals rounded, chars by
// code, anything else `otherwise`.
int64_t date_part(const Value& v, int64_t otherwise) {
    switch (v.type) {
        case TypeId::Integer: return v.as.integer;
        case TypeId::Decimal: return round_to_int64(v.as.decimal);
        case TypeId::Char: return v.as.chr;
        default: return otherwise;
    }
}

struct ClockFields {
    int64_t day;
    int64_t secs;
};

ClockFields clock_fields(const std::tm& tm) {
    return {days_from_civil(int64_t(tm.tm_year) + 1900, tm.tm_mon + 1, tm.tm_mday),
            int64_t(tm.tm_hour) * 3600 + tm.tm_min * 60 + tm.tm_sec};
}

// The runtime's broken-down time, or 0:00 on day 0 of January 1900 when it
// cannot represent the moment.
std::tm broken_down(std::time_t t, bool utc) {
    std::tm fields{};
    if (!(utc ? gmtime_r(&t, &fields) : localtime_r(&t, &fields))) fields = std::tm{};
    return fields;
}

// The parts of the moment that `now` gives for its refinements, in the
// order they are tested.
struct NowPart {
    const char* refinement;
    Value& (*read)(Value& out, const Value& moment);
};

constexpr NowPart now_parts[] = {
    {"year", [](Value& out, const Value& m) -> Value& { return set_integer(out, civil_from_days(m.as.date.day).year); }},
    {"month", [](Value& out, const Value& m) -> Value& { return set_integer(out, civil_from_days(m.as.date.day).month); }},
    {"day", [](Value& out, const Value& m) -> Value& { return set_integer(out, civil_from_days(m.as.date.day).day); }},
    {"weekday", [](Value& out, const Value& m) -> Value& { return set_integer(out, weekday_of(m.as.date.day)); }},
    {"yearday", [](Value& out, const Value& m) -> Value& { return set_integer(out, yearday_of(m.as.date.day)); }},
    {"zone", [](Value& out, const Value& m) -> Value& { return set_time(out, int64_t(m.as.date.zone) * 60, 0); }},
    {"time", [](Value& out, const Value& m) -> Value& { return set_time(out, m.as.date.secs, 0); }},
    {"date", [](Value& out, const Value& m) -> Value& { return set_date(out, m.as.date.day, false, 0, 0, 0); }},
};

}  // namespace

int64_t time_total(const Value& t) { return wrap_add(wrap_mul(t.as.time.secs, nanos_per_second), t.as.time.nanos); }

Value& time_from_total(Value& out, int64_t total) {
    return set_time(out, total / nanos_per_second, int32_t(total % nanos_per_second));
}

Value& time_combine(Value& out, const Value& a, const Value& b, int sign) {
    int64_t secs = sign > 0 ? wrap_add(a.as.time.secs, b.as.time.secs) : wrap_sub(a.as.time.secs, b.as.time.secs);
    int64_t nanos = int64_t(a.as.time.nanos) + sign * int64_t(b.as.time.nanos);
    // The seconds and the fraction of the result share one sign, as the
    // molder and the scanner read times: whole seconds carry over, then a
    // fraction of the other sign borrows one second.
    secs = wrap_add(secs, nanos / nanos_per_second);
    nanos %= nanos_per_second;
    if (secs > 0 && nanos < 0) {
        secs--;
        nanos += nanos_per_second;
    } else if (secs < 0 && nanos > 0) {
        secs++;
        nanos -= nanos_per_second;
    }
    return set_time(out, secs, int32_t(nanos));
}

Value& date_add_days(Value& out, const Value& date, int64_t days) {
    Value moved = date;
    moved.as.date.day = wrap_add(date.as.date.day, days);
    return out = moved;
}

Value& date_add_seconds(Value& out, const Value& date, int64_t secs) {
    int64_t s = wrap_add(date.as.date.secs, secs);
    int64_t days = floor_div(s, seconds_per_day);
    Value moved = date;
    moved.as.date.day = wrap_add(date.as.date.day, days);
    moved.as.date.secs = s - days * seconds_per_day;
    return out = moved;
}

int weekday_of(int64_t day) {
    // Day 0 was a Thursday; (day + 3) mod 7 counts from Monday without
    // forming day + 3, which could overflow.
    return int((day % 7 + 3 + 7) % 7) + 1;
}

int64_t yearday_of(int64_t day) {
    int64_t first = days_from_civil(civil_from_days(day).year, 1, 1);
    return wrap_add(wrap_sub(day, first), 1);
}

bool date_from_block(Value& out, const Value& block) {
    if (block.type != TypeId::Block && block.type != TypeId::Paren) return false;
    int64_t n = value_length(block);
    if (n < 3 || n > 5) return false;
    const Value* parts = value_at(block);
    int64_t first = date_part(parts[0], 0);
    int64_t month = date_part(parts[1], -1);
    int64_t third = date_part(parts[2], 0);
    if (month < 1 || month > 12) return false;
    int64_t year = first > 99 ? first : third;
    int64_t day = first > 99 ? third : first;
    if (year < 0 || year > 9999) return false;

    bool has_time = n >= 4;
    if (has_time && parts[3].type != TypeId::Time) return false;
    int64_t zone = 0;
    if (n == 5) {
        if (parts[4].type != TypeId::Time) return false;
        zone = parts[4].as.time.secs / 60;
        // A zone that does not fit the date's field would come out as
        // another zone; refuse it instead.
        if (zone < std::numeric_limits<int32_t>::min() || zone > std::numeric_limits<int32_t>::max()) return false;
    }
    int64_t secs = has_time ? parts[3].as.time.secs : 0;
    set_date(out, days_from_civil(year, month, day), has_time, secs, 0, int32_t(zone));
    return true;
}

Value& date_from_clock(Value& out, std::time_t t, bool utc) {
    ClockFields universal = clock_fields(broken_down(t, true));
    if (utc) return set_date(out, universal.day, true, universal.secs, 0, 0);
    ClockFields local = clock_fields(broken_down(t, false));
    int64_t offset = (local.day - universal.day) * seconds_per_day + local.secs - universal.secs;
    return set_date(out, local.day, true, local.secs, 0, int32_t(offset / 60));
}

Value& now_date(Value& out, bool utc) { return date_from_clock(out, std::time(nullptr), utc); }

void native_now(Value& out, Value* args, int count) {
    Value moment;
    now_date(moment, refinement_given(args, count, "utc"));
    for (const NowPart& part : now_parts) {
        if (refinement_given(args, count, part.refinement)) {
            part.read(out, moment);
            return;
        }
    }
    out = moment;
}

int64_t money_units(const Value& number) { return scale_int64(10000, number); }

int64_t money_whole_cents(double x) { return wrap_mul(round_to_int64(x * 100), 100); }

}  // namespace qv
