// What a full paint draws, read from the recorded canvas operations and from the surface:
// the day names, the cell colours, the week labels, the month header, the buttons and their
// hints, and the background boxes.
#include "PaintFixture.h"
#include "tests/common/ParamName.h"

namespace {

using namespace painttest;
using Kind = TCanvasOp::TKind;

constexpr unsigned Centred = DT_SINGLELINE | DT_VCENTER | DT_CENTER;  // 37
constexpr unsigned TopCentred = DT_SINGLELINE | DT_CENTER;            // 33
constexpr TColor Sunday = clRed, Saturday = clBlue, Holiday = clGreen, Marked = clFuchsia;

void UseDistinctColours(TCalenPnl& p) {
  p.SetColSunday(Sunday);
  p.SetColSaturday(Saturday);
  p.SetColHoliday(Holiday);
  p.SetColMarked(Marked);
}

// The rectangle of day column 1..7 in the day-name row.
TRect DayNameRect(const TCalenPnl& p, int column) {
  const int left = p.GetGridRect().Left + (column - 1) * p.GetColWidth();
  const int top = p.GetCalRect().Top + (p.GetShowDate() ? p.GetRowHeight() : 0);
  return {left, top, left + p.GetColWidth(), p.GetCalRect().Bottom};
}

struct DayHeaderCase {
  const char* name;
  bool german;
  const char* names[7];
  TColor colours[7];
  const char* heading;
};

const DayHeaderCase DayHeaderCases[] = {
    {"SundayFirst",
     false,
     {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"},
     {Sunday, clBlack, clBlack, clBlack, clBlack, clBlack, Saturday},
     "CW"},
    {"MondayFirst",
     true,
     {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"},
     {clBlack, clBlack, clBlack, clBlack, clBlack, Saturday, Sunday},
     "KW"},
};

class DayHeader : public PanelTest, public testing::WithParamInterface<DayHeaderCase> {};

TEST_P(DayHeader, ColumnsNamesAndColoursFollowTheWeekStart) {
  const DayHeaderCase& c = GetParam();
  TCalenPnl& p = MakePanel({.GermanDate = c.german});
  UseDistinctColours(p);
  TRecorder r(p.GetCanvas());
  p.Refresh();
  for (int column = 1; column <= 7; ++column) {
    const TCanvasOp* op = r.TextIn(DayNameRect(p, column));
    ASSERT_NE(op, nullptr) << "column " << column;
    EXPECT_EQ(op->Text, c.names[column - 1]) << "column " << column;
    EXPECT_EQ(op->Color, c.colours[column - 1]) << "column " << column;
    EXPECT_EQ(op->Style, TFontStyles{fsBold});
    EXPECT_EQ(op->Flags, Centred);
    EXPECT_EQ(op->BrushColor, clBtnFace);
  }
  const TRect headingRect{5, 25, 35, 46};  // the week column in the day-name row
  const TCanvasOp* heading = r.TextIn(headingRect);
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->Text, c.heading);
  EXPECT_EQ(heading->Color, clTeal);
  EXPECT_EQ(heading->Flags, Centred);
}

INSTANTIATE_TEST_SUITE_P(Conventions, DayHeader, testing::ValuesIn(DayHeaderCases),
                         testutil::ParamName());

TEST_F(PanelTest, SeparatorLinesRunAcrossTheCalendarAboveTheGrid) {
  MakePanel();
  const auto lines = [&] {
    std::vector<TCanvasOp> found;
    for (const TCanvasOp& op : PaintRecorded())
      if (op.Kind == Kind::Line && op.Rect.Top == op.Rect.Bottom && op.Rect.Top >= 42 &&
          op.Rect.Top <= 43)
        found.push_back(op);
    return found;
  }();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].Rect, (TRect{5, 42, 245, 42}));
  EXPECT_EQ(lines[0].Color, clBtnHighlight);
  EXPECT_EQ(lines[1].Rect, (TRect{5, 43, 245, 43}));
  EXPECT_EQ(lines[1].Color, clBtnShadow);
  // The end point is left out: the last pixel is the calendar's last column.
  EXPECT_EQ(Pixel(244, 42), Highlight);
  EXPECT_EQ(Pixel(244, 43), Shadow);
  EXPECT_NE(Pixel(245, 42), Highlight);
}

struct DayWidthCase {
  const char* name;
  const char* sunday;  // ShortDayNames[1] of the locale
  TDayWidth width;
  const char* shown;
};

