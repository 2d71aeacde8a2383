// Dates, times and money: building them, moving them, and reading the clock.
//
// A time is whole seconds plus nanoseconds; a date is a day number (day 0 =
// 1 January 1970), seconds of the day, nanoseconds, a zone in minutes and a
// has-time flag; money is a count of 1/10000 units.
#pragma once

#include <cstdint>
#include <ctime>

#include "core/value.h"

namespace qv {

// --- times

// Seconds * 1e9 + nanoseconds, wrapping at 64 bits.
int64_t time_total(const Value& t);
// A time from a nanosecond total; seconds and nanoseconds both truncate, so a
// negative total gives a negative nanosecond part.
Value& time_from_total(Value& out, int64_t total);
// Sum (sign 1) or difference (sign -1) of two times, seconds with seconds and
// nanoseconds with nanoseconds; the result's fraction is carried so that it
// has the sign of its seconds.
Value& time_combine(Value& out, const Value& a, const Value& b, int sign);

// --- dates

// The date moved by whole days; time of day, zone and flag are kept.
Value& date_add_days(Value& out, const Value& date, int64_t days);
// The date moved by seconds, carried into the day number so that the time of
// day stays within 0..86399. The date must carry a time.
Value& date_add_seconds(Value& out, const Value& date, int64_t secs);
// Monday 1 .. Sunday 7.
int weekday_of(int64_t day);
// 1 for 1 January.
int64_t yearday_of(int64_t day);

// A date from a block or paren read from its position: [year month day] or
// [day month year] (the first number above 99 is a year), then an optional
// time of day and an optional zone as times. False, with out untouched,
// when the values do not make a date.
bool date_from_block(Value& out, const Value& block);

// The moment t as a date with time: local fields and the local zone, or the
// UTC fields and zone 0.
Value& date_from_clock(Value& out, std::time_t t, bool utc);
// The current moment (one-second resolution) as above.
Value& now_date(Value& out, bool utc);
// Native `now`: the current local date and time, or with /utc the UTC one;
// /year /month /day /weekday /yearday /zone /time /date pick one part (the
// first of them given, in that order). /precise changes nothing.
void native_now(Value& out, Value* args, int count);

// --- money

// A number as money units: exact for an integer, round(x * 10000) for a decimal.
int64_t money_units(const Value& number);
// A decimal as money of whole cents: round(x * 100) * 100 units.
int64_t money_whole_cents(double x);

}  // namespace qv
