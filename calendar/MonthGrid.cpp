// The month grid and the selected date: the grid builder, the relative move and the
// programmatic setters.
#include <algorithm>
#include <cmath>

#include "panel/Calpnl.h"
#include "vcl/Windows.h"

namespace Calpnl {

namespace {

void WarningBeep() {
  vcl::MessageBeep(vcl::MB_ICONWARNING);
}

bool InRange(std::int64_t day) {
  return day >= vcl::MinDateDay && day <= vcl::MaxDateDay;
}

// A cell label: the marker, then the day number (appended: GCC 12 at -O3 reports a false
// -Wrestrict for operator+ on a one-character literal).
std::string Label(char marker, int day) {
  std::string label(1, marker);
  label += vcl::IntToStr(day);
  return label;
}

}  // namespace

void TCalenPnl::LoadDateArray() {
  ++FGridBuildCount;
  const int first = GetMonthBegin();
  const int days = DaysInMonth(FMonth, FYear);
  const int last = first + days - 1;
  const int prevDays = FMonth == 1 ? 31 : DaysInMonth(FMonth - 1, FYear);
  const TDateTime dayOne = vcl::EncodeDate(static_cast<Word>(FYear), static_cast<Word>(FMonth), 1);
  const TDateTime lastDay =
      vcl::EncodeDate(static_cast<Word>(FYear), static_cast<Word>(FMonth), static_cast<Word>(days));
  const int before = vcl::Trunc(dayOne - WeeksFirstDay(dayOne));
  const int after = vcl::Trunc(WeeksLastDay(lastDay) - lastDay);
  const std::string blank = "   ";
  for (int i = 1; i <= 42; ++i) {
    std::string& cell = FDateCells[i];
    if (i >= first && i <= last)
      cell = Label('+', i - first + 1);
    else if (i < first)
      cell = FShowWeeks ? Label('-', prevDays - before + i) : blank;
    else if (i - last <= after)
      cell = FShowWeeks ? Label('-', i - last) : blank;
    else
      cell = blank;
  }
}

bool TCalenPnl::SetDate(int delta) {
  if (!InRange(vcl::DateTimeDay(FCalendarDate) + delta)) {
    WarningBeep();
    return false;
  }
  FPrevIndex = FCurIndex;
  FPrevYear = static_cast<Word>(FYear);
  FPrevMonth = static_cast<Word>(FMonth);
  FCalendarDate = vcl::IncDay(FCalendarDate, delta);
  Word y = 0, m = 0, d = 0;
  vcl::DecodeDate(FCalendarDate, y, m, d);
  if (m != FPrevMonth || y != FPrevYear) {
    FMonth = m;
    FYear = y;
    LoadDateArray();
  }
  FDay = d;
  FCurIndex = GetMonthBegin() + d - 1;
  return true;
}

void TCalenPnl::SetCalendarDate(TDateTime value) {
  if (value == FCalendarDate) return;
  // Values that are not finite have no day and fall outside the range.
  if (!std::isfinite(value) || !InRange(vcl::DateTimeDay(value))) {
    WarningBeep();
    return;
  }
  FCalendarDate = value;
  SplitCalendarDate();
  LoadDateArray();
  if (DateChange()) Refresh();
}

void TCalenPnl::SplitCalendarDate() {
  Word y = 0, m = 0, d = 0;
  vcl::DecodeDate(FCalendarDate, y, m, d);
  FYear = y;
  FMonth = m;
  FDay = d;
}

void TCalenPnl::SelectDate(int year, int month, int day) {
  if (!ValidDate(
          TDateRec{static_cast<Word>(year), static_cast<Word>(month), static_cast<Word>(day)})) {
    WarningBeep();
    return;
  }
  FCalendarDate =
      vcl::EncodeDate(static_cast<Word>(year), static_cast<Word>(month), static_cast<Word>(day));
  FYear = year;
  FMonth = month;
  FDay = day;
  FCurIndex = GetMonthBegin() + day - 1;
  // The handler sees the new date on the grid of the month shown before.
  if (!DateChange()) return;
  LoadDateArray();
  Refresh();
}

void TCalenPnl::SetMonth(int value) {
  if (value < 1 || value > 12) {
    WarningBeep();
    return;
  }
  SelectDate(FYear, value, std::min(FDay, DaysInMonth(value, FYear)));
}

void TCalenPnl::SetDay(int value) {
  if (value < 1 || value > DaysInMonth(FMonth, FYear)) {
    WarningBeep();
    return;
  }
  SelectDate(FYear, FMonth, value);
}

void TCalenPnl::SetYear(int value) {
  if (value < 1 || value > 9999) {
    WarningBeep();
    return;
  }
  SelectDate(value, FMonth, std::min(FDay, DaysInMonth(FMonth, value)));
}

int TCalenPnl::GetIndexFromDate() const {
  return GetMonthBegin() + FDay - 1;
}

// The handler runs from a copy, so that it may replace itself or destroy the panel.
bool TCalenPnl::DateChange() {
  if (!FOnDateChange || FDateChanging) return true;
  const vcl::TNotifyEvent handler = FOnDateChange;
  const vcl::TDestroyGuard guard(*this);
  FDateChanging = true;
  try {
    handler(this);
  } catch (...) {
    if (!guard.Destroyed()) FDateChanging = false;
    throw;
  }
  if (guard.Destroyed()) return false;
  FDateChanging = false;
  return true;
}

}  // namespace Calpnl