const DayWidthCase DayWidthCases[] = {
    {"TwoLettersCutToOne", "So", dw1Char, "S"},
    {"TwoLettersKeptAtTwo", "So", dw2Char, "So"},
    {"TwoLettersKeptAtThree", "So", dw3Char, "So"},
    {"ThreeLettersAtTwo", "Sun", dw2Char, "Su"},
    {"LongNameAtThree", "Sonntag", dw3Char, "Son"},
    {"AccentedAtTwo",
     "s\xC3\xA1"
     "b",
     dw2Char, "s\xC3\xA1"},  // "sáb": whole characters
};

class DayWidthNames : public PanelTest, public testing::WithParamInterface<DayWidthCase> {};

TEST_P(DayWidthNames, ShowAtMostTheChosenNumberOfCharacters) {
  const DayWidthCase& c = GetParam();
  ShortDayNames[1] = c.sunday;
  TCalenPnl& p = MakePanel({.ShowWeeks = false});
  p.SetDayWidth(c.width);
  TRecorder r(p.GetCanvas());
  p.Refresh();
  const TCanvasOp* op = r.TextIn(DayNameRect(p, 1));
  ASSERT_NE(op, nullptr);
  EXPECT_EQ(op->Text, c.shown);
}

INSTANTIATE_TEST_SUITE_P(Names, DayWidthNames, testing::ValuesIn(DayWidthCases),
                         testutil::ParamName());

struct CellColourCase {
  int index;
  const char* text;
  TColor colour;
  const char* why;
};

// March 2024 with weeks from Sunday: 1 March is cell 6, 31 March cell 36; cells 1..5 are
// 25..29 February and 37..42 are 1..6 April, all shown while the week column is on.
TEST_F(PanelTest, CellColoursTakeMarkedOverHolidayOverWeekend) {
  TCalenPnl& p = MakePanel({.Day = 20});
  UseDistinctColours(p);
  TStringList holidays, markdays;
  for (const char* key : {"3/10/", "3/12/", "3/14/", "3/27/"}) holidays.Add(key);
  for (const char* key : {"3/14/", "3/16/", "3/2/"}) markdays.Add(key);
  p.SetHolidays(holidays);
  p.SetMarkdays(markdays);
  TRecorder r(p.GetCanvas());
  p.Refresh();
  const CellColourCase cases[] = {
      {9, "4", clBlack, "a Monday"},
      {8, "3", Sunday, "a Sunday"},
      {14, "9", Saturday, "a Saturday"},
      {15, "10", Holiday, "a holiday on a Sunday"},
      {17, "12", Holiday, "a holiday on a Tuesday"},
      {19, "14", Marked, "both a holiday and a marked day"},
      {21, "16", Marked, "a marked Saturday"},
      {7, "2", Marked, "a marked Saturday, 2 March"},
      {32, "27", Holiday, "27 March"},
      {3, "27", clBtnShadow, "27 February, though 27 March is a holiday"},
      {38, "2", clBtnShadow, "2 April, though 2 March is marked"},
      {1, "25", clBtnShadow, "25 February, a Sunday"},
      {42, "6", clBtnShadow, "6 April, a Saturday"},
  };
  for (const CellColourCase& c : cases) {
    const TCanvasOp* op = r.TextIn(p.GetRectFromIndex(c.index));
    ASSERT_NE(op, nullptr) << c.why;
    EXPECT_EQ(op->Text, c.text) << c.why;
    EXPECT_EQ(op->Color, c.colour) << c.why;
    EXPECT_EQ(op->Style, TFontStyles{}) << c.why;
    EXPECT_EQ(op->Flags, Centred) << c.why;
  }
}

TEST_F(PanelTest, EmptyCellsDrawTwoBlanks) {
  MakePanel({.ShowWeeks = false});  // March 2024: cells 1..5 and 37..42 are empty
  TRecorder r(panel->GetCanvas());
  panel->Refresh();
  for (const int index : {1, 5, 37, 42}) {
    const TCanvasOp* op = r.TextIn(panel->GetRectFromIndex(index));
    ASSERT_NE(op, nullptr) << index;
    EXPECT_EQ(op->Text, "  ") << index;
  }
  EXPECT_EQ(r.TextIn({5, 46, 35, 67}), nullptr) << "no week column";
}

