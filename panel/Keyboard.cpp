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

}  // namespace

// Shift, Ctrl and Alt change nothing; keys other than the eight are ignored without a beep.
// A move within the shown month redraws the old and the new cell, any other the whole panel.
// Page Up and Page Down answer a failure of the platform in the move or the repaint with a
// beep; the other keys let it pass.
//
// Right to left, Left and Right move the way they point on screen: Left to the next day (the
// cell on the left), Right to the day before, as in other right-to-left calendars.
void TCalenPnl::KeyDown(Word& Key, vcl::TShiftState) {
  Word key = Key;
  if (FRightToLeft && (key == vcl::VK_LEFT || key == vcl::VK_RIGHT))
    key = key == vcl::VK_LEFT ? vcl::VK_RIGHT : vcl::VK_LEFT;
  const std::optional<TKeyMove> move = MoveOfKey(key);
  if (!move) return;
  const std::optional<calendar::TKeyTarget> target =
      calendar::KeyTarget({FYear, FMonth, FDay}, *move, DateRange());
  if (!target) return Refuse();
  const bool sameMonth = target->To.Year == FYear && target->To.Month == FMonth;
  if (*move == TKeyMove::MonthBack || *move == TKeyMove::MonthForward) {
    try {
      if (MoveTo(*target)) Refresh();
    } catch (const vcl::Exception&) {
      Refuse();
    }
    return;
  }
  if (!MoveTo(*target)) return;
  if (sameMonth)
    DrawFocusFrame(FCurIndex);
  else
    Refresh();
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
