// Week numbers under both conventions (with weeks from Monday, the ISO 8601 numbers), in
// whole-day integer arithmetic: the year of the date and its 1 January in one pass, the start
// of its week 1, and the start of the year before or after only for the dates that may count
// from it.
#include "calendar/WeekNumbers.h"

#include "calendar/Arithmetic.h"

namespace calendar {

namespace {

// Days here count from 1 March 0000 (a Wednesday), so that no day of the range is negative.
constexpr std::int64_t MarchZero = 719468 + vcl::SerialEpoch;

// The year of a serial day of the range and its 1 January, in one pass of the civil-date
// algorithm (vcl/CivilDate.h): the year is found in its era of 400 years, and 1 January from
// the day's place in a year that begins on 1 March.
struct TYearOfDay {
  std::int64_t Year;
  std::uint32_t January;  // 1 January, counted from 1 March 0000
};

constexpr TYearOfDay YearOfDay(std::int64_t serial) {
  const auto z = static_cast<std::uint32_t>(serial + MarchZero);  // [306, 3652364]
  const std::uint32_t era = z / 146097;                           // [0, 24]
  const std::uint32_t doe = z - era * 146097;                     // [0, 146096]
  const std::uint32_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
  const std::uint32_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);  // [0, 365], 1 March 0
  const std::int64_t marchYear = era * 400 + yoe;                     // [0, 9999]
  // January and February (from day 306 on) belong to the next civil year, whose 1 January is
  // day 306 of this one; the civil year of March to December began 59 days (60 in a leap year)
  // before this 1 March.
  const bool early = doy >= 306;
  const std::int64_t year = early ? marchYear + 1 : marchYear;  // [1, 9999]
  return {year, early ? z - doy + 306 : z - doy - 59 - (vcl::IsLeapYear(year) ? 1 : 0)};
}

// The serial day of the first day of week 1 of the year that begins on jan1: a 1 January after
// Thursday belongs to the last week of the year before, so week 1 begins at the next week
// start; otherwise at the week start on or before it.
constexpr std::int64_t FirstWeekStart(std::uint32_t jan1, TConvention convention) {
  const bool german = convention == TConvention::German;
  // Days since the week start: day 0 is a Wednesday, two days after a Monday, three after a
  // Sunday.
  const std::uint32_t since = (jan1 + (german ? 2 : 3)) % 7;  // [0, 6]
  const std::uint32_t firstAfterThursday = german ? 4 : 5;
  return static_cast<std::int64_t>(jan1) - since + (since >= firstAfterThursday ? 7 : 0) -
         MarchZero;
}

// A date of a year outside 1..9999: the conversion error that encoding its 1 January raises.
[[noreturn]] void RaiseOutsideTheYears(TDateTime date) {
  Word y = 0, m = 0, d = 0;
  vcl::DecodeDate(date, y, m, d);
  vcl::EncodeDate(y, 1, 1);
  throw vcl::EConvertError("Invalid date");  // not reached: no such year encodes
}

// The serial day of a date of the years 1..9999, the day DecodeDate decodes.
[[gnu::always_inline]] inline std::int64_t DayOf(TDateTime date) {
  std::int64_t serial = 0;
  if (!vcl::dates::SerialDay(date, serial) || serial < vcl::MinDateDay || serial > vcl::MaxDateDay)
    RaiseOutsideTheYears(date);
  return serial;
}

// The week number of a value, its serial day as an integer when it is a whole day (the
// comparisons and the difference are then the same, and cheaper), the date itself otherwise.
template <typename T>
int WeekNoOf(T value, const TYearOfDay& year, TConvention convention) {
  const auto [y, jan1] = year;
  const std::int64_t start = FirstWeekStart(jan1, convention);
  std::int64_t counting = start;
  // Week 1 of the next year begins 52 or 53 weeks after this year's, so only the dates from
  // the 52nd week on may count from it; the neighbouring years are looked at only inside the
  // supported range. A year is 365 days, or 366 in a leap year.
  if (value >= static_cast<T>(start + 364)) {
    if (y <= 9998) {
      const std::int64_t next =
          FirstWeekStart(jan1 + 365 + (vcl::IsLeapYear(y) ? 1 : 0), convention);
      if (static_cast<T>(next) <= value) counting = next;
    }
  } else if (static_cast<T>(start) > value && y >= 2) {
    counting = FirstWeekStart(jan1 - 365 - (vcl::IsLeapYear(y - 1) ? 1 : 0), convention);
  }
  // The difference lies in (-1, 371): its whole part toward zero, Trunc's, is never negative.
  return static_cast<int>(static_cast<unsigned>(value - static_cast<T>(counting)) / 7) + 1;
}

}  // namespace

TDateTime JulDate1stWeek(TDateTime date, TConvention convention) {
  return static_cast<TDateTime>(FirstWeekStart(YearOfDay(DayOf(date)).January, convention));
}

int WeekNo(TDateTime date, TConvention convention) {
  const std::int64_t day = DayOf(date);
  const TYearOfDay year = YearOfDay(day);
  if (static_cast<TDateTime>(day) == date) return WeekNoOf(day, year, convention);
  return WeekNoOf(date, year, convention);
}

}  // namespace calendar