// A change of week start or of the week column rebuilds the grid before its repaint, so the
// cells that the setter's own repaint draws show the new grid. March 2024 begins on a Friday:
// in cell 6 with weeks from Sunday, in cell 5 from Monday.
struct RegridCase {
  const char* name;
  TPanelSetup setup;
  void (*change)(TCalenPnl&);
  std::vector<std::pair<int, std::string>> cells;  // cell index and the text drawn in it
};

const RegridCase RegridCases[] = {
    {"GermanDateOn",
     {.ShowWeeks = false},
     [](TCalenPnl& p) { p.SetGermanDate(true); },
     {{4, "  "}, {5, "1"}, {11, "7"}, {35, "31"}, {36, "  "}}},
    {"GermanDateOff",
     {.ShowWeeks = false, .GermanDate = true},
     [](TCalenPnl& p) { p.SetGermanDate(false); },
     {{5, "  "}, {6, "1"}, {36, "31"}, {37, "  "}}},
    {"GermanDateOnWithWeeks",
     {},
     [](TCalenPnl& p) { p.SetGermanDate(true); },
     {{1, "26"}, {4, "29"}, {5, "1"}, {35, "31"}, {36, "  "}}},
    {"ShowWeeksOn",
     {.ShowWeeks = false},
     [](TCalenPnl& p) { p.SetShowWeeks(true); },
     {{1, "25"}, {5, "29"}, {6, "1"}, {36, "31"}, {37, "1"}, {42, "6"}}},
    {"ShowWeeksOff",
     {},
     [](TCalenPnl& p) { p.SetShowWeeks(false); },
     {{1, "  "}, {5, "  "}, {6, "1"}, {36, "31"}, {37, "  "}, {42, "  "}}},
};

class Regrid : public PanelTest, public testing::WithParamInterface<RegridCase> {};

TEST_P(Regrid, TheSettersRepaintDrawsTheNewGrid) {
  const RegridCase& c = GetParam();
  TCalenPnl& p = MakePanel(c.setup);
  TRecorder r(p.GetCanvas());
  c.change(p);
  for (const auto& [index, text] : c.cells) {
    const TCanvasOp* op = r.TextIn(p.GetRectFromIndex(index));
    ASSERT_NE(op, nullptr) << "cell " << index << " not drawn";
    EXPECT_EQ(op->Text, text) << "cell " << index;
  }
}

INSTANTIATE_TEST_SUITE_P(Changes, Regrid, testing::ValuesIn(RegridCases), testutil::ParamName());

struct WeekCase {
  const char* name;
  bool german;
  int year, month;
  std::vector<std::string> labels;
};

const WeekCase WeekCases[] = {
    // 1 February 2015 is a Sunday: 28 days fill exactly four rows.
    {"February2015FromSunday", false, 2015, 2, {"6", "7", "8", "9"}},
    // 1 February 2021 is a Monday.
    {"February2021FromMonday", true, 2021, 2, {"5", "6", "7", "8"}},
    // 1 January 2021 (a Friday) lies in ISO week 53 of 2020.
    {"January2021Iso", true, 2021, 1, {"53", "1", "2", "3", "4"}},
    // 1 January 2022 (a Saturday) ends the Sunday week 52 of 2021.
    {"January2022FromSunday", false, 2022, 1, {"52", "1", "2", "3", "4", "5"}},
    // 1 September 2024 is a Sunday, the last day of ISO week 35: six rows.
    {"September2024Iso", true, 2024, 9, {"35", "36", "37", "38", "39", "40"}},
};

class WeekColumn : public PanelTest, public testing::WithParamInterface<WeekCase> {};

TEST_P(WeekColumn, OneLabelBesideEachRowOfTheMonth) {
  const WeekCase& c = GetParam();
  TCalenPnl& p = MakePanel({.GermanDate = c.german, .Year = c.year, .Month = c.month, .Day = 1});
  std::vector<std::string> drawn;
  const int left = p.GetGridRect().Left - p.GetColWidth();
  for (const TCanvasOp& op : PaintRecorded()) {
    if (op.Kind != Kind::Text || op.Rect.Left != left || op.Rect.Top < p.GetGridRect().Top)
      continue;
    const int row = static_cast<int>(drawn.size());
    EXPECT_EQ(op.Rect,
              (TRect{left, p.GetGridRect().Top + row * p.GetRowHeight(), p.GetGridRect().Left,
                     p.GetGridRect().Top + (row + 1) * p.GetRowHeight()}));
    EXPECT_EQ(op.Color, clTeal);
    EXPECT_EQ(op.Style, TFontStyles{});
    EXPECT_EQ(op.Flags, Centred);
    drawn.push_back(op.Text);
  }
  EXPECT_EQ(drawn, c.labels);
  for (std::size_t i = 0; i < c.labels.size(); ++i)
    EXPECT_EQ(p.GetWeekLabel(static_cast<int>(i)), c.labels[i]);
}

