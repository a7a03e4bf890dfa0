// Mouse input: a press on a day of the shown month selects it; a double click counts only
// when the last press lay in the date grid.
#include "calpanel/panel/Calpnl.h"

namespace Calpnl {

// Any button selects, with any modifier keys. The OnMouseDown handler runs first and sees the
// date as it was.
void TCalenPnl::MouseDown(vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y) {
  vcl::TCustomPanel::MouseDown(Button, Shift, X, Y);
  FMouseX = X;
  FMouseY = Y;
  if (!PointInRect(FLayout.GridRect, X, Y)) return;
  const int index = GetIndexFromPoint(X, Y);  // -1 on the grid's edge
  if (index < 1 || index > 42 || FGrid.Cells[index].Kind != calendar::TCellKind::ShownMonth) return;
  if (!SetDate(index - FCurIndex)) return;
  DrawFocusFrame(index);
  DateChange();
}

void TCalenPnl::MouseUp(vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y) {
  vcl::TCustomPanel::MouseUp(Button, Shift, X, Y);
}

// The platform raises the double click before it delivers the second press, so the point
// tested is that of the first press.
void TCalenPnl::DblClick() {
  if (PointInRect(FLayout.GridRect, FMouseX, FMouseY)) vcl::TCustomPanel::DblClick();
}

}  // namespace Calpnl
