// The proleptic Gregorian calendar on day numbers (day 0 = 1 January 1970).
#pragma once

#include <cstdint>

namespace qv {

struct CivilDate {
    int64_t year;
    int32_t month;  // 1..12
    int32_t day;    // 1..31
};

// No range checks: month 13 or day 0 roll over into the neighbouring
// month or year.
int64_t days_from_civil(int64_t year, int64_t month, int64_t day);
CivilDate civil_from_days(int64_t days);

}  // namespace qv
