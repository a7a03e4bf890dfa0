// The contrast of the texts a calendar widget shows, read from its rendered pixels: each text
// cell's face is its most common colour, its text the pixel that stands out most from it.
#pragma once

#include <QImage>
#include <map>
#include <string>
#include <vector>

#include "calpanel/CalendarPanel.h"
#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/Contrast.h"
#include "calpanel/vcl/qt/DeviceScale.h"

namespace widgettest {

struct TextCell {
  std::string Name;  // "day 12", "header 3", ...
  vcl::TRect Rect;
  bool OtherMonth = false;
};

// Every cell of the panel's last paint that holds a text: the month header, the day names
// and the week column's heading, the week numbers and the days.
inline std::vector<TextCell> TextCells(const Calpnl::TCalenPnl& panel) {
  const Calpnl::TCalendarLayout& layout = panel.GetLayout();
  std::vector<TextCell> cells;
  if (panel.GetShowDate()) cells.push_back({"month header", layout.MonthHeader()});
  for (int column = 0; column < (panel.GetShowWeeks() ? 8 : 7); ++column)
    cells.push_back({"header " + std::to_string(column), layout.HeaderCell(column)});
  for (int row = 0; row < 6 && panel.GetShowWeeks(); ++row)
    if (!panel.GetWeekLabel(row).empty())
      cells.push_back({"week " + std::to_string(row), layout.WeekCell(row)});
  const calendar::TMonthGrid& grid = panel.GetMonthGrid();
  for (int index = 1; index <= 42; ++index) {
    if (grid.DayText(index).find_first_not_of(' ') == std::string_view::npos) continue;
    vcl::TRect r = panel.GetRectFromIndex(index);
    r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};  // inside the selection frame
    cells.push_back({"cell " + std::to_string(index), r,
                     grid.Cells[index].Kind == calendar::TCellKind::OtherMonth});
  }
  return cells;
}

inline vcl::TColor Rgb(QRgb pixel) {
  return vcl::RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

struct CellColours {
  vcl::TColor Face = 0, Text = 0;
  double Contrast() const { return vcl::ContrastRatio(Face, Text); }
};

// The colours inside a rectangle of logical pixels, read from the device pixels it covers on a
// picture taken at any device pixel ratio.
inline CellColours ColoursIn(const QImage& image, const vcl::TRect& r) {
  const vcl::TDeviceScale scale(image.devicePixelRatio());
  std::map<QRgb, int> counts;
  for (int y = scale.Edge(r.Top); y < scale.Edge(r.Bottom); ++y)
    for (int x = scale.Edge(r.Left); x < scale.Edge(r.Right); ++x)
      ++counts[image.pixel(x, y) | 0xFF000000];
  CellColours c;
  int most = 0;
  for (const auto& [pixel, count] : counts)
    if (count > most) most = count, c.Face = Rgb(pixel);
  double best = 0;
  for (const auto& [pixel, count] : counts)
    if (const double ratio = vcl::ContrastRatio(Rgb(pixel), c.Face); ratio > best)
      best = ratio, c.Text = Rgb(pixel);
  return c;
}

}  // namespace widgettest
