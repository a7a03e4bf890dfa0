// Calendar arithmetic: the week-start convention, leap years, month lengths, day of the year
// and the validity of a date.
#include "panel/Calpnl.h"

namespace Calpnl {

// Week results pass through rDayOfWeek, where FGermanDate picks Monday or Sunday as column 1; the
// grid's first cell and a week's ends follow from that column. Month lengths come from this
// common-year table, to which DaysInMonth adds the leap day, and they bound the day in ValidDate.
const vcl::TIndexed<int, 1, 12> DAYS_IN_MONTH = [] {
  constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  vcl::TIndexed<int, 1, 12> table;
  for (int m = 1; m <= 12; ++m) table[m] = days[m - 1];
  return table;
}();

int TCalenPnl::rDayOfWeek(TDateTime date) const {
  const int d = vcl::DayOfWeek(date);
  if (!FGermanDate) return d;
  // Sunday moves from 1 to 7, Monday from 2 to 1.
  return d == 1 ? 7 : d - 1;
}

bool TCalenPnl::IsLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int TCalenPnl::DaysInMonth(int month, int year) {
  return DAYS_IN_MONTH[month] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

// 1 March 2024, a Friday, gives 6, or 5 with FGermanDate; LoadDateArray puts day 1 in that cell.
int TCalenPnl::GetMonthBegin() const {
  return rDayOfWeek(vcl::EncodeDate(static_cast<Word>(FYear), static_cast<Word>(FMonth), 1));
}

TDateTime TCalenPnl::WeeksFirstDay(TDateTime date) const {
  return vcl::IncDay(date, -(rDayOfWeek(date) - 1));
}

TDateTime TCalenPnl::WeeksLastDay(TDateTime date) const {
  return vcl::IncDay(date, 7 - rDayOfWeek(date));
}

int TCalenPnl::DOY(Word year, Word month, Word day) {
  const int y = year, m = month, d = day;
  const int k = (m + 10) / 13;  // 0 for January and February, 1 after them.
  // 1900 gives 0 + 1 - 1 = 0; 2000 gives 0 + 1 - 0 = 1.
  const int l = (y % 100 + 99) / 100 + (y % 4 == 0 ? 1 : 0) - (y % 400 + 399) / 400;  // Leap: 1.
  // 1 March 2024: 152 - 91 + 1 - 2 + 1 = 61.
  return (m + 2) * 3055 / 100 - 91 + k * l - 2 * k + d;
}

int TCalenPnl::GetDayOfYear() const {
  return DOY(static_cast<Word>(FYear), static_cast<Word>(FMonth), static_cast<Word>(FDay));
}

int TCalenPnl::GetDaysInYear() const {
  return IsLeapYear(FYear) ? 366 : 365;
}

bool TCalenPnl::ValidDate(TDateRec date) {
  // The month is checked before DaysInMonth uses it as an index into 1..12.
  if (date.Month > 12 || date.Month < 1 || date.Day < 1 || date.Year < 1 || date.Year > 9999)
    return false;
  return date.Day <= DaysInMonth(date.Month, date.Year);
}

bool TCalenPnl::IsValidDate(Word year, Word month, Word day) {
  return ValidDate(TDateRec{year, month, day});
}

}  // namespace Calpnl
