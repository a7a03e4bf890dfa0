// The navigation keys: the arrows move the date by a day or a week, Page Up and Page Down by a
// month, End and Home by a year. Moves beyond MinDate..MaxDate (by default 1 January 0001 ..
// 31 December 9999) are refused with the warning beep. Keys never raise OnDateChange.
#include "calpanel/calendar/Arithmetic.h"
#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/Windows.h"

namespace Calpnl {

namespace {

using calendar::TKeyMove;

void Refuse() {
  vcl::MessageBeep(vcl::MB_ICONWARNING);
}

// The move of each of the eight keys; none for any other code.
std::optional<TKeyMove> MoveOfKey(Word key) {
  switch (key) {
    case vcl::VK_LEFT:
      return TKeyMove::DayBack;
    case vcl::VK_UP:
      return TKeyMove::WeekBack;
    case vcl::VK_RIGHT:
      return TKeyMove::DayForward;
    case vcl::VK_DOWN:
      return TKeyMove::WeekForward;
    case vcl::VK_PRIOR:
      return TKeyMove::MonthBack;
    case vcl::VK_NEXT:
      return TKeyMove::MonthForward;
    case vcl::VK_END:
      return TKeyMove::YearBack;
    case vcl::VK_HOME:
      return TKeyMove::YearForward;
    default:
      return std::nullopt;
  }
}

// The months the keys step in smNone, where there is no date to move: the arrows and the Page
// keys a month, End and Home a year.
int MonthsOfKey(TKeyMove move) {
  switch (move) {
    case TKeyMove::DayBack:
    case TKeyMove::WeekBack:
    case TKeyMove::MonthBack:
      return -1;
    case TKeyMove::YearBack:
      return -12;
    case TKeyMove::YearForward:
      return 12;
    default:
      return 1;
  }
}

}  // namespace

// In smSingle, Shift, Ctrl and Alt change nothing; keys other than the eight are ignored without
// a beep. A move within the shown month redraws the old and the new cell, any other the whole
// panel. Page Up and Page Down answer a failure of the platform in the move or the repaint with
// a beep; the other keys let it pass. In smRange a move starts a new range at the day it reaches,
// and with Shift extends the range from its anchor there; either repaints the whole panel.
// Return and Enter activate the current date and go on to the parent.
//
// Right to left, Left and Right move the way they point on screen: Left to the next day (the
// cell on the left), Right to the day before, as in other right-to-left calendars.
void TCalenPnl::KeyDown(Word& Key, vcl::TShiftState Shift) {
  if (Key == vcl::VK_RETURN) {
    if (FSelectionMode != TSelectionMode::smNone) DayActivate(CurrentDay());
    return;
  }
  Word key = Key;
  if (FRightToLeft && (key == vcl::VK_LEFT || key == vcl::VK_RIGHT))
    key = key == vcl::VK_LEFT ? vcl::VK_RIGHT : vcl::VK_LEFT;
  const std::optional<TKeyMove> move = MoveOfKey(key);
  if (!move) return;
  if (FSelectionMode == TSelectionMode::smNone) {
    StepPage(MonthsOfKey(*move));
    return;
  }
  const std::optional<calendar::TKeyTarget> target =
      calendar::KeyTarget({FYear, FMonth, FDay}, *move, DateRange());
  if (!target) return Refuse();
  const bool range = FSelectionMode == TSelectionMode::smRange;
  const bool extend = range && Shift.Contains(vcl::ssShift);
  const TDateTime to =
      vcl::EncodeDate(static_cast<Word>(target->To.Year), static_cast<Word>(target->To.Month),
                      static_cast<Word>(target->To.Day));
  if (extend && !IsRangeSelectable(FAnchor, to)) return Refuse();
  const bool sameMonth = target->To.Year == FYear && target->To.Month == FMonth;
  const auto redraw = [&] {
    if (range) RangeToCurrent(!extend);
    if (sameMonth && !range)
      DrawFocusFrame(FCurIndex);
    else
      Refresh();
  };
  if (*move == TKeyMove::MonthBack || *move == TKeyMove::MonthForward) {
    try {
      if (MoveTo(*target)) redraw();
    } catch (const vcl::Exception&) {
      Refuse();
    }
    return;
  }
  if (MoveTo(*target)) redraw();
}

// The previous cell, year and month tell where the move's last step began, as they would after
// that step made alone.
bool TCalenPnl::MoveTo(const calendar::TKeyTarget& target) {
  const calendar::TYmd from{FYear, FMonth, FDay};
  if (!SetDate(target.Days)) return false;
  const calendar::TYmd& last = target.LastStepFrom;
  if (last != from) {
    FPrevYear = static_cast<Word>(last.Year);
    FPrevMonth = static_cast<Word>(last.Month);
    FPrevIndex = calendar::MonthBegin(last.Year, last.Month, WeekRule()) + last.Day - 1;
  }
  return true;
}

}  // namespace Calpnl
