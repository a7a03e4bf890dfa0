// Mouse input: a press on a day of the shown month selects it; a double click counts only
// when the last press lay in the date grid. Ranges follow Shift and a drag.
#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/Windows.h"

namespace Calpnl {

// Any button selects, with any modifier keys. The OnMouseDown handler runs first and sees the
// date as it was. A day of a neighbouring month counts only while NeighbourDaysSelectable is
// on, and goes to its month. A press that is the second of a double click activates its day.
void TCalenPnl::MouseDown(vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y) {
  vcl::TCustomPanel::MouseDown(Button, Shift, X, Y);
  FMouseX = X;
  FMouseY = Y;
  FDragging = false;
  if (!PointInRect(FLayout.GridRect, X, Y)) return;
  const int index = GetIndexFromPoint(X, Y);  // -1 on the grid's edge
  if (index < 1 || index > 42) return;
  const calendar::TCellKind kind = FGrid.Cells[index].Kind;
  const bool neighbour = kind == calendar::TCellKind::OtherMonth && FNeighbourDaysSelectable &&
                         FSelectionMode != TSelectionMode::smNone;
  if (kind != calendar::TCellKind::ShownMonth && !neighbour) return;
  const TDateTime date = *GetCellDate(index);
  if (date < vcl::MinDateDay || date > vcl::MaxDateDay) return;  // before 0001, after 9999
  const vcl::TDestroyGuard guard(*this);
  if (FSelectionMode == TSelectionMode::smSingle) {
    if (kind == calendar::TCellKind::ShownMonth) {
      if (!SetDate(index - FCurIndex)) return;
      DrawFocusFrame(index);
    } else {
      if (!SetDate(static_cast<int>(date - CurrentDay()))) return;
      Refresh();
    }
    if (!DateChange()) return;
  } else if (FSelectionMode == TSelectionMode::smRange) {
    if (!IsDateSelectable(date)) return vcl::MessageBeep(vcl::MB_ICONWARNING);
    if (!RangePress(date, Shift, Button == vcl::mbLeft)) return;
  } else if (!IsDateSelectable(date)) {
    return;
  }
  DayClick(date);
  if (!guard.Destroyed() && Shift.Contains(vcl::ssDouble)) DayActivate(date);
}

// A press starts a new range at its day; with Shift it extends the range from the anchor, and
// is refused with the warning beep when the days cannot form one.
bool TCalenPnl::RangePress(TDateTime date, vcl::TShiftState Shift, bool left) {
  const bool extend = Shift.Contains(vcl::ssShift);
  if (extend && !IsRangeSelectable(FAnchor, date)) {
    vcl::MessageBeep(vcl::MB_ICONWARNING);
    return false;
  }
  if (!SetDate(static_cast<int>(date - CurrentDay()))) return false;
  RangeToCurrent(!extend);
  FDragging = left;
  Refresh();
  return DateChange();
}

void TCalenPnl::MouseUp(vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y) {
  if (Button == vcl::mbLeft) FDragging = false;
  vcl::TCustomPanel::MouseUp(Button, Shift, X, Y);
}

// The range reaches as far towards the day under the mouse as it may, without a beep.
void TCalenPnl::MouseMove(vcl::TShiftState Shift, int X, int Y) {
  vcl::TCustomPanel::MouseMove(Shift, X, Y);
  if (!FDragging || !Shift.Contains(vcl::ssLeft)) return;
  const int index = GetIndexFromPoint(X, Y);
  if (index < 1 || index > 42 || FGrid.Cells[index].Kind != calendar::TCellKind::ShownMonth) return;
  const TDateTime reach = FarthestRangeDay(*GetCellDate(index));
  if (reach == CurrentDay() || !SetDate(static_cast<int>(reach - CurrentDay()))) return;
  RangeToCurrent(false);
  Refresh();
}

// The platform raises the double click before it delivers the second press, so the point
// tested is that of the first press.
void TCalenPnl::DblClick() {
  if (PointInRect(FLayout.GridRect, FMouseX, FMouseY)) vcl::TCustomPanel::DblClick();
}

}  // namespace Calpnl
