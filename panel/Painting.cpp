// Painting of the calendar: the month header and its buttons, the day names, the month grid
// and the week numbers.
#include <algorithm>
#include <array>

#include "calpanel/panel/CalendarTexts.h"
#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/Windows.h"

namespace Calpnl {

using vcl::TCanvas;

namespace {

constexpr unsigned Centred = vcl::DT_SINGLELINE | vcl::DT_VCENTER | vcl::DT_CENTER;
constexpr unsigned TopCentred = vcl::DT_SINGLELINE | vcl::DT_CENTER;

void DrawWhole(TCanvas& canvas, const std::string& text, const TRect& rect, unsigned flags) {
  vcl::DrawText(canvas.Handle(), text, vcl::Utf8Length(text), rect, flags);
}

// Sets the flag for the lifetime of the scope.
class TScopedFlag {
 public:
  explicit TScopedFlag(bool& flag) : FFlag(flag) { FFlag = true; }
  ~TScopedFlag() { FFlag = false; }
  TScopedFlag(const TScopedFlag&) = delete;
  TScopedFlag& operator=(const TScopedFlag&) = delete;

 private:
  bool& FFlag;
};

}  // namespace

void TCalenPnl::Paint() {
  const TScopedFlag painting(FPainting);
  vcl::TCustomPanel::Paint();
  Layout();
  TCanvas& canvas = GetCanvas();
  canvas.Brush.Color = vcl::clBtnFace;
  canvas.Brush.Style = vcl::TBrushStyle::bsSolid;
  canvas.FillRect(FLayout.GridRect);
  FCurIndex = GetIndexFromDate();
  FToday = Today();
  if (FShowDate) {
    ShowButtons();
    DrawMonthHeader();
  } else {
    HideButtons();
  }
  DrawDaysHeader();
  DrawDates();
  if (FShowWeeks) DrawWeeks();
  DrawFocusFrame(FCurIndex);
}

// A program may have destroyed a month button; the panel then goes on without it.
void TCalenPnl::ShowButtons() {
  const auto place = [this](TCalButton* button, const TRect& r, const char* german,
                            const char* english) {
    if (!button) return;
    button->SetLeft(r.Left);
    button->SetTop(r.Top);
    button->SetHeight(r.Bottom - r.Top);
    button->SetWidth(r.Right - r.Left);
    button->Show();
    button->SetHint(FGermanDate ? german : english);
    button->SetShowHint(FShowButtonHints);
  };
  // Right to left, the previous month is on the right.
  place(FPrevMonthButton, FRightToLeft ? GetRightButtonRect() : GetLeftButtonRect(),
        "Letzter Monat", "Previous Month");
  place(FNextMonthButton, FRightToLeft ? GetLeftButtonRect() : GetRightButtonRect(),
        "N\u00e4chster Monat", "Next Month");
}

void TCalenPnl::HideButtons() {
  for (TCalButton* button : {FPrevMonthButton, FNextMonthButton})
    if (button) button->Hide();
}

// Leaves the font bold: the week column's heading in DrawDaysHeader inherits it.
void TCalenPnl::DrawMonthHeader() {
  TCanvas& canvas = GetCanvas();
  canvas.Font.SetColor(TextColor(vcl::clBlack));
  canvas.Font.SetStyle({vcl::fsBold});
  const std::string text = MonthHeaderText(FCalendarDate, FUseLongDate, GetLocaleNames());
  const TRect rect = FLayout.MonthHeader();
  canvas.Brush.Color = vcl::clBtnFace;
  canvas.Brush.Style = vcl::TBrushStyle::bsSolid;
  canvas.FillRect(rect);
  DrawWhole(canvas, text, rect, TopCentred);
}

void TCalenPnl::DrawDaysHeader() {
  TCanvas& canvas = GetCanvas();
  const int first = FShowWeeks ? 1 : 0;  // the header column of day column 1
  if (FShowWeeks) {
    canvas.Font.SetColor(TextColor(vcl::clTeal));
    DrawWhole(canvas, WeekHeading(FGermanDate), FLayout.HeaderCell(0), Centred);
  }
  canvas.Font.SetStyle({vcl::fsBold});
  for (int column = 1; column <= 7; ++column) {
    canvas.Font.SetColor(WeekdayColor(column));
    DrawWhole(canvas, DayHeaderText(column), FLayout.HeaderCell(first + column - 1), Centred);
  }
  canvas.Font.SetColor(vcl::clBlack);
  canvas.Font.SetStyle({});

  // Two separator lines inside the day-name row, just above the grid.
  const int y = FLayout.SeparatorY();
  const TRect& cal = FLayout.CalRect;
  canvas.Pen.Color = vcl::clBtnHighlight;
  canvas.MoveTo(cal.Left, y);
  canvas.LineTo(cal.Right, y);
  canvas.Pen.Color = vcl::clBtnShadow;
  canvas.MoveTo(cal.Left, y + 1);
  canvas.LineTo(cal.Right, y + 1);
}

// Each cell is drawn inside its own rectangle, so the cells may be drawn in any order: first
// every cell's ground and mark, so that a badged cell can be copied from one drawn before
// (before that one's text is drawn), then every day's text.
void TCalenPnl::DrawDates() {
  TCanvas& canvas = GetCanvas();
  canvas.Font.SetStyle({});
  canvas.Pen.Color = vcl::clBlack;
  std::vector<TBadgeStamp> stamps;
  std::array<TCellLook, 43> looks;
  for (int index = 1; index <= 42; ++index) {
    const TCellLook& look = looks[index] = CellLook(index);
    if (look.Ground != vcl::clBtnFace) {
      // A range's days stand on its band.
      canvas.Brush.Color = look.Ground;
      canvas.FillRect(look.Rect);
    }
    DrawCellDecoration(look, &stamps);
  }
  for (int index = 1; index <= 42; ++index) {
    const TCellLook& look = looks[index];
    vcl::TFontStyles style = CellStyle(look);
    // A range's two ends are drawn highlighted and bold.
    const bool end = look.Ground == vcl::clHighlight;
    canvas.Font.SetColor(end ? TextColor(vcl::clHighlightText, true) : CellColor(index, look));
    if (end) style.Include(vcl::fsBold);
    canvas.Font.SetStyle(style);
    canvas.Brush.Color = look.Back();
    DrawWhole(canvas, std::string(FGrid.DayText(index)), look.Rect, Centred);
    DrawTodayMark(index, look.Rect);
  }
  canvas.Brush.Color = vcl::clBtnFace;
  canvas.Font.SetColor(vcl::clBlack);
  canvas.Font.SetStyle({});
}

// Each row that holds days of the month gets one label, the week number of those days (the
// days of a row are one week under the week rule, so its first day of the month stands for
// all, even where the row spans two ISO weeks); the rows after them keep no label of an
// earlier month.
void TCalenPnl::DrawWeeks() {
  const int firstRow = (FGrid.First - 1) / 7, lastRow = (FGrid.Last - 1) / 7;
  int count = 0;
  for (int row = firstRow; row <= lastRow; ++row) {
    const int day = FGrid.Cells[std::max(FGrid.First, row * 7 + 1)].Day;
    FWeekLabels[count++] = vcl::IntToStr(WeekNo(vcl::EncodeDate(
        static_cast<Word>(FYear), static_cast<Word>(FMonth), static_cast<Word>(day))));
  }
  for (int i = count; i <= FWeekLabels.High; ++i) FWeekLabels[i].clear();

  TCanvas& canvas = GetCanvas();
  canvas.Font.SetStyle({});
  canvas.Pen.Color = vcl::clBlack;
  canvas.Font.SetColor(TextColor(vcl::clTeal));
  for (int i = 0; i < count; ++i) DrawWhole(canvas, FWeekLabels[i], FLayout.WeekCell(i), Centred);
  canvas.Font.SetColor(vcl::clBlack);
}

TCalenPnl::TCellLook TCalenPnl::CellLook(int index) {
  TCellLook look;
  look.Rect = GetRectFromIndex(index);
  look.Decoration = GetCellDecoration(index);
  look.Ground = CellBackColor(index);
  look.Unavailable = IsCellUnavailable(index, look.Decoration);
  return look;
}

// A day outside the range is struck out, which sets it apart from the grey days of the
// neighbouring months.
vcl::TFontStyles TCalenPnl::CellStyle(const TCellLook& look) {
  vcl::TFontStyles style;
  if (const TDayDecoration* decoration = look.Decoration) {
    if (decoration->Bold) style.Include(vcl::fsBold);
    if (decoration->Italic) style.Include(vcl::fsItalic);
    if (decoration->StrikeOut) style.Include(vcl::fsStrikeOut);
  }
  if (look.Unavailable) style.Include(vcl::fsStrikeOut);
  return style;
}

// A one-pixel frame inside the ring that the selection's frame takes, so both can be seen.
void TCalenPnl::DrawTodayMark(int index, const TRect& rect) {
  if (!IsCellToday(index)) return;
  TCanvas& canvas = GetCanvas();
  canvas.Pen.Color = vcl::clRed;
  canvas.MoveTo(rect.Left + 1, rect.Top + 1);
  canvas.LineTo(rect.Right - 2, rect.Top + 1);
  canvas.LineTo(rect.Right - 2, rect.Bottom - 2);
  canvas.LineTo(rect.Left + 1, rect.Bottom - 2);
  canvas.LineTo(rect.Left + 1, rect.Top + 1);
  canvas.Pen.Color = vcl::clBlack;
}

// A decorated cell's background and mark lie under the text; the brush is the face again after.
void TCalenPnl::DrawDayText(int index, const TCellLook& look) {
  DrawCellDecoration(look);
  DrawWhole(GetCanvas(), std::string(FGrid.DayText(index)), look.Rect, Centred);
  GetCanvas().Brush.Color = vcl::clBtnFace;
}

}  // namespace Calpnl
