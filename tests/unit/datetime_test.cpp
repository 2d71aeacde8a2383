/*
 * Tests for the date, time and money natives, checked mostly against the C library's UTC calendar,
 * whose gmtime_r and timegm give the expected fields and day numbers. A time is split into whole
 * seconds and nanoseconds, both parts sharing one sign. A date holds a day count from 1970,
 * seconds in the day, nanoseconds, a zone in minutes and a flag for a present time. A seeded
 * generator spreads the date-moving cases, and ZoneScope swaps TZ so the clock tests get their
 * local zone and fields from the library. Other tests build dates from blocks, including every
 * datatype in every slot, and turn numbers into money units of one ten-thousandth.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <initializer_list>
#include <limits>
#include <string>

#include "core/calendar.h"
#include "core/series.h"
#include "natives/arith.h"
#include "natives/datetime.h"
#include "value_builders.h"

using namespace qv;
using namespace qv::builders;

namespace {

// Seconds in one day; instants here are seconds since 1970 in UTC.
constexpr int64_t day_secs = 86400;


// The C library's own calendar: the day number and seconds of a UTC instant.
std::tm utc_fields(int64_t instant) {
    std::time_t t = std::time_t(instant);
    std::tm tm{};
    gmtime_r(&t, &tm);
    return tm;
}

// Day number of a civil date: timegm gives the seconds at its midnight, and out-of-range fields
// are normalised the way timegm does.
int64_t library_day(int64_t year, int month, int day) {
    std::tm tm{};
    tm.tm_year = int(year - 1900);
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    std::time_t t = timegm(&tm);
    // Division rounds toward minus infinity for instants before 1970, so -86400 gives day -1.
    return t >= 0 ? t / day_secs : (t - day_secs + 1) / day_secs;
}

// A small deterministic generator for spread-out cases.
struct Lcg {
    uint64_t state;
    // Each call advances the state and maps its upper bits by remainder into [lo, hi] inclusive;
    // one seed always gives one sequence.
    int64_t next(int64_t lo, int64_t hi) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return lo + int64_t((state >> 11) % uint64_t(hi - lo + 1));
    }
};

// Sets TZ for one scope and puts the previous setting back.
class ZoneScope {
public:
    // Keeps any previous TZ before overwriting it; tzset makes the C library reread it, so local
    // conversions see the new zone.
    explicit ZoneScope(const char* zone) {
        const char* old = std::getenv("TZ");
        had_ = old != nullptr;
        if (had_) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    // Puts back the old TZ, or removes it if none was set, then rereads it.
    ~ZoneScope() {
        if (had_)
            setenv("TZ", old_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool had_;
    std::string old_;
};

}  // namespace

// A total is in nanoseconds: -1500000000 splits into -1 s and -500000000 ns, both truncated toward
// zero.
TEST(DateTimeTimes, TotalsAndCombining) {
    struct Case {
        const char* what;
        int64_t total;
        int64_t secs;
        int32_t nanos;
    } totals[] = {
        {"positive", 1500000000, 1, 500000000},
        {"negative truncates both parts", -1500000000, -1, -500000000},
        {"whole", -2000000000, -2, 0},
    };
    for (const Case& c : totals) {
        SCOPED_TRACE(c.what);
        Value t;
        time_from_total(t, c.total);
        EXPECT_EQ(t.as.time.secs, c.secs);
        EXPECT_EQ(t.as.time.nanos, c.nanos);
        EXPECT_EQ(time_total(t), c.total);
    }

    struct Combine {
        const char* what;
        Value a, b;
        int sign;
        int64_t secs;
        int32_t nanos;
    } combines[] = {
        {"carry into seconds", time_of(1, 700000000), time_of(2, 600000000), 1, 4, 300000000},
        {"borrow from seconds", time_of(5, 100000000), time_of(2, 600000000), -1, 2, 500000000},
        {"negative result has a negative fraction", time_of(0, 500000000), time_of(1), -1, 0, -500000000},
        {"negative with negative fraction", time_of(-2, -500000000), time_of(1, 700000000), 1, 0, -800000000},
        {"crossing zero borrows", time_of(-1, -500000000), time_of(2), 1, 0, 500000000},
        {"no carry needed", time_of(1, 1), time_of(1, 1), 1, 2, 2},
        {"seconds wrap", time_of(INT64_MAX), time_of(1), 1, INT64_MIN, 0},
    };
    // time_combine adds b times sign with carry: 1.7 s + 2.6 s gives 4 s and 300000000 ns, while
    // INT64_MAX + 1 s wraps to INT64_MIN.
    for (const Combine& c : combines) {
        SCOPED_TRACE(c.what);
        Value out;
        time_combine(out, c.a, c.b, c.sign);
        EXPECT_EQ(out.as.time.secs, c.secs);
        EXPECT_EQ(out.as.time.nanos, c.nanos);
    }
}

// Moving a date by seconds against the C library's calendar, over several
// centuries either side of 1970 and deltas of up to a few years.
TEST(DateTimeDates, MovingBySecondsMatchesTheLibrary) {
    // A fixed seed, so a failing case repeats on every run.
    Lcg rng{42};
    for (int i = 0; i < 5000; i++) {
        // About 410 years either side of 1970, with deltas of up to about three years.
        int64_t day = rng.next(-150000, 150000);
        int64_t secs = rng.next(0, day_secs - 1);
        int64_t delta = rng.next(-100000000, 100000000);
        Value start;
        // Day, time flag, seconds, nanoseconds, and a zone in minutes, as the next test's checks
        // show.
        set_date(start, day, true, secs, 250, -330);
        Value moved;
        date_add_seconds(moved, start, delta);
        // The expected fields ignore the zone, so the stored UTC day and seconds must move by
        // exactly delta.
        std::tm want = utc_fields(day * day_secs + secs + delta);
        CivilDate got = civil_from_days(moved.as.date.day);
        SCOPED_TRACE(std::to_string(day) + " " + std::to_string(secs) + " " + std::to_string(delta));
        ASSERT_EQ(got.year, want.tm_year + 1900);
        ASSERT_EQ(got.month, want.tm_mon + 1);
        ASSERT_EQ(got.day, want.tm_mday);
        ASSERT_EQ(moved.as.date.secs, want.tm_hour * 3600 + want.tm_min * 60 + want.tm_sec);
        ASSERT_EQ(moved.as.date.zone, -330);  // kept, as are nanoseconds and flag
        ASSERT_EQ(moved.as.date.nanos, 250);
        ASSERT_EQ(moved.flags, date_has_time);
    }
}

TEST(DateTimeDates, MovingByDaysKeepsTheRest) {
    Value start;
    set_date(start, 10, true, 3600, 7, 60);
    Value moved;
    // Day 10 moved back 11 days gives day -1.
    date_add_days(moved, start, -11);
    EXPECT_EQ(moved.as.date.day, -1);
    EXPECT_EQ(moved.as.date.secs, 3600);
    EXPECT_EQ(moved.as.date.nanos, 7);
    EXPECT_EQ(moved.as.date.zone, 60);
    date_add_days(moved, start, INT64_MAX);  // far outside the calendar: wraps, no fault
    // INT64_MAX + 10 wraps to INT64_MIN + 9.
    EXPECT_EQ(moved.as.date.day, INT64_MIN + 9);
}

TEST(DateTimeDates, WeekdayAndYeardayMatchTheLibrary) {
    for (int64_t day = -800000; day <= 800000; day += 997) {
        SCOPED_TRACE(day);
        std::tm want = utc_fields(day * day_secs);
        // Weekdays run 1..7 with Sunday as 7, so the library's 0 maps to 7; year days start at 1.
        EXPECT_EQ(weekday_of(day), want.tm_wday == 0 ? 7 : want.tm_wday);
        EXPECT_EQ(yearday_of(day), want.tm_yday + 1);
    }
    EXPECT_EQ(weekday_of(0), 4);  // 1 January 1970 was a Thursday
    EXPECT_EQ(weekday_of(-1), 3);
    EXPECT_EQ(yearday_of(days_from_civil(2000, 12, 31)), 366);
    // Even the extreme day counts must land in 1..7.
    EXPECT_GE(weekday_of(INT64_MIN), 1);
    EXPECT_LE(weekday_of(INT64_MAX), 7);
}

TEST(DateTimeBlocks, DatesFromBlocks) {
    // Index 1 skips the leading 0, so the date is read from 2000 on.
    Value shifted = block({integer(0), integer(2000), integer(3), integer(15)});
    shifted.as.ser.index = 1;
    Value word;
    set_word(word, TypeId::Word, "march");
    // For example {99, 1, 1} reads 99 as the day, so day 99 of January in year 1 runs on to 9
    // April; 1999.5 rounds to 2000 and 2.4 to 2.
    struct Case {
        const char* what;
        Value block;
        int64_t year;
        int month, day;
        bool has_time = false;
        int64_t secs = 0;
        int32_t zone = 0;
    } makes[] = {
        {"year first", block({integer(2000), integer(3), integer(15)}), 2000, 3, 15},
        {"day first", block({integer(15), integer(3), integer(2000)}), 2000, 3, 15},
        {"day counts on past the month", block({integer(2000), integer(2), integer(30)}), 2000, 3, 1},
        {"day 0 is the day before", block({integer(2000), integer(3), integer(0)}), 2000, 2, 29},
        {"small first number is a day", block({integer(1), integer(2), integer(3)}), 3, 2, 1},
        {"99 is still a day", block({integer(99), integer(1), integer(1)}), 1, 4, 9},
        {"decimals round, chars by code", block({decimal_value(1999.5), chr(2), decimal_value(2.4)}), 2000, 2, 2},
        {"from the position", shifted, 2000, 3, 15},
        {"paren", block({integer(2000), integer(1), integer(1)}, TypeId::Paren), 2000, 1, 1},
        {"time and zone", block({integer(2000), integer(1), integer(1), time_of(36000), time_of(-8 * 3600)}), 2000,
         1, 1, true, 36000, -480},
        {"time of day not reduced", block({integer(2000), integer(1), integer(1), time_of(25 * 3600)}), 2000, 1, 1,
         true, 25 * 3600},
        {"non-number day reads 0", block({integer(2000), integer(3), word}), 2000, 2, 29},
    };
    for (const Case& c : makes) {
        SCOPED_TRACE(c.what);
        Value out;
        ASSERT_TRUE(date_from_block(out, c.block));
        ASSERT_EQ(out.type, TypeId::Date);
        EXPECT_EQ(out.as.date.day, library_day(c.year, c.month, c.day));
        EXPECT_EQ(out.flags != 0, c.has_time);
        EXPECT_EQ(out.as.date.secs, c.secs);
        EXPECT_EQ(out.as.date.zone, c.zone);
        EXPECT_EQ(out.as.date.nanos, 0);
    }

    struct Failure {
        const char* what;
        Value block;
    } failures[] = {
        {"two values", block({integer(2000), integer(1)})},
        {"month 13", block({integer(2000), integer(13), integer(1)})},
        {"month 0", block({integer(2000), integer(0), integer(1)})},
        {"month not a number", block({integer(2000), word, integer(1)})},
        {"month at the integer limit", block({integer(2000), integer(INT64_MIN), integer(1)})},
        {"year 10000", block({integer(10000), integer(1), integer(1)})},
        {"negative year", block({integer(1), integer(1), integer(-1)})},
        {"fourth not a time", block({integer(2000), integer(1), integer(1), integer(10)})},
        {"fifth not a time", block({integer(2000), integer(1), integer(1), time_of(0), integer(1)})},
        {"zone beyond its field", block({integer(2000), integer(1), integer(1), time_of(0), time_of(INT64_MAX)})},
        {"sixth value", block({integer(2000), integer(1), integer(1), time_of(0), time_of(0), time_of(0)})},
        {"not a block", integer(2000)},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.what);
        // Out starts as integer 7, so any write on failure would show.
        Value out = integer(7);
        EXPECT_FALSE(date_from_block(out, f.block));
        EXPECT_EQ(out.type, TypeId::Integer);  // untouched
    }
}

// Bare cells of each datatype go into each of the first five slots, so date_from_block meets null
// series and records in every position.
TEST(DateTimeBlocks, EveryDatatypeInEverySlot) {
    Value samples[type_id_count];
    for (int id = 0; id < type_id_count; id++) {
        samples[id] = Value{};
        samples[id].type = TypeId(id);  // bare cells: null series and records
    }
    for (int slot = 0; slot < 5; slot++)
        for (const Value& sample : samples) {
            Value parts[5] = {integer(2000), integer(1), integer(1), time_of(0), time_of(0)};
            parts[slot] = sample;
            Value b = block({});
            // The call comes before each append, so lengths 0 through 5 are all tried; whatever
            // the result, out must be a date exactly when it succeeded.
            for (int n = 0; n <= 5; n++) {
                Value out = integer(7);
                bool made = date_from_block(out, b);
                EXPECT_EQ(out.type, made ? TypeId::Date : TypeId::Integer);
                if (n < 5) series_append_value(b.as.ser.series, parts[n]);
            }
        }
}

TEST(DateTimeClock, LocalFieldsAndZoneFromTheLibrary) {
    const std::time_t moment = 951782400 + 7 * 3600 + 5 * 60 + 9;  // 29 Feb 2000 07:05:09 UTC
    struct Case {
        const char* tz;
        int32_t zone;
    } zones[] = {{"UTC0", 0}, {"EST5", -300}, {"<+0530>-5:30", 330}, {"<-12>12", -720}, {"<+14>-14", 840}};
    for (const Case& c : zones) {
        SCOPED_TRACE(c.tz);
        ZoneScope scope(c.tz);
        Value local;
        date_from_clock(local, moment, false);
        // Local fields are the UTC fields of the moment shifted by the zone.
        std::tm want = utc_fields(moment + int64_t(c.zone) * 60);
        EXPECT_EQ(local.as.date.zone, c.zone);
        EXPECT_EQ(local.as.date.day, library_day(want.tm_year + 1900, want.tm_mon + 1, want.tm_mday));
        EXPECT_EQ(local.as.date.secs, want.tm_hour * 3600 + want.tm_min * 60 + want.tm_sec);
        EXPECT_EQ(local.flags, date_has_time);

        Value utc;
        // Asking for UTC must ignore TZ entirely.
        date_from_clock(utc, moment, true);
        EXPECT_EQ(utc.as.date.zone, 0);
        EXPECT_EQ(utc.as.date.day, library_day(2000, 2, 29));
        EXPECT_EQ(utc.as.date.secs, 7 * 3600 + 5 * 60 + 9);
    }
}

TEST(DateTimeClock, UnrepresentableMomentFallsBack) {
    Value d;
    // The largest time_t cannot be broken into fields, so the date falls back to day 0 of January
    // 1900, with zero seconds and zone.
    date_from_clock(d, std::numeric_limits<std::time_t>::max(), false);
    EXPECT_EQ(d.as.date.day, days_from_civil(1900, 1, 0));
    EXPECT_EQ(d.as.date.secs, 0);
    EXPECT_EQ(d.as.date.zone, 0);
}

TEST(DateTimeClock, NowIsTheCurrentSecond) {
    std::time_t before = std::time(nullptr);
    Value now;
    now_date(now, true);
    std::time_t after = std::time(nullptr);
    // The instant rebuilt from day and seconds must fall between the two library readings taken
    // around the call.
    int64_t instant = now.as.date.day * day_secs + now.as.date.secs;
    EXPECT_GE(instant, int64_t(before));
    EXPECT_LE(instant, int64_t(after));
}

TEST(DateTimeMoney, UnitsFromNumbers) {
    // Keeps the low 64 bits as a two's-complement value: the wrap integer conversion must follow.
    auto cut = [](__int128 v) { return int64_t(uint64_t(static_cast<unsigned __int128>(v))); };
    struct Case {
        Value n;
        int64_t units;
    } cases[] = {
        {integer(3), 30000},
        {integer(-2), -20000},
        {decimal_value(1.23456), 12346},  // four places, rounded
        {decimal_value(-0.000075), -1},
        {integer(INT64_MAX), cut(__int128(INT64_MAX) * 10000)},  // integers wrap, never via doubles
        {decimal_value(1e300), INT64_MIN},
    };
    // -0.000075 is -0.75 units and rounds to -1; 1e300 is beyond int64 and gives INT64_MIN.
    for (const Case& c : cases) EXPECT_EQ(money_units(c.n), c.units);

    struct Cents {
        double x;
        int64_t units;
    } cents[] = {{1.234, 12300}, {0.125, 1300}, {-0.125, -1300}, {0.004, 0}};
    // Rounds to whole cents with halves away from zero: 0.125 gives 13 cents, or 1300 units, and
    // -0.125 gives -1300.
    for (const Cents& c : cents) EXPECT_EQ(money_whole_cents(c.x), c.units) << c.x;
}
