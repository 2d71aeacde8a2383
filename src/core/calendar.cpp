#include "core/calendar.h"

namespace qv {

namespace {

// Division rounding toward minus infinity.
int64_t floor_div(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

constexpr int64_t days_per_era = 146097;       // 400 years
constexpr int64_t epoch_from_march_0 = 719468;  // 1970-01-01 counted from 0000-03-01

// Inputs are held far inside the 64-bit range so that no step can overflow;
// only absurd dates (beyond some 10^15 years) are affected.
constexpr int64_t limit = int64_t(1) << 52;
int64_t held(int64_t n) { return n < -limit ? -limit : n > limit ? limit : n; }

}  // namespace

// Years are counted from March so that the leap day ends the year.
int64_t days_from_civil(int64_t year, int64_t month, int64_t day) {
    year = held(year);
    month = held(month);
    day = held(day);
    bool early = month <= 2;
    int64_t y = early ? year - 1 : year;
    int64_t era = floor_div(y, 400);
    int64_t yoe = y - era * 400;
    int64_t doy = (153 * (early ? month + 9 : month - 3) + 2) / 5 + day - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * days_per_era + doe - epoch_from_march_0;
}

CivilDate civil_from_days(int64_t days) {
    int64_t z = held(days) + epoch_from_march_0;
    int64_t era = floor_div(z, days_per_era);
    int64_t doe = z - era * days_per_era;
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    int32_t day = int32_t(doy - (153 * mp + 2) / 5 + 1);
    int32_t month = int32_t(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

}  // namespace qv
