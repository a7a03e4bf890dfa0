// The smallest readable size of a calendar widget: every text of the grid and its headers fits
// inside its cell, clear of the one-pixel frame of the selected day.
#include <QFontMetrics>
#include <algorithm>

#include "calpanel/CalendarPanel.h"
#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/qt/HostBridge.h"

namespace calpanel {

namespace {

// The panel's frame on each side, as its layout counts it: border line, bevels, border width.
int Frame(const Calpnl::TCalenPnl& panel) {
  int frame = panel.GetBorderStyle() == vcl::bsSingle ? 1 : 0;
  if (panel.GetBevelOuter() != vcl::bvNone) frame += panel.GetBevelWidth();
  if (panel.GetBevelInner() != vcl::bvNone) frame += panel.GetBevelWidth();
  return frame + panel.GetBorderWidth();
}

// The part the layout gives each of count cells along an extent: what the frame leaves, less a
// margin of one pixel per hundred at both ends.
int Part(int extent, int frame, int count) {
  const int inner = extent - 2 * frame;
  return (inner - 2 * (inner / 100)) / count;
}

// The smallest extent whose cells are at least part pixels long.
int SmallestExtent(int frame, int count, int part) {
  int extent = 2 * frame + count * part;
  while (Part(extent, frame, count) < part) ++extent;
  return extent;
}

int Widest(const QFontMetrics& metrics, const QStringList& texts) {
  int widest = 0;
  for (const QString& text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));
  return widest;
}

}  // namespace

QSize CalendarPanel::minimumSizeHint() const {
  const Calpnl::TCalenPnl& panel = *this->panel();
  QFont plainFont = vcl::ToQFont(panel.GetFont());
  QFont boldFont = plainFont;
  boldFont.setBold(true);
  const QFontMetrics plain(plainFont), bold(boldFont);

  // Day numbers (bold when selected), day names and the week column's heading and numbers.
  QStringList cells;
  for (int day = 1; day <= 31; ++day) cells << QString::number(day);
  const int letters = static_cast<int>(panel.GetDayWidth()) + 1;
  for (int i = 1; i <= 8; ++i)
    cells << QString::fromStdString(vcl::Utf8Left(panel.GetDayName(i), letters));
  if (panel.GetShowWeeks())
    cells << (panel.GetGermanDate() ? "KW" : "CW") << "52"
          << "53";
  const int frame = Frame(panel);
  const int columns = panel.GetShowWeeks() ? 8 : 7;
  const int rows = panel.GetShowDate() ? 8 : 7;
  const int cell = Widest(bold, cells) + 2;
  const int row = std::max(plain.height(), bold.height()) + 2;

  int width = SmallestExtent(frame, columns, cell);
  if (panel.GetShowDate()) {
    // The month and year, bold, between the two 16-pixel month buttons.
    QStringList headers;
    for (int month = 1; month <= 12; ++month)
      headers << QString::fromStdString(vcl::FormatDateTime(
          panel.GetUseLongDate() ? "mmmm yyyy" : "mmm yyyy", vcl::EncodeDate(2000, month, 1)));
    const int header = Widest(bold, headers);
    const auto fits = [&](int extent) {
      const int calendar = columns * Part(extent, frame, columns);
      return calendar - 2 * (calendar / 20 + 17) >= header;
    };
    while (!fits(width)) ++width;
  }
  return {width, SmallestExtent(frame, rows, row)};
}

}  // namespace calpanel
