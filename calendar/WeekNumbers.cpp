// Week numbers under both conventions (with weeks from Monday, the ISO 8601 numbers), in
// whole-day integer arithmetic: the year of the date, the start of its week 1, and the start
// of the year before or after only for the dates that may count from it.
#include "calendar/WeekNumbers.h"

#include "calendar/Arithmetic.h"

namespace calendar {

namespace {

// 1 January of a year: its serial day and its column in a week of the convention.
struct TJanuaryFirst {
  std::int64_t Serial;
  int Column;  // 1..7
};

// The column of a weekday 0 = Sunday .. 6 = Saturday.
constexpr int ColumnOf(unsigned weekday, TConvention convention) {
  return static_cast<int>(convention == TConvention::German ? (weekday + 6) % 7 : weekday) + 1;
}

// The year of a serial day of the range and its 1 January, in one pass of the civil-date
// algorithm (vcl/CivilDate.h) over days counted from 1 March 0000, which are never negative
// here: the year is found in its era of 400 years, and 1 January from the day's place in a
// year that begins on 1 March.
struct TYearOfDay {
  std::int64_t Year;
  TJanuaryFirst January;
};

constexpr TYearOfDay YearOfDay(std::int64_t serial, TConvention convention) {
  // 1 March 0000 is day 0; it is a Wednesday.
  constexpr std::int64_t MarchZero = 719468 + vcl::SerialEpoch;
  const auto z = static_cast<std::uint64_t>(serial + MarchZero);               // [306, 3652364]
  const std::uint64_t era = z / 146097;                                        // [0, 24]
  const auto doe = static_cast<unsigned>(z - era * 146097);                    // [0, 146096]
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);  // [0, 365], 1 March 0
  const auto marchYear = static_cast<std::int64_t>(era * 400 + yoe);
  // January and February (from day 306 on) belong to the next civil year, whose 1 January is
  // day 306 of this one; the civil year of March to December began 59 days (60 in a leap year)
  // before this 1 March.
  const bool early = doy >= 306;
  const std::int64_t year = early ? marchYear + 1 : marchYear;
  const std::uint64_t jan1 = early ? z - doy + 306 : z - doy - 59 - (vcl::IsLeapYear(year) ? 1 : 0);
  return {year,
          {static_cast<std::int64_t>(jan1) - MarchZero,
           ColumnOf(static_cast<unsigned>((jan1 + 3) % 7), convention)}};
}

// The 1 January a year later or a year earlier: 365 days are 52 weeks and one day.
constexpr TJanuaryFirst Next(const TJanuaryFirst& jan1, std::int64_t year) {
  const int leap = vcl::IsLeapYear(year) ? 1 : 0;
  return {jan1.Serial + 365 + leap, (jan1.Column + leap) % 7 + 1};
}
constexpr TJanuaryFirst Previous(const TJanuaryFirst& jan1, std::int64_t year) {
  const int leap = vcl::IsLeapYear(year - 1) ? 1 : 0;
  return {jan1.Serial - 365 - leap, (jan1.Column + 12 - leap) % 7 + 1};
}

// The first day of week 1: a 1 January after Thursday belongs to the last week of the year
// before, so week 1 begins at the next week start; otherwise at the week start on or before it.
constexpr std::int64_t FirstWeekStart(const TJanuaryFirst& jan1, TConvention convention) {
  const int firstAfterThursday = convention == TConvention::German ? 5 : 6;
  return jan1.Serial - (jan1.Column - 1) + (jan1.Column >= firstAfterThursday ? 7 : 0);
}

// A date of a year outside 1..9999: the conversion error that encoding its 1 January raises.
[[noreturn]] void RaiseOutsideTheYears(TDateTime date) {
  Word y = 0, m = 0, d = 0;
  vcl::DecodeDate(date, y, m, d);
  vcl::EncodeDate(y, 1, 1);
  throw vcl::EConvertError("Invalid date");  // not reached: no such year encodes
}

// The year 1..9999 of the date, the one DecodeDate gives, with its 1 January.
TYearOfDay YearOf(TDateTime date, TConvention convention) {
  std::int64_t serial = 0;
  if (!vcl::dates::SerialDay(date, serial) || serial < vcl::MinDateDay || serial > vcl::MaxDateDay)
    RaiseOutsideTheYears(date);
  return YearOfDay(serial, convention);
}

}  // namespace

TDateTime JulDate1stWeek(TDateTime date, TConvention convention) {
  return static_cast<TDateTime>(FirstWeekStart(YearOf(date, convention).January, convention));
}

int WeekNo(TDateTime date, TConvention convention) {
  const auto [y, jan1] = YearOf(date, convention);
  const std::int64_t start = FirstWeekStart(jan1, convention);
  std::int64_t counting = start;
  // Week 1 of the next year begins 52 or 53 weeks after this year's, so only the dates from
  // the 52nd week on may count from it; the neighbouring years are looked at only inside the
  // supported range.
  if (date >= static_cast<TDateTime>(start + 364)) {
    if (y <= 9998) {
      const std::int64_t next = FirstWeekStart(Next(jan1, y), convention);
      if (static_cast<TDateTime>(next) <= date) counting = next;
    }
  } else if (static_cast<TDateTime>(start) > date && y >= 2) {
    counting = FirstWeekStart(Previous(jan1, y), convention);
  }
  return vcl::Trunc(date - static_cast<TDateTime>(counting)) / 7 + 1;
}

}  // namespace calendar
