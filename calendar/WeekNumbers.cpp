// Week numbers under both conventions (with weeks from Monday, the ISO 8601 numbers), in
// whole-day integer arithmetic: a whole day by the Thursday of its week, in one pass over that
// Thursday's year; a date with a time of day by the start of week 1 of its year, and of the year
// before or after only for the dates that may count from it.
#include "calpanel/calendar/WeekNumbers.h"

#include "calpanel/calendar/Arithmetic.h"

namespace calendar {

namespace {

// Days here count from 1 March 0000 (a Wednesday), so that no day of the range is negative.
constexpr std::int64_t MarchZero = 719468 + vcl::SerialEpoch;

// The year of a serial day of the range and its 1 January. The day is found in its century
// and in its year of a century, both counted from 1 March, by Neri and Schneider's
// multiplications ("Euclidean affine functions and their application to calendar
// algorithms"); January and February belong to the civil year after the one that began on
// 1 March. It stands beside the civil-date core's CivilFromDays because a week number needs
// only the year and its 1 January, which these 32-bit multiplications give without the month
// and the day; the fast week-number tests compare it with the core on every day of the range.
struct TYearOfDay {
  std::int64_t Year;
  std::uint32_t January;  // 1 January, counted from 1 March 0000
};

constexpr TYearOfDay YearOfDay(std::int64_t serial) {
  const auto z = static_cast<std::uint32_t>(serial + MarchZero);  // [306, 3652364]
  const std::uint32_t n1 = 4 * z + 3;
  const std::uint32_t century = n1 / 146097;  // [0, 99]
  const std::uint32_t n2 = n1 % 146097 / 4 * 4 + 3;
  const std::uint64_t p2 = std::uint64_t{2939745} * n2;
  const auto ofCentury = static_cast<std::uint32_t>(p2 >> 32);             // [0, 99]
  const std::uint32_t doy = static_cast<std::uint32_t>(p2) / 2939745 / 4;  // [0, 365], 1 March 0
  const std::int64_t marchYear = 100 * century + ofCentury;                // [0, 9999]
  // From day 306 on, 1 January is day 306 of this year; before it, the civil year of March to
  // December began 59 days (60 in a leap year) before this 1 March.
  if (doy >= 306) return {marchYear + 1, z - doy + 306};
  const bool leap = ofCentury % 4 == 0 && (ofCentury != 0 || century % 4 == 0);
  return {marchYear, z - doy - 59 - (leap ? 1 : 0)};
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
  vcl::dates::RaiseInvalidDate(y, 1, 1);
}

// The serial day of a date of the years 1..9999, the day DecodeDate decodes.
[[gnu::always_inline]] inline std::int64_t DayOf(TDateTime date) {
  std::int64_t serial = 0;
  if (!vcl::dates::SerialDay(date, serial) || serial < vcl::MinDateDay || serial > vcl::MaxDateDay)
    RaiseOutsideTheYears(date);
  return serial;
}

// The week number of a whole day: every week holds one Thursday, and the week counts in the
// year of its Thursday, as that Thursday's ordinal day divided by 7, plus 1. The Thursday of a
// week of the range always lies in 1..9999 (1 January 0001 is a Monday, 31 December 9999 a
// Friday).
int WholeDayWeekNo(std::int64_t serial, TConvention convention) {
  const bool german = convention == TConvention::German;
  // Days since the week start, as in FirstWeekStart; the Thursday is 3 days after a Monday, 4
  // after a Sunday.
  const auto z = static_cast<std::uint32_t>(serial + MarchZero);
  const std::uint32_t since = (z + (german ? 2 : 3)) % 7;
  const std::int64_t thursday = serial - since + (german ? 3 : 4);
  const std::uint32_t ordinal =
      static_cast<std::uint32_t>(thursday + MarchZero) - YearOfDay(thursday).January;
  return static_cast<int>(ordinal / 7) + 1;
}

// The week number of a date with a time of day: the comparisons and the difference with the
// week starts take the date itself.
int PartDayWeekNo(TDateTime value, const TYearOfDay& year, TConvention convention) {
  const auto [y, jan1] = year;
  const std::int64_t start = FirstWeekStart(jan1, convention);
  std::int64_t counting = start;
  // Week 1 of the next year begins 52 or 53 weeks after this year's, so only the dates from
  // the 52nd week on may count from it; the neighbouring years are looked at only inside the
  // supported range. A year is 365 days, or 366 in a leap year.
  if (value >= static_cast<TDateTime>(start + 364)) {
    if (y <= 9998) {
      const std::int64_t next =
          FirstWeekStart(jan1 + 365 + (vcl::IsLeapYear(y) ? 1 : 0), convention);
      if (static_cast<TDateTime>(next) <= value) counting = next;
    }
  } else if (static_cast<TDateTime>(start) > value && y >= 2) {
    counting = FirstWeekStart(jan1 - 365 - (vcl::IsLeapYear(y - 1) ? 1 : 0), convention);
  }
  // The difference lies in (-1, 371): its whole part toward zero, Trunc's, is never negative.
  return static_cast<int>(static_cast<unsigned>(value - static_cast<TDateTime>(counting)) / 7) + 1;
}

}  // namespace

TDateTime JulDate1stWeek(TDateTime date, TConvention convention) {
  return static_cast<TDateTime>(FirstWeekStart(YearOfDay(DayOf(date)).January, convention));
}

int WeekNo(TDateTime date, TConvention convention) {
  const std::int64_t day = DayOf(date);
  if (static_cast<TDateTime>(day) == date) return WholeDayWeekNo(day, convention);
  return PartDayWeekNo(date, YearOfDay(day), convention);
}

}  // namespace calendar
