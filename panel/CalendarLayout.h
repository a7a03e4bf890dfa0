// The calendar's layout: where each part of the calendar lies for a panel's size, frame and
// options, and the smallest size at which a font's texts are readable. One pure function makes
// the layout; painting, hit-testing, accessibility and the widget's size hints all read it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "calpanel/vcl/Types.h"

namespace Calpnl {

struct TLayoutOptions {
  int Frame = 0;  // the border line, the bevels and the border width, on each side
  bool ShowDate = false;
  bool ShowWeeks = false;
  bool RightToLeft = false;  // the columns run from the right, the week column on the right
};

// Rectangles are in client pixels; all arithmetic is on int, with C++'s division toward zero,
// also for the negative values of panels smaller than twice their frame. All zero, it is the
// layout of a panel never painted.
struct TCalendarLayout {
  int ColWidth = 0;
  int RowHeight = 0;
  vcl::TRect CalRect;   // all columns, from the first header row down to the grid
  vcl::TRect GridRect;  // six rows of seven days
  bool RightToLeft = false;
  bool operator==(const TCalendarLayout&) const = default;

  // The cell of grid index 1..42; indices outside count as row 1, before or after its first
  // cell. Right to left, the first column is the rightmost.
  vcl::TRect Cell(int index) const;
  // The grid index under a point strictly inside the grid, or -1. A column line belongs to the
  // left column, a row line to the row below it.
  int IndexAt(int x, int y) const;
  // The month buttons: 16-pixel squares at both ends of the month header.
  vcl::TRect LeftButton() const;
  vcl::TRect RightButton() const;
  // The month header's text, clear of the month buttons.
  vcl::TRect MonthHeader() const;
  // Column 0.. of the day-name row, from the calendar's leading edge (the week column's heading
  // first while it is shown).
  vcl::TRect HeaderCell(int column) const;
  // Row 0..5 of the week column.
  vcl::TRect WeekCell(int row) const;
  // The first of the two separator lines above the grid.
  int SeparatorY() const { return GridRect.Top - 4; }
};

// The layout of a panel of the outer size, whose client area begins at the origin.
TCalendarLayout LayOut(int width, int height, vcl::TPoint clientOrigin,
                       const TLayoutOptions& options);

// What a font gives the calendar's texts.
struct TFontMeasure {
  std::function<int(const std::string&)> BoldWidth;  // a text's width in the bold face
  int LineHeight = 0;  // the taller line of the plain and the bold face
};

// The texts that must be readable: those of the grid, day-name and week cells, and the month
// headers that may be shown.
struct TReadableTexts {
  std::vector<std::string> Cells;
  std::vector<std::string> MonthHeaders;  // looked at only while the month header is shown
};

struct TCalendarSize {
  int Width = 0;
  int Height = 0;
  bool operator==(const TCalendarSize&) const = default;
};

// The smallest outer size whose layout fits every text: a cell's text clear of the selected
// day's one-pixel frame, every month header between the month buttons.
TCalendarSize SmallestReadableSize(const TLayoutOptions& options, const TReadableTexts& texts,
                                   const TFontMeasure& font);

}  // namespace Calpnl
