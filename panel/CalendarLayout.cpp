// The calendar's layout and the smallest readable size on it.
#include "calpanel/panel/CalendarLayout.h"

#include <algorithm>

namespace Calpnl {

using vcl::TRect;

TCalendarLayout LayOut(int width, int height, vcl::TPoint clientOrigin,
                       const TLayoutOptions& options) {
  const int columns = options.ShowWeeks ? 8 : 7;
  const int rows = options.ShowDate ? 8 : 7;
  TCalendarLayout layout;
  // The columns share the inner width less one pixel per hundred at both ends; the rows share
  // the inner height the same way, and the calendar begins that margin below the frame.
  const int inner = width - 2 * options.Frame;
  layout.ColWidth = (inner - 2 * (inner / 100)) / columns;
  const int innerHeight = height - 2 * options.Frame;
  const int margin = innerHeight / 100;
  layout.RowHeight = (innerHeight - 2 * margin) / rows;
  const int slack = (inner - columns * layout.ColWidth) / 2;

  TRect& cal = layout.CalRect;
  cal.Left = clientOrigin.X + options.Frame + slack;
  cal.Top = clientOrigin.Y + options.Frame + margin;
  cal.Right = cal.Left + columns * layout.ColWidth;
  cal.Bottom = cal.Top + (options.ShowDate ? 2 : 1) * layout.RowHeight;

  layout.GridRect = cal;
  layout.GridRect.Top = cal.Bottom;
  layout.GridRect.Bottom = cal.Bottom + 6 * layout.RowHeight;
  if (options.ShowWeeks) {
    if (options.RightToLeft)
      layout.GridRect.Right = cal.Right - layout.ColWidth;
    else
      layout.GridRect.Left = cal.Left + layout.ColWidth;
  }
  layout.RightToLeft = options.RightToLeft;
  return layout;
}

TRect TCalendarLayout::Cell(int index) const {
  const int row = index >= 1 && index <= 42 ? (index - 1) / 7 + 1 : 1;
  const int offset = index - 7 * (row - 1) - 1;
  TRect rect;
  rect.Left =
      RightToLeft ? GridRect.Right - (offset + 1) * ColWidth : GridRect.Left + offset * ColWidth;
  rect.Top = GridRect.Top + (row - 1) * RowHeight;
  rect.Right = rect.Left + ColWidth;
  rect.Bottom = rect.Top + RowHeight;
  return rect;
}

int TCalendarLayout::IndexAt(int x, int y) const {
  const TRect& g = GridRect;
  if (!(g.Left < x && x < g.Right && g.Top < y && y < g.Bottom)) return -1;
  const int row = (y - g.Top) / RowHeight + 1;
  // The first column whose far line is at or beyond x; the grid is 7 columns wide.
  const int column = ((RightToLeft ? g.Right - x : x - g.Left) + ColWidth - 1) / ColWidth;
  return (row - 1) * 7 + column;
}

TRect TCalendarLayout::LeftButton() const {
  TRect rect;
  rect.Left = CalRect.Left + (CalRect.Right - CalRect.Left) / 30;
  rect.Top = CalRect.Top + (CalRect.Bottom - CalRect.Top) / 15;
  rect.Right = rect.Left + 16;
  rect.Bottom = rect.Top + 16;
  return rect;
}

TRect TCalendarLayout::RightButton() const {
  TRect rect;
  rect.Right = CalRect.Right - (CalRect.Right - CalRect.Left) / 30;
  rect.Left = rect.Right - 16;
  rect.Top = CalRect.Top + (CalRect.Bottom - CalRect.Top) / 15;
  rect.Bottom = rect.Top + 16;
  return rect;
}

TRect TCalendarLayout::MonthHeader() const {
  int top = ((CalRect.Bottom - CalRect.Top) / 20) * 2;
  if (top == 0) top = 1;
  // Clear of the 16-pixel month buttons at both ends.
  const int inset = (CalRect.Right - CalRect.Left) / 20 + 17;
  TRect rect;
  rect.Top = CalRect.Top + top;
  rect.Bottom = rect.Top + RowHeight;
  rect.Left = CalRect.Left + inset;
  rect.Right = CalRect.Right - inset;
  return rect;
}

// The day-name row is the last header row: row 2 with the month header, row 1 without.
TRect TCalendarLayout::HeaderCell(int column) const {
  const int left =
      RightToLeft ? CalRect.Right - (column + 1) * ColWidth : CalRect.Left + column * ColWidth;
  return {left, CalRect.Bottom - RowHeight, left + ColWidth, CalRect.Bottom};
}

TRect TCalendarLayout::WeekCell(int row) const {
  const int top = GridRect.Top + row * RowHeight;
  if (RightToLeft) return {GridRect.Right, top, GridRect.Right + ColWidth, top + RowHeight};
  return {GridRect.Left - ColWidth, top, GridRect.Left, top + RowHeight};
}

TCalendarSize SmallestReadableSize(const TLayoutOptions& options, const TReadableTexts& texts,
                                   const TFontMeasure& font) {
  const auto widest = [&](const std::vector<std::string>& list) {
    int widest = 0;
    for (const std::string& text : list) widest = std::max(widest, font.BoldWidth(text));
    return widest;
  };
  const int columns = options.ShowWeeks ? 8 : 7;
  const int rows = options.ShowDate ? 8 : 7;
  const int cell = widest(texts.Cells) + 2;
  const int row = font.LineHeight + 2;
  const int header = widest(texts.MonthHeaders);
  const auto layout = [&](int width, int height) { return LayOut(width, height, {}, options); };

  // From the size without margins, grown a pixel at a time: the margins take one pixel per
  // hundred, so only a few steps are needed.
  int width = 2 * options.Frame + columns * cell;
  while (layout(width, 0).ColWidth < cell) ++width;
  if (options.ShowDate)
    while (layout(width, 0).MonthHeader().Width() < header) ++width;
  int height = 2 * options.Frame + rows * row;
  while (layout(0, height).RowHeight < row) ++height;
  return {width, height};
}

}  // namespace Calpnl
