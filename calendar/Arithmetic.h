// Calendar arithmetic: week columns, leap years, month lengths, the first cell of a month, the
// first and last day of a week, the day of the year and the validity of a date.
#pragma once

#include "calpanel/calendar/WeekRule.h"
#include "calpanel/vcl/DateRoutines.h"

namespace calendar {

using vcl::TDateTime;
using vcl::Word;

constexpr bool IsLeapYear(int year) {
  return vcl::IsLeapYear(year);
}

// Days of month 1..12 of the year.
constexpr int DaysInMonth(int month, int year) {
  return vcl::MonthDays(year, month);
}

// The column 1..7 of a weekday (1 = Sunday .. 7 = Saturday) in a week of the rule.
constexpr int WeekColumn(int dayOfWeek, TWeekRule rule) {
  return (dayOfWeek - rule.FirstDay + 7) % 7 + 1;
}
constexpr int WeekColumn(int dayOfWeek, TConvention convention) {
  return WeekColumn(dayOfWeek, RuleOf(convention));
}

// The column of the date in its week.
inline int DayColumn(TDateTime date, TWeekRule rule) {
  return WeekColumn(vcl::DayOfWeek(date), rule);
}
inline int DayColumn(TDateTime date, TConvention convention) {
  return DayColumn(date, RuleOf(convention));
}

// The column, and so the cell index, of day 1 of a month of the years 1..9999.
constexpr int MonthBegin(int year, int month, TWeekRule rule) {
  const std::int64_t day1 = vcl::DaysFromCivil(year, static_cast<unsigned>(month), 1);
  return WeekColumn(vcl::WeekdayFromDays(day1) + 1, rule);
}
constexpr int MonthBegin(int year, int month, TConvention convention) {
  return MonthBegin(year, month, RuleOf(convention));
}

// The first and the last day of the date's week; a time of day stays in the result.
inline TDateTime WeeksFirstDay(TDateTime date, TWeekRule rule) {
  return vcl::IncDay(date, -(DayColumn(date, rule) - 1));
}
inline TDateTime WeeksLastDay(TDateTime date, TWeekRule rule) {
  return vcl::IncDay(date, 7 - DayColumn(date, rule));
}
inline TDateTime WeeksFirstDay(TDateTime date, TConvention convention) {
  return WeeksFirstDay(date, RuleOf(convention));
}
inline TDateTime WeeksLastDay(TDateTime date, TConvention convention) {
  return WeeksLastDay(date, RuleOf(convention));
}

// The ordinal day of a valid date in its year, by a formula on 32-bit integers (truncating
// division) that needs no table of months. (m + 2) * 30.55, less 91, is the count of days before
// month m in a year whose February had 30 days; from March on, 2 of them are taken back and the
// leap day is added. The operation is defined by this formula for any three values, valid date
// or not, so it keeps it instead of counting from the civil-date core; a test compares the two
// on every valid date.
constexpr int DOY(Word year, Word month, Word day) {
  const int y = year, m = month, d = day;
  const int k = (m + 10) / 13;  // 0 for January and February, 1 after them.
  const int l = (y % 100 + 99) / 100 + (y % 4 == 0 ? 1 : 0) - (y % 400 + 399) / 400;  // Leap: 1.
  return (m + 2) * 3055 / 100 - 91 + k * l - 2 * k + d;
}

// Whether the three values name a date of 1 January 0001 .. 31 December 9999.
constexpr bool ValidDate(Word year, Word month, Word day) {
  if (month > 12 || month < 1 || day < 1 || year < 1 || year > 9999) return false;
  return day <= DaysInMonth(month, year);
}

}  // namespace calendar