INSTANTIATE_TEST_SUITE_P(Months, WeekColumn, testing::ValuesIn(WeekCases), testutil::ParamName());

// A month with fewer rows than the one painted before leaves no label of that month behind.
TEST_F(PanelTest, WeekLabelsOfRowsTheMonthDoesNotDrawAreCleared) {
  TCalenPnl& p = MakePanel({.Year = 2024, .Month = 3, .Day = 1});  // six rows: weeks 9 to 14
  p.Refresh();
  ASSERT_EQ(p.GetWeekLabel(5), "14");
  p.SetCalendarDate(vcl::EncodeDate(2015, 2, 1));  // four rows: weeks 6 to 9
  for (int row = 0; row < 4; ++row) EXPECT_EQ(p.GetWeekLabel(row), std::to_string(6 + row));
  EXPECT_EQ(p.GetWeekLabel(4), "");
  EXPECT_EQ(p.GetWeekLabel(5), "");
}

TEST_F(PanelTest, FourWeekFebruaryLeavesRowsFiveAndSixBlank) {
  TCalenPnl& p = MakePanel({.Year = 2015, .Month = 2, .Day = 1});
  TRecorder r(p.GetCanvas());
  p.Refresh();
  for (int index = 29; index <= 42; ++index) {
    const TCanvasOp* op = r.TextIn(p.GetRectFromIndex(index));
    ASSERT_NE(op, nullptr) << index;
    EXPECT_EQ(op->Text, "  ") << index;
  }
}

struct MonthHeaderCase {
  const char* name;
  TPanelSetup setup;
  bool longDate;
  TRect rect;
  int belowCalTop;  // how far the text starts below CalRect.Top
  const char* text;
};

const MonthHeaderCase MonthHeaderCases[] = {
    // CalRect (5, 4, 245, 46): top 4 + (42 div 20) * 2; insets 240 div 20 + 17.
    {"WidePanelLong", {250, 177, true, true}, true, {34, 8, 216, 29}, 4, "March 2024"},
    {"WidePanelShort", {250, 177, true, true}, false, {34, 8, 216, 29}, 4, "Mar 2024"},
    // 160 x 60: RowHeight 6, so 12 div 20 = 0 and the text starts 1 pixel below the top.
    {"SmallPanel", {160, 60, true, false}, true, {30, 4, 129, 10}, 1, "March 2024"},
};

class MonthHeader : public PanelTest, public testing::WithParamInterface<MonthHeaderCase> {};

TEST_P(MonthHeader, FilledAndTopCentredInItsRectangle) {
  const MonthHeaderCase& c = GetParam();
  TCalenPnl& p = MakePanel(c.setup);
  p.SetUseLongDate(c.longDate);
  const std::vector<TCanvasOp> ops = PaintRecorded();
  const auto text = std::find_if(ops.begin(), ops.end(),
                                 [](const TCanvasOp& op) { return op.Flags == TopCentred; });
  ASSERT_NE(text, ops.end());
  EXPECT_EQ(text->Rect, c.rect);
  EXPECT_EQ(text->Rect.Top, p.GetCalRect().Top + c.belowCalTop);
  EXPECT_EQ(text->Text, c.text);
  EXPECT_EQ(text->Color, clBlack);
  EXPECT_EQ(text->Style, TFontStyles{fsBold});
  EXPECT_EQ(text->BrushColor, clBtnFace);
  const TCanvasOp& fill = *(text - 1);
  EXPECT_EQ(fill.Kind, Kind::Fill);
  EXPECT_EQ(fill.Rect, c.rect);
  EXPECT_EQ(fill.Color, clBtnFace);
}

INSTANTIATE_TEST_SUITE_P(Panels, MonthHeader, testing::ValuesIn(MonthHeaderCases),
                         testutil::ParamName());

