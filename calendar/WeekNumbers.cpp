// Week numbers under any week rule (with weeks from Monday and 4 days, the ISO 8601 numbers),
// in whole-day integer arithmetic: a whole day by the anchor day of its week, the last of its
// days that week 1 must hold, in one pass over the anchor's year; a date with a time of day by
// the start of week 1 of its year, and of the year before or after only for the dates that may
// count from it.
#include "calpanel/calendar/WeekNumbers.h"

#include "calpanel/calendar/Arithmetic.h"

namespace calendar {

namespace {

// Days here count from 1 March of the year -400 (a Wednesday, as 1 March 0000 is: 400 years are
// whole weeks), so that no day of the range, nor of the weeks that reach into the years 0 and
// 10000, is negative.
constexpr std::int64_t ShiftedYears = 400;
constexpr std::int64_t MarchZero = 719468 + 146097 + vcl::SerialEpoch;

// The year of a serial day of the range and its 1 January. The day is found in its century
// and in its year of a century, both counted from 1 March, by Neri and Schneider's
// multiplications ("Euclidean affine functions and their application to calendar
// algorithms"); January and February belong to the civil year after the one that began on
// 1 March. It stands beside the civil-date core's CivilFromDays because a week number needs
// only the year and its 1 January, which these 32-bit multiplications give without the month
// and the day; the fast week-number tests compare it with the core on every day of the range.
struct TYearOfDay {
  std::int64_t Year;
  std::uint32_t January;  // 1 January, in the shifted day count
};

constexpr TYearOfDay YearOfDay(std::int64_t serial) {
  const auto z = static_cast<std::uint32_t>(serial + MarchZero);  // [146097, 3798472]
  const std::uint32_t n1 = 4 * z + 3;
  const std::uint32_t century = n1 / 146097;  // [4, 104]
  const std::uint32_t n2 = n1 % 146097 / 4 * 4 + 3;
  const std::uint64_t p2 = std::uint64_t{2939745} * n2;
  const auto ofCentury = static_cast<std::uint32_t>(p2 >> 32);              // [0, 99]
  const std::uint32_t doy = static_cast<std::uint32_t>(p2) / 2939745 / 4;   // [0, 365], 1 March 0
  const std::int64_t marchYear = 100 * century + ofCentury - ShiftedYears;  // [-1, 10000]
  // From day 306 on, 1 January is day 306 of this year; before it, the civil year of March to
  // December began 59 days (60 in a leap year) before this 1 March.
  if (doy >= 306) return {marchYear + 1, z - doy + 306};
  const bool leap = ofCentury % 4 == 0 && (ofCentury != 0 || century % 4 == 0);
  return {marchYear, z - doy - 59 - (leap ? 1 : 0)};
}

// Days since the week start of the rule: day 0 is a Wednesday, weekday 4 when 1 is Sunday.
constexpr std::uint32_t SinceWeekStart(std::uint32_t z, TWeekRule rule) {
  return (z + 11 - static_cast<std::uint32_t>(rule.FirstDay)) % 7;  // [0, 6]
}

// The serial day of the first day of week 1 of the year that begins on jan1: the week start on
// or before 1 January when that week holds at least the rule's minimal days of the year,
// otherwise the next week start.
constexpr std::int64_t FirstWeekStart(std::uint32_t jan1, TWeekRule rule) {
  const std::uint32_t since = SinceWeekStart(jan1, rule);
  const bool tooFew = since > static_cast<std::uint32_t>(7 - rule.MinimalDays);
  return static_cast<std::int64_t>(jan1) - since + (tooFew ? 7 : 0) - MarchZero;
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

// The week number of a whole day: a week is week 1 of the year that holds its anchor, the day
// 7 - MinimalDays after its start (the Thursday under both conventions), so every week counts
// in the year of its anchor, as the anchor's ordinal day divided by 7, plus 1. The anchor may lie
// in the year 0 or 10000, which the shifted day count holds.
int WholeDayWeekNo(std::int64_t serial, TWeekRule rule) {
  const auto z = static_cast<std::uint32_t>(serial + MarchZero);
  const std::int64_t anchor = serial - SinceWeekStart(z, rule) + (7 - rule.MinimalDays);
  const std::uint32_t ordinal =
      static_cast<std::uint32_t>(anchor + MarchZero) - YearOfDay(anchor).January;
  return static_cast<int>(ordinal / 7) + 1;
}

// The week number of a date with a time of day: the comparisons and the difference with the
// week starts take the date itself.
int PartDayWeekNo(TDateTime value, std::int64_t day, TWeekRule rule) {
  const TYearOfDay year = YearOfDay(day);
  const auto [y, jan1] = year;
  const std::int64_t start = FirstWeekStart(jan1, rule);
  std::int64_t counting = start;
  // Week 1 of the next year begins 52 or 53 weeks after this year's, so only the dates from
  // the 52nd week on may count from it. A year is 365 days, or 366 in a leap year; the years 0
  // and 10000 lie inside the shifted day count. In year 1 the year before counts only for a
  // day before week 1: the negative values there compare below their own day.
  if (value >= static_cast<TDateTime>(start + 364)) {
    const std::int64_t next = FirstWeekStart(jan1 + 365 + (vcl::IsLeapYear(y) ? 1 : 0), rule);
    if (static_cast<TDateTime>(next) <= value) counting = next;
  } else if (static_cast<TDateTime>(start) > value && (y >= 2 || day < start)) {
    counting = FirstWeekStart(jan1 - 365 - (vcl::IsLeapYear(y - 1) ? 1 : 0), rule);
  }
  // The difference lies in (-1, 371): its whole part toward zero, Trunc's, is never negative.
  return static_cast<int>(static_cast<unsigned>(value - static_cast<TDateTime>(counting)) / 7) + 1;
}

}  // namespace

TDateTime JulDate1stWeek(TDateTime date, TWeekRule rule) {
  return static_cast<TDateTime>(FirstWeekStart(YearOfDay(DayOf(date)).January, rule));
}

int WeekNo(TDateTime date, TWeekRule rule) {
  const std::int64_t day = DayOf(date);
  if (static_cast<TDateTime>(day) == date) return WholeDayWeekNo(day, rule);
  return PartDayWeekNo(date, day, rule);
}

}  // namespace calendar
