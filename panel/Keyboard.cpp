// The navigation keys: the arrows move the date by a day or a week, Page Up and Page Down by a
// month, End and Home by a year. Moves beyond 1 January 0001 .. 31 December 9999 are refused
// with the warning beep. Keys never raise OnDateChange.
#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/Windows.h"

namespace Calpnl {

namespace {

void Refuse() {
  vcl::MessageBeep(vcl::MB_ICONWARNING);
}

// A move within the shown month redraws the old and the new cell, any other the whole panel.
void MoveByDays(TCalenPnl& panel, int delta) {
  if (!panel.SetDate(delta)) return;
  if (panel.GetMonth() == panel.GetPrevMonth() && panel.GetYear() == panel.GetPrevYear())
    panel.DrawFocusFrame(panel.GetCurIndex());
  else
    panel.Refresh();
}

// A month move; an error in the move or in the repaint costs a beep and ends the key.
void MoveByMonth(TCalenPnl& panel, int delta) {
  try {
    if (panel.SetDate(delta)) panel.Refresh();
  } catch (...) {
    Refuse();
  }
}

// One year back: 365 days, one more for a 29 February of the year left or of the year reached.
void MoveYearBack(TCalenPnl& panel) {
  if (TCalenPnl::IsLeapYear(panel.GetYear()) && panel.GetMonth() >= 3 && !panel.SetDate(-1)) return;
  if (!panel.SetDate(-365)) return;
  if (TCalenPnl::IsLeapYear(panel.GetYear()) && panel.GetMonth() <= 2 && !panel.SetDate(-1)) return;
  panel.Refresh();
}

// One year forward, the same way. The move lands on 29 February itself only from 1 March of
// the year before, and that day's year forward is 1 March.
void MoveYearForward(TCalenPnl& panel) {
  if (TCalenPnl::IsLeapYear(panel.GetYear()) && panel.GetMonth() <= 2 && !panel.SetDate(1)) return;
  if (!panel.SetDate(365)) return;
  const bool onLeapDay = panel.GetMonth() == 2 && panel.GetDay() == 29;
  if (TCalenPnl::IsLeapYear(panel.GetYear()) && (panel.GetMonth() >= 3 || onLeapDay) &&
      !panel.SetDate(1))
    return;
  panel.Refresh();
}

}  // namespace

// Shift, Ctrl and Alt change nothing; keys other than the eight are ignored without a beep.
void TCalenPnl::KeyDown(Word& Key, vcl::TShiftState) {
  const bool firstMonth = FYear == 1 && FMonth == 1;
  const bool lastMonth = FYear == 9999 && FMonth == 12;
  switch (Key) {
    case vcl::VK_LEFT:
      if (firstMonth && FDay == 1) return Refuse();
      return MoveByDays(*this, -1);
    case vcl::VK_UP:
      if (firstMonth && FDay <= 7) return Refuse();
      return MoveByDays(*this, -7);
    case vcl::VK_RIGHT:
      if (lastMonth && FDay == 31) return Refuse();
      return MoveByDays(*this, 1);
    case vcl::VK_DOWN:
      if (lastMonth && FDay >= 25) return Refuse();
      return MoveByDays(*this, 7);
    case vcl::VK_PRIOR: {
      // Back by the previous month's length lands on the same day; where that month is too
      // short, back by this month's length keeps the distance to the month's end.
      if (firstMonth) return Refuse();
      const int previous = DaysInMonth(FMonth == 1 ? 12 : FMonth - 1, FYear);
      return MoveByMonth(*this, -(previous >= FDay ? previous : DaysInMonth(FMonth, FYear)));
    }
    case vcl::VK_NEXT: {
      if (lastMonth) return Refuse();
      const int next = DaysInMonth(FMonth == 12 ? 1 : FMonth + 1, FYear);
      return MoveByMonth(*this, next >= FDay ? DaysInMonth(FMonth, FYear) : next);
    }
    case vcl::VK_END:
      if (FYear == 1) return Refuse();
      return MoveYearBack(*this);
    case vcl::VK_HOME:
      if (FYear == 9999) return Refuse();
      return MoveYearForward(*this);
    default:
      return;
  }
}

}  // namespace Calpnl