TEST_F(PanelTest, NoMonthHeaderWithoutShowDate) {
  TCalenPnl& p = MakePanel({.ShowDate = false});
  for (const TCanvasOp& op : PaintRecorded()) EXPECT_NE(op.Flags, TopCentred) << op.Text;
  EXPECT_FALSE(p.GetPrevMonthButton()->GetVisible());
  EXPECT_FALSE(p.GetNextMonthButton()->GetVisible());
  // The day names move up into the first row.
  EXPECT_EQ(DayNameRect(p, 1).Top, p.GetCalRect().Top);
}

struct HeadingStyleCase {
  const char* name;
  bool showDate;
  TFontStyles panelStyle, headingStyle;
};

const HeadingStyleCase HeadingStyleCases[] = {
    {"BoldAfterTheMonthHeader", true, {fsItalic}, {fsBold}},
    {"PanelFontWithoutIt", false, {fsItalic}, {fsItalic}},
    {"PlainPanelFont", false, {}, {}},
};

class WeekHeading : public PanelTest, public testing::WithParamInterface<HeadingStyleCase> {};

TEST_P(WeekHeading, InheritsTheStyleLeftOnTheCanvas) {
  const HeadingStyleCase& c = GetParam();
  TCalenPnl& p = MakePanel({.ShowDate = c.showDate});
  p.GetFont().SetStyle(c.panelStyle);
  const std::vector<TCanvasOp> ops = PaintRecorded();
  const auto heading =
      std::find_if(ops.begin(), ops.end(), [](const TCanvasOp& op) { return op.Text == "CW"; });
  ASSERT_NE(heading, ops.end());
  EXPECT_EQ(heading->Style, c.headingStyle);
}

INSTANTIATE_TEST_SUITE_P(Styles, WeekHeading, testing::ValuesIn(HeadingStyleCases),
                         testutil::ParamName());

TEST_F(PanelTest, EveryTextIsDrawnInThePanelsFaceAndSize) {
  TCalenPnl& p = MakePanel();
  p.GetFont().SetName("DejaVu Serif");
  p.GetFont().SetHeight(-13);
  p.Refresh();
  EXPECT_EQ(p.GetCanvas().Font.GetName(), "DejaVu Serif");
  EXPECT_EQ(p.GetCanvas().Font.GetHeight(), -13);
}

TEST_F(PanelTest, MonthButtonsSitAtTheEndsOfTheHeader) {
  const TCalenPnl& p = MakePanel();
  const struct {
    TCalButton* button;
    int left;
  } buttons[] = {{p.GetPrevMonthButton(), 13}, {p.GetNextMonthButton(), 221}};
  for (const auto& b : buttons) {
    EXPECT_TRUE(b.button->GetVisible());
    EXPECT_EQ(b.button->GetLeft(), b.left);
    EXPECT_EQ(b.button->GetTop(), 6);
    EXPECT_EQ(b.button->GetWidth(), 16);
    EXPECT_EQ(b.button->GetHeight(), 16);
  }
}

TEST_F(PanelTest, HintsFollowTheConventionAndShowAfterTheNextPaint) {
  TCalenPnl& p = MakePanel();
  TCalButton& prev = *p.GetPrevMonthButton();
  TCalButton& next = *p.GetNextMonthButton();
  EXPECT_EQ(prev.GetHint(), "Previous Month");
  EXPECT_EQ(next.GetHint(), "Next Month");
  EXPECT_FALSE(prev.GetShowHint());

  p.SetShowButtonHints(true);  // no repaint
  EXPECT_FALSE(prev.GetShowHint());
  EXPECT_FALSE(next.GetShowHint());
  p.Refresh();
  EXPECT_TRUE(prev.GetShowHint());
  EXPECT_TRUE(next.GetShowHint());

  p.SetGermanDate(true);
  EXPECT_EQ(prev.GetHint(), "Letzter Monat");
  EXPECT_EQ(next.GetHint(),
            "N\xC3\xA4"
            "chster Monat");
  p.SetGermanDate(false);
  EXPECT_EQ(prev.GetHint(), "Previous Month");
}

TEST_F(PanelTest, HintsShowWhateverThePanelsOwnShowHint) {
  TCalenPnl& p = MakePanel();
  p.SetShowHint(true);
  p.Refresh();
  EXPECT_FALSE(p.GetPrevMonthButton()->EffectiveShowHint());
  p.SetShowHint(false);
  p.SetShowButtonHints(true);
  p.Refresh();
  EXPECT_TRUE(p.GetNextMonthButton()->EffectiveShowHint());
}

