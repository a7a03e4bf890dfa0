// The panel's calendar operations: each one asks the date model under the panel's week rule
// (FirstDayOfWeek and MinimalDaysInFirstWeek) or its convention (GermanDate, for the holiday
// keys) and about the selected date.
#include "calpanel/calendar/Arithmetic.h"
#include "calpanel/calendar/Holidays.h"
#include "calpanel/calendar/WeekNumbers.h"
#include "calpanel/panel/Calpnl.h"

namespace Calpnl {

// Built at compile time, as constinit demands, so code that runs during static initialization can
// already read it. It is indexed by month alone, 1 to 12, and so can't tell a leap year;
// DaysInMonth takes the year as well.
constinit const vcl::TIndexed<int, 1, 12> DAYS_IN_MONTH = [] {
  vcl::TIndexed<int, 1, 12> table;
  for (int m = 1; m <= 12; ++m) table[m] = vcl::CommonMonthDays(m);
  return table;
}();

int TCalenPnl::rDayOfWeek(TDateTime date) const {
  return calendar::DayColumn(date, WeekRule());
}

bool TCalenPnl::IsLeapYear(int year) {
  return calendar::IsLeapYear(year);
}

int TCalenPnl::DaysInMonth(int month, int year) {
  return calendar::DaysInMonth(month, year);
}

int TCalenPnl::GetMonthBegin() const {
  return calendar::MonthBegin(FYear, FMonth, WeekRule());
}

TDateTime TCalenPnl::WeeksFirstDay(TDateTime date) const {
  return calendar::WeeksFirstDay(date, WeekRule());
}

TDateTime TCalenPnl::WeeksLastDay(TDateTime date) const {
  return calendar::WeeksLastDay(date, WeekRule());
}

int TCalenPnl::DOY(Word year, Word month, Word day) {
  return calendar::DOY(year, month, day);
}

// Works on the selected date's separate fields, with no week rule involved, unlike GetWeekNumber.
int TCalenPnl::GetDayOfYear() const {
  return DOY(static_cast<Word>(FYear), static_cast<Word>(FMonth), static_cast<Word>(FDay));
}

int TCalenPnl::GetDaysInYear() const {
  return IsLeapYear(FYear) ? 366 : 365;
}

bool TCalenPnl::ValidDate(TDateRec date) {
  return calendar::ValidDate(date.Year, date.Month, date.Day);
}

bool TCalenPnl::IsValidDate(Word year, Word month, Word day) {
  // The values fill TDateRec by position, so their order must match its year, month and day.
  return ValidDate(TDateRec{year, month, day});
}

TDateTime TCalenPnl::JulDate1stWeek(TDateTime date) const {
  return calendar::JulDate1stWeek(date, WeekRule());
}

int TCalenPnl::WeekNo(TDateTime date) const {
  return calendar::WeekNo(date, WeekRule());
}

// The selected date's fields are encoded first because WeekNo takes a TDateTime; the result
// depends on the panel's week rule.
int TCalenPnl::GetWeekNumber() const {
  return WeekNo(vcl::EncodeDate(static_cast<Word>(FYear), static_cast<Word>(FMonth),
                                static_cast<Word>(FDay)));
}

bool TCalenPnl::CheckHoliday(const vcl::TStrings& list, const std::string& dayText,
                             int month) const {
  // An empty list can't match, so no key is built for it.
  if (list.Count() == 0) return false;
  const std::optional<std::string> key = calendar::HolidayKey(dayText, month, Convention());
  // No key means no holiday. IndexOf is negative when the key is absent, and index 0 is a match,
  // hence the test against 0.
  return key && list.IndexOf(*key) >= 0;
}

void TCalenPnl::SetHolidays(const vcl::TStrings& value) {
  FHolidays->Assign(value);
}

void TCalenPnl::SetMarkdays(const vcl::TStrings& value) {
  FMarkdays->Assign(value);
}

}  // namespace Calpnl
