// The civil-date core: the proleptic Gregorian calendar as whole-day integer arithmetic,
// constexpr and without any library behind it. Days count from 1 January 1970.
#pragma once

#include <cstdint>

namespace vcl {

// A year divisible by 4 is a leap year, except a century year not divisible by 400.
constexpr bool IsLeapYear(std::int64_t year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// Days of month 1..12 in a common year. (A table local to the function: an inline variable
// would be a unique symbol that keeps a shared library from being unloaded.)
constexpr int CommonMonthDays(int month) {
  constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return days[month - 1];
}

// Days of month 1..12 of the year: the leap day is added to February.
constexpr int MonthDays(std::int64_t year, int month) {
  return CommonMonthDays(month) + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

// Days from 1 January 1970 to year-month-day (month 1..12, day 1..31). The year is taken to
// begin on 1 March, so that the leap day ends it, and is counted in eras of 400 years
// (146097 days each), which repeat exactly.
constexpr std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
  const std::int64_t y = year - (month <= 2 ? 1 : 0);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);          // [0, 399]
  const unsigned mp = month > 2 ? month - 3 : month + 9;          // [0, 11], March 0
  const unsigned doy = (153 * mp + 2) / 5 + day - 1;              // [0, 365]
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;     // [0, 146096]
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;  // 719468: 1 March 0000
}

struct TCivil {
  std::int64_t Year;
  unsigned Month, Day;
  constexpr bool operator==(const TCivil&) const = default;
};

// The date of a day counted from 1 January 1970: the inverse of DaysFromCivil.
constexpr TCivil CivilFromDays(std::int64_t days) {
  const std::int64_t z = days + 719468;  // from 1 March 0000
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);                    // [0, 146096]
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);                // [0, 365]
  const unsigned mp = (5 * doy + 2) / 153;                                     // [0, 11]
  const unsigned day = doy - (153 * mp + 2) / 5 + 1;                           // [1, 31]
  const unsigned month = mp < 10 ? mp + 3 : mp - 9;                            // [1, 12]
  return {era * 400 + yoe + (month <= 2 ? 1 : 0), month, day};
}

// The weekday of a day counted from 1 January 1970 (a Thursday): 0 = Sunday .. 6 = Saturday.
constexpr int WeekdayFromDays(std::int64_t days) {
  const auto r = static_cast<int>(days % 7);  // [-6, 6]
  return (r + 11) % 7;                        // [0, 6]
}

static_assert(DaysFromCivil(1970, 1, 1) == 0);
static_assert(CivilFromDays(DaysFromCivil(2000, 2, 29)) == TCivil{2000, 2, 29});
static_assert(WeekdayFromDays(0) == 4 && WeekdayFromDays(-4) == 0 && WeekdayFromDays(-5) == 6);

}  // namespace vcl
