// The selected date and the month grid: the relative move, the programmatic setters and the
// grid rebuild.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/Windows.h"

namespace Calpnl {

namespace {

void WarningBeep() {
  vcl::MessageBeep(vcl::MB_ICONWARNING);
}

}  // namespace

// Rebuilds the grid from FYear, FMonth, the week rule and FShowWeeks, so these must be up to date
// before the call.
void TCalenPnl::LoadDateArray() {
  ++FGridBuildCount;
  FGrid = calendar::MakeMonthGrid(FYear, FMonth, WeekRule(), FShowWeeks);
  // The cells now stand for other days, so decorations gathered per cell no longer fit.
  FCellDecorationsStale = true;
}

// Moves the date by delta days. A refusal beeps and changes nothing. Success neither calls the
// handler nor repaints; MovePage and SetSelectedRange see to that themselves.
bool TCalenPnl::SetDate(int delta) {
  // Adds in 64 bits, so a large delta cannot overflow before the range check.
  const std::int64_t day = vcl::DateTimeDay(FCalendarDate) + delta;
  if (day < FMinDate || day > FMaxDate || !IsDateSelectable(static_cast<TDateTime>(day))) {
    WarningBeep();
    return false;
  }
  FPrevIndex = FCurIndex;
  FPrevYear = static_cast<Word>(FYear);
  FPrevMonth = static_cast<Word>(FMonth);
  FCalendarDate = vcl::IncDay(FCalendarDate, delta);
  Word y = 0, m = 0, d = 0;
  vcl::DecodeDate(FCalendarDate, y, m, d);
  // The grid is rebuilt only when the month changes, and before GetIndexFromDate needs the new
  // month's beginning.
  if (m != FPrevMonth || y != FPrevYear) {
    FMonth = m;
    FYear = y;
    LoadDateArray();
  }
  FDay = d;
  FCurIndex = GetIndexFromDate();
  return true;
}

void TCalenPnl::SetCalendarDate(TDateTime value) {
  if (value == FCalendarDate) return;
  // Values that are not finite have no day and fall outside the range.
  if (!IsDateSelectable(value)) {
    WarningBeep();
    return;
  }
  FCalendarDate = value;
  SplitCalendarDate();
  LoadDateArray();
  if (FSelectionMode == TSelectionMode::smRange) RangeToCurrent(true);
  // False means that the handler destroyed the panel, so no member may be touched after it.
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
  // ValidDate comes first, since EncodeDate needs a real date.
  if (!ValidDate(
          TDateRec{static_cast<Word>(year), static_cast<Word>(month), static_cast<Word>(day)}) ||
      !IsDateSelectable(vcl::EncodeDate(static_cast<Word>(year), static_cast<Word>(month),
                                        static_cast<Word>(day)))) {
    WarningBeep();
    return;
  }
  FCalendarDate =
      vcl::EncodeDate(static_cast<Word>(year), static_cast<Word>(month), static_cast<Word>(day));
  FYear = year;
  FMonth = month;
  FDay = day;
  FCurIndex = GetIndexFromDate();
  if (FSelectionMode == TSelectionMode::smRange) RangeToCurrent(true);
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
  // The day is cut to the length of the new month: 31 March becomes 30 April.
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
  // 29 February 2024 moved to 2023 becomes 28 February.
  SelectDate(value, FMonth, std::min(FDay, DaysInMonth(FMonth, value)));
}

int TCalenPnl::GetIndexFromDate() const {
  // Cells count from 1: with the month beginning at cell 3, day 15 lies in cell 17.
  return GetMonthBegin() + FDay - 1;
}

// The handler runs from a copy, so that it may replace itself or destroy the panel.
bool TCalenPnl::DateChange() {
  // A handler that sets the date again does not call itself; the inner change goes on as if
  // handled.
  if (!FOnDateChange || FDateChanging) return true;
  const vcl::TNotifyEvent handler = FOnDateChange;
  const vcl::TDestroyGuard guard(*this);
  FDateChanging = true;
  try {
    handler(this);
  } catch (...) {
    // The flag is a member, so it is reset only while the panel still exists.
    if (!guard.Destroyed()) FDateChanging = false;
    throw;
  }
  if (guard.Destroyed()) return false;
  FDateChanging = false;
  return true;
}

}  // namespace Calpnl
