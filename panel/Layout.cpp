// The layout of the calendar from the panel's size and options, and the geometry on it.
#include "calpanel/panel/Calpnl.h"

namespace Calpnl {

// All arithmetic is on int; C++ division truncates toward zero, also for negative values,
// which arise on panels smaller than twice their frame.
void TCalenPnl::Layout() {
  const int columns = FShowWeeks ? 8 : 7;
  int frame = GetBorderStyle() == vcl::bsSingle ? 1 : 0;
  if (GetBevelOuter() != vcl::bvNone) frame += GetBevelWidth();
  if (GetBevelInner() != vcl::bvNone) frame += GetBevelWidth();
  frame += GetBorderWidth();

  const int width = GetWidth() - 2 * frame;
  FColWidth = (width - 2 * (width / 100)) / columns;
  const int height = GetHeight() - 2 * frame;
  const int margin = height / 100;
  const int rows = FShowDate ? 8 : 7;
  FRowHeight = (height - 2 * margin) / rows;
  const int slack = (width - columns * FColWidth) / 2;

  const TRect client = GetClientRect();
  FCalRect.Left = client.Left + frame + slack;
  FCalRect.Top = client.Top + frame + margin;
  FCalRect.Right = FCalRect.Left + columns * FColWidth;
  FCalRect.Bottom = FCalRect.Top + (FShowDate ? 2 : 1) * FRowHeight;

  FGridRect = FCalRect;
  FGridRect.Top = FCalRect.Bottom;
  FGridRect.Bottom = FCalRect.Bottom + 6 * FRowHeight;
  if (FShowWeeks) FGridRect.Left = FCalRect.Left + FColWidth;
}

bool TCalenPnl::PointInRect(const TRect& rect, int x, int y) {
  return rect.Left <= x && x <= rect.Right && rect.Top <= y && y <= rect.Bottom;
}

// Indices outside 1..42 count as row 1, left or right of its first cell.
TRect TCalenPnl::GetRectFromIndex(int index) const {
  const int row = index >= 1 && index <= 42 ? (index - 1) / 7 + 1 : 1;
  const int offset = index - 7 * (row - 1) - 1;
  TRect rect;
  rect.Left = FGridRect.Left + offset * FColWidth;
  rect.Top = FGridRect.Top + (row - 1) * FRowHeight;
  rect.Right = rect.Left + FColWidth;
  rect.Bottom = rect.Top + FRowHeight;
  return rect;
}

// Strictly inside the grid only; a column line belongs to the left column, a row line to
// the row below it.
int TCalenPnl::GetIndexFromPoint(int x, int y) const {
  const TRect& g = FGridRect;
  if (!(g.Left < x && x < g.Right && g.Top < y && y < g.Bottom)) return -1;
  const int row = (y - g.Top) / FRowHeight + 1;
  // The first column whose right line is at or right of x; the grid is 7 columns wide.
  const int column = (x - g.Left + FColWidth - 1) / FColWidth;
  return (row - 1) * 7 + column;
}

TRect TCalenPnl::GetLeftButtonRect() const {
  TRect rect;
  rect.Left = FCalRect.Left + (FCalRect.Right - FCalRect.Left) / 30;
  rect.Top = FCalRect.Top + (FCalRect.Bottom - FCalRect.Top) / 15;
  rect.Right = rect.Left + 16;
  rect.Bottom = rect.Top + 16;
  return rect;
}

TRect TCalenPnl::GetRightButtonRect() const {
  TRect rect;
  rect.Right = FCalRect.Right - (FCalRect.Right - FCalRect.Left) / 30;
  rect.Left = rect.Right - 16;
  rect.Top = FCalRect.Top + (FCalRect.Bottom - FCalRect.Top) / 15;
  rect.Bottom = rect.Top + 16;
  return rect;
}

}  // namespace Calpnl
