// The panel's layout from its size, frame and options, and the geometry on it.
#include "calpanel/panel/CalendarTexts.h"
#include "calpanel/panel/Calpnl.h"

namespace Calpnl {

// Works out the panel's geometry and keeps it in FLayout, which the cell, button and hit-test
// queries then read. They answer for the size and options of the last Layout call, and Paint makes
// one before it draws. The smallest readable size is measured with the same options and heading
// texts that painting uses.
TLayoutOptions TCalenPnl::LayoutOptions() const {
  int frame = GetBorderStyle() == vcl::bsSingle ? 1 : 0;
  if (GetBevelOuter() != vcl::bvNone) frame += GetBevelWidth();
  if (GetBevelInner() != vcl::bvNone) frame += GetBevelWidth();
  return {frame + GetBorderWidth(), FShowDate, FShowWeeks, FRightToLeft};
}

void TCalenPnl::Layout() {
  const TRect client = GetClientRect();
  FLayout = LayOut(GetWidth(), GetHeight(), {client.Left, client.Top}, LayoutOptions());
}

bool TCalenPnl::PointInRect(const TRect& rect, int x, int y) {
  // All four edges count as inside, so a press on the grid's edge passes here and MouseDown must
  // still check the cell index.
  return rect.Left <= x && x <= rect.Right && rect.Top <= y && y <= rect.Bottom;
}

TRect TCalenPnl::GetRectFromIndex(int index) const {
  return FLayout.Cell(index);
}

int TCalenPnl::GetIndexFromPoint(int x, int y) const {
  return FLayout.IndexAt(x, y);
}

TRect TCalenPnl::GetLeftButtonRect() const {
  return FLayout.LeftButton();
}

TRect TCalenPnl::GetRightButtonRect() const {
  return FLayout.RightButton();
}

// With FFirstDayOfWeek at 1, column 1 gives 1 % 7 + 1 = 2, Monday, and column 7 wraps to 1,
// Sunday.
std::string TCalenPnl::DayHeaderText(int column) const {
  // Names 1..7 run from Sunday.
  const int day = (FFirstDayOfWeek + column - 1) % 7 + 1;
  const vcl::TLocaleNames* names = GetLocaleNames();
  switch (FDayNameFormat) {
    case TDayNameFormat::dnLeading:
      break;
    case TDayNameFormat::dnNarrow:
      if (names && !names->NarrowDays[day].empty()) return names->NarrowDays[day];
      break;
    case TDayNameFormat::dnShort:
      return names ? names->ShortDays[day] : vcl::ShortDayNames[day];
    case TDayNameFormat::dnLong:
      return names ? names->LongDays[day] : vcl::LongDayNames[day];
  }
  // The narrow format ends here when the window's locale gives no narrow name, and takes one
  // character.
  const int width =
      FDayNameFormat == TDayNameFormat::dnNarrow ? 1 : static_cast<int>(FDayWidth) + 1;
  // Cut to three characters first, so a larger width adds nothing.
  if (names) return vcl::Utf8Left(vcl::Utf8Left(names->ShortDays[day], 3), width);
  return vcl::Utf8Left(FDayNames[day], width);
}

// Day numbers (bold when selected), day names, the week column's heading and numbers, and the
// month headers of a year.
TCalendarSize TCalenPnl::SmallestReadableSize(const TFontMeasure& font) const {
  TReadableTexts texts;
  for (int day = 1; day <= 31; ++day) texts.Cells.push_back(vcl::IntToStr(day));
  for (int column = 1; column <= 7; ++column) texts.Cells.push_back(DayHeaderText(column));
  if (FShowWeeks) texts.Cells.insert(texts.Cells.end(), {WeekHeading(FGermanDate), "52", "53"});
  // Month names differ in length, so all twelve are measured, with 2000 as the sample year.
  if (FShowDate)
    for (int month = 1; month <= 12; ++month)
      texts.MonthHeaders.push_back(MonthHeaderText(
          vcl::EncodeDate(2000, static_cast<Word>(month), 1), FUseLongDate, GetLocaleNames()));
  return Calpnl::SmallestReadableSize(LayoutOptions(), texts, font);
}

}  // namespace Calpnl