// With a panel colour other than the button face: the grid and the month header's rectangle
// are button face, the header rows and the week column keep the panel's colour, and each
// text stands on its own button-face box.
class PanelColour : public PanelTest {
 protected:
  static constexpr TColor Yellow = RGB(255, 255, 0);

  void SetUp() override {
    MakePanel({.Day = 20});
    panel->SetColor(Yellow);
    ops = PaintRecorded();
  }

  // The smallest rectangle holding every button-face pixel in r.
  TRect FaceBox(const TRect& r) {
    TRect box{r.Right, r.Bottom, r.Left, r.Top};
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x)
        if (Pixel(x, y) == Face)
          box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                 std::max(box.Bottom, y + 1)};
    return box;
  }

  // The text in r stands on a solid box of button face strictly inside r: no pixel of the
  // panel's colour within it. (A glyph may reach a pixel past its box, as glyphs do.)
  void ExpectOwnBox(const TRect& r, const char* what) {
    const TRect box = FaceBox(r);
    ASSERT_LT(box.Left, box.Right) << what;
    EXPECT_GT(box.Left, r.Left) << what;
    EXPECT_GT(box.Top, r.Top) << what;
    EXPECT_LT(box.Right, r.Right) << what;
    EXPECT_LT(box.Bottom, r.Bottom) << what;
    for (int y = box.Top; y < box.Bottom; ++y)
      for (int x = box.Left; x < box.Right; ++x)
        ASSERT_NE(Pixel(x, y), Yellow) << what << " at " << x << ", " << y;
    EXPECT_EQ(Pixel(box.Left - 1, box.Top), Yellow) << what;
    EXPECT_EQ(Pixel(box.Left, box.Top - 1), Yellow) << what;
  }

  std::vector<TCanvasOp> ops;
};

TEST_F(PanelColour, GridAndMonthHeaderAreButtonFace) {
  for (int index = 1; index <= 42; ++index) {
    const TRect cell = panel->GetRectFromIndex(index);
    EXPECT_EQ(Pixel(cell.Left + 2, cell.Top + 1), Face) << index;
    EXPECT_EQ(Pixel(cell.Right - 2, cell.Bottom - 2), Face) << index;
  }
  const TRect header{34, 8, 216, 29};
  for (const auto& [x, y] : {std::pair{header.Left, header.Top},
                             {header.Right - 1, header.Top},
                             {header.Left, header.Bottom - 1},
                             {header.Right - 1, header.Bottom - 1}})
    EXPECT_EQ(Pixel(x, y), Face) << x << ", " << y;
  EXPECT_EQ(Pixel(header.Left - 1, header.Top), Yellow);
  EXPECT_EQ(Pixel(header.Left, header.Bottom), Yellow);
}

TEST_F(PanelColour, HeaderRowsAndWeekColumnKeepThePanelColour) {
  for (int column = 1; column <= 7; ++column) {
    const TRect r = DayNameRect(*panel, column);
    // Below the separator lines; the month header's rectangle reaches into the row's top.
    EXPECT_EQ(Pixel(r.Left + 1, r.Bottom - 1), Yellow) << "day names, column " << column;
  }
  for (int row = 0; row < 6; ++row)
    EXPECT_EQ(Pixel(6, 46 + row * 21 + 1), Yellow) << "week column, row " << row;
  EXPECT_EQ(Pixel(6, 5), Yellow) << "month header row, left of the button";
}

TEST_F(PanelColour, EveryTextStandsOnItsOwnButtonFaceBox) {
  for (const TCanvasOp& op : ops) {
    if (op.Kind == Kind::Text) {
      EXPECT_EQ(op.BrushColor, clBtnFace) << op.Text;
    }
  }
  for (int row = 0; row < 6; ++row) {  // the six weeks of March 2024
    const TRect cell{5, 46 + row * 21, 35, 67 + row * 21};
    ExpectOwnBox(cell, "week label");
  }
  // Without the month header, whose rectangle reaches into the day-name row.
  MakePanel({.ShowDate = false, .Day = 20});
  panel->SetColor(Yellow);
  panel->Refresh();
  for (int column = 1; column <= 7; ++column) {
    TRect r = DayNameRect(*panel, column);
    r.Bottom = panel->GetGridRect().Top - 4;  // above the separator lines
    ExpectOwnBox(r, "day name");
  }
}

}  // namespace
