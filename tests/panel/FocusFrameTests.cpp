// The selected cell: bold in a one-pixel sunken frame, and the two-cell redraw after a move
// within the month, which must leave the surface exactly as a full paint would.
#include <QApplication>
#include <QPaintEvent>
#include <QRegion>

#include "PaintFixture.h"
#include "calpanel/vcl/Forms.h"
#include "calpanel/vcl/qt/HostWidget.h"
#include "tests/common/CountingPanel.h"
#include "tests/common/ParamName.h"

namespace {

using namespace painttest;
using Kind = TCanvasOp::TKind;

TEST_F(PanelTest, FrameOfCellOneIsItsOuterRingOfPixels) {
  // 1 September 2024 is a Sunday: cell 1 with weeks from Sunday, rectangle (35, 46, 65, 67).
  const TCalenPnl& p = MakePanel({.Year = 2024, .Month = 9, .Day = 1});
  ASSERT_EQ(p.GetCurIndex(), 1);
  // Right and Bottom are exclusive, so the ring covers columns 35 to 64 and rows 46 to 66. Each
  // side leaves out the corner where the next one starts: the top-left and bottom-left corners are
  // Shadow, the top-right and bottom-right ones Highlight.
  for (int y = 47; y <= 66; ++y) EXPECT_EQ(Pixel(35, y), Shadow) << "left column, row " << y;
  for (int x = 35; x <= 63; ++x) EXPECT_EQ(Pixel(x, 46), Shadow) << "top row, column " << x;
  for (int y = 46; y <= 65; ++y) EXPECT_EQ(Pixel(64, y), Highlight) << "right column, row " << y;
  for (int x = 36; x <= 64; ++x) EXPECT_EQ(Pixel(x, 66), Highlight) << "bottom row, column " << x;
  // Just inside and outside the ring: no frame.
  for (const auto& [x, y] : {std::pair{36, 47}, {63, 65}, {36, 65}, {63, 47}})
    EXPECT_EQ(Pixel(x, y), Face) << x << ", " << y;
  // The first column right of the ring and the first row below it already belong to the
  // neighbouring cells.
  EXPECT_EQ(Pixel(65, 47), Face) << "cell 2";
  EXPECT_EQ(Pixel(36, 67), Face) << "cell 8";
}

TEST_F(PanelTest, RedrawOfTwoCellsDrawsThePreviousPlainAndTheSelectedBoldFramed) {
  TCalenPnl& p = MakePanel({.Day = 20});  // cell 25
  p.SetColSunday(clRed);
  // SetDate moves by a number of days, it does not take a day of the month: 20 + 4 = 24. The
  // previous cell remains known to the panel, which DrawFocusFrame relies on to redraw it.
  ASSERT_TRUE(p.SetDate(4));  // 24 March, a Sunday: cell 29
  TRecorder r(p.GetCanvas());
  p.DrawFocusFrame(p.GetCurIndex());

  const TRect prev = p.GetRectFromIndex(25), cur = p.GetRectFromIndex(29);
  // Three steps in a fixed order: the previous cell is filled and its number drawn plain, the
  // selected number is drawn bold, and four lines frame it. The fill has to come first, as it
  // wipes out the old bold number and frame.
  ASSERT_EQ(r.Ops.size(), 7u);
  EXPECT_EQ(r.Ops[0].Kind, Kind::Fill);
  EXPECT_EQ(r.Ops[0].Rect, prev);
  EXPECT_EQ(r.Ops[0].Color, clBtnFace);
  EXPECT_EQ(r.Ops[1].Kind, Kind::Text);
  EXPECT_EQ(r.Ops[1].Rect, prev);
  EXPECT_EQ(r.Ops[1].Text, "20");
  EXPECT_EQ(r.Ops[1].Color, clBlack);
  EXPECT_EQ(r.Ops[1].Style, TFontStyles{});
  EXPECT_EQ(r.Ops[2].Rect, cur);
  EXPECT_EQ(r.Ops[2].Text, "24");
  EXPECT_EQ(r.Ops[2].Color, clRed);
  EXPECT_EQ(r.Ops[2].Style, TFontStyles{fsBold});
  EXPECT_EQ(r.Ops[2].BrushColor, clBtnFace);
  // A line's Rect holds its start in Left and Top and its end in Right and Bottom, so it is not an
  // ordered rectangle: the first line runs upwards. Each line starts where the one before it
  // ended, going clockwise from the bottom-left corner.
  const struct {
    TRect line;
    TColor colour;
  } frame[] = {
      {{cur.Left, cur.Bottom - 1, cur.Left, cur.Top}, clBtnShadow},
      {{cur.Left, cur.Top, cur.Right - 1, cur.Top}, clBtnShadow},
      {{cur.Right - 1, cur.Top, cur.Right - 1, cur.Bottom - 1}, clBtnHighlight},
      {{cur.Right - 1, cur.Bottom - 1, cur.Left, cur.Bottom - 1}, clBtnHighlight},
  };
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(r.Ops[3 + i].Kind, Kind::Line) << i;
    EXPECT_EQ(r.Ops[3 + i].Rect, frame[i].line) << i;
    EXPECT_EQ(r.Ops[3 + i].Color, frame[i].colour) << i;
  }
  // The pen and font must be back to plain afterwards, or the next drawing on this canvas would
  // inherit the frame's colour and the bold.
  EXPECT_EQ(p.GetCanvas().Pen.Color, clBlack);
  EXPECT_TRUE(p.GetCanvas().Font.GetStyle().Empty());
}

class MoveWithinMonth : public PanelTest, public testing::WithParamInterface<int> {};

// The parameter is the number of days to move from 20 March.
TEST_P(MoveWithinMonth, ChangesExactlyTwoCellsAndMatchesAFullPaint) {
  TCalenPnl& p = MakePanel({.Day = 20});
  const std::vector<TColor> before = Pixels();
  const TRect old = p.GetRectFromIndex(p.GetCurIndex());
  ASSERT_TRUE(p.SetDate(GetParam()));
  // The two-cell redraw holds only while both cells belong to the same month's arrangement.
  ASSERT_EQ(p.GetMonth(), 3);
  const TRect now = p.GetRectFromIndex(p.GetCurIndex());
  p.DrawFocusFrame(p.GetCurIndex());
  const std::vector<TColor> after = Pixels();

  const auto inside = [](const TRect& r, int x, int y) {
    return r.Left <= x && x < r.Right && r.Top <= y && y < r.Bottom;
  };
  int changedOld = 0, changedNow = 0;
  for (int y = 0; y < p.GetHeight(); ++y)
    for (int x = 0; x < p.GetWidth(); ++x) {
      const std::size_t i = static_cast<std::size_t>(y * p.GetWidth() + x);
      if (before[i] == after[i]) continue;
      // A pixel that changed outside both cells fails at once. The counts below add the opposite
      // check, since a redraw that did nothing would pass this one.
      ASSERT_TRUE(inside(old, x, y) || inside(now, x, y)) << "changed at " << x << ", " << y;
      changedOld += inside(old, x, y);
      changedNow += inside(now, x, y);
    }
  EXPECT_GT(changedOld, 0) << "the old cell loses bold and frame";
  EXPECT_GT(changedNow, 0) << "the new cell gains them";

  p.Refresh();
  // Anything the short redraw left behind, such as a trace of the old frame, would differ from the
  // full paint here.
  EXPECT_TRUE(Pixels() == after) << "a full paint gives the same picture";
}

// The moves lead to the 21st, 19th, 27th, 13th and 31st, all in March: along a row, along a
// column, and to another row and column.
INSTANTIATE_TEST_SUITE_P(Moves, MoveWithinMonth, testing::Values(1, -1, 7, -7, 11),
                         [](const auto& info) {
                           // A test's name may not contain a minus sign, so -7 becomes "back7" and
                           // 11 becomes "forward11".
                           return (info.param < 0 ? "back" : "forward") +
                                  std::to_string(std::abs(info.param));
                         });

TEST_F(PanelTest, FullPaintLooksTheSameWhateverThePreviousCell) {
  TCalenPnl& p = MakePanel({.Day = 20});
  ASSERT_TRUE(p.SetDate(1));
  p.Refresh();
  const std::vector<TColor> moved = Pixels();
  ASSERT_TRUE(p.SetDate(0));  // PrevIndex is now the selected cell itself
  ASSERT_EQ(p.GetPrevIndex(), p.GetCurIndex());
  p.Refresh();
  EXPECT_TRUE(Pixels() == moved);

  // The previous index is 26, which was 21 March but is 25 April in the new arrangement. A full
  // paint that redrew it as a previous cell would risk a difference from the fresh panel below.
  ASSERT_TRUE(p.SetDate(31));  // 21 April: PrevIndex names a cell of March's arrangement
  p.Refresh();
  const std::vector<TColor> april = Pixels();
  // From here on the test goes through panel, because p named the panel this call replaces.
  MakePanel({.Month = 4, .Day = 21});  // a new panel: no previous cell
  ASSERT_EQ(panel->GetPrevIndex(), 0);
  EXPECT_TRUE(Pixels() == april);
}

TEST_F(PanelTest, FirstPaintDrawsOnlyTheSelectedCellTwice) {
  // Built by hand so that the recorder is in place before the first paint.
  panel = std::make_unique<TCalenPnl>(nullptr);
  panel->SetCalendarDate(EncodeDate(2024, 3, 20));
  TRecorder r(panel->GetCanvas());
  ASSERT_EQ(panel->GetPrevIndex(), 0);
  panel->Refresh();
  for (int index = 1; index <= 42; ++index) {
    const TRect cell = panel->GetRectFromIndex(index);
    int texts = 0, fills = 0;
    for (const TCanvasOp& op : r.Ops) {
      texts += op.Kind == Kind::Text && op.Rect == cell;
      fills += op.Kind == Kind::Fill && op.Rect == cell;
    }
    // A fill of exactly one cell's rectangle belongs to the redraw of a previous cell, and there
    // is none yet.
    EXPECT_EQ(fills, 0) << index;
    EXPECT_EQ(texts, index == panel->GetCurIndex() ? 2 : 1) << index;
  }
}

struct SelectedCase {
  const char* name;
  bool german;
  int day;  // of March 2024
  // Both entries are written in the case's own date order: month first as in "3/13/", or day first
  // as in "16.3." when german is set. An empty entry adds nothing to its list.
  const char* holiday;
  const char* markday;
  TColor colour;
};

// With weeks from Monday, 1 March is cell 5, so the 17th is cell 21 and Sunday is the last column,
// not the first. The 16th is a Saturday and a holiday at once, and the holiday's colour wins.
const SelectedCase SelectedCases[] = {
    {"MarkedDay", false, 13, "", "3/13/", clFuchsia},
    {"SundayWeekFromMonday", true, 17, "", "", clRed},  // cell 21, day column 7
    {"HolidayOnSaturday", true, 16, "16.3.", "", clGreen},
    {"PlainWeekday", true, 14, "", "", clBlack},
};

class SelectedCell : public PanelTest, public testing::WithParamInterface<SelectedCase> {};

TEST_P(SelectedCell, IsBoldInTheColourItsCellHas) {
  const SelectedCase& c = GetParam();
  TCalenPnl& p = MakePanel({.GermanDate = c.german, .Day = c.day});
  // Four different colours, none of them black, so that the colour found names the rule that chose
  // it.
  p.SetColSunday(clRed);
  p.SetColSaturday(clBlue);
  p.SetColHoliday(clGreen);
  p.SetColMarked(clFuchsia);
  TStringList holidays, markdays;
  if (*c.holiday) holidays.Add(c.holiday);
  if (*c.markday) markdays.Add(c.markday);
  p.SetHolidays(holidays);
  p.SetMarkdays(markdays);
  const std::vector<TCanvasOp> ops = PaintRecorded();
  const TRect cell = p.GetRectFromIndex(p.GetCurIndex());
  std::vector<TCanvasOp> texts;
  for (const TCanvasOp& op : ops)
    if (op.Kind == Kind::Text && op.Rect == cell) texts.push_back(op);
  ASSERT_EQ(texts.size(), 2u) << "drawn by the grid, then as the selected cell";
  for (const TCanvasOp& t : texts) EXPECT_EQ(t.Color, c.colour);
  EXPECT_EQ(texts[0].Style, TFontStyles{});
  EXPECT_EQ(texts[1].Style, TFontStyles{fsBold});
}

INSTANTIATE_TEST_SUITE_P(Colours, SelectedCell, testing::ValuesIn(SelectedCases),
                         testutil::ParamName());

TEST_F(PanelTest, ImpossibleIndicesDrawNothing) {
  TCalenPnl& p = MakePanel();
  TRecorder r(p.GetCanvas());
  for (const int index : {0, 42, -1, 43, 1000}) p.DrawFocusFrame(index);
  EXPECT_TRUE(r.Ops.empty());
  // An index that does draw shows that the recorder was listening, so the empty list above means
  // something.
  p.DrawFocusFrame(41);
  EXPECT_FALSE(r.Ops.empty());
}

using CountingPanel = testutil::TCountingPanel;

// Records the regions of the paint events its widget gets.
class PaintEventSpy : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      regions.push_back(static_cast<QPaintEvent*>(event)->region());
    // False lets the event go on to the widget, which still has to paint itself.
    return false;
  }
  std::vector<QRegion> regions;
};

TEST(FocusFrameOnScreen, ShowsJustTheTwoCellsWithoutAFullPaint) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 270, 200);
  auto* p = new CountingPanel(&form);
  p->SetParent(&form);
  p->SetBounds(10, 10, 250, 177);
  p->SetCalendarDate(EncodeDate(2024, 3, 20));
  form.HandleNeeded();
  form.Show();
  // Showing the window and painting it take several rounds of events. They must be over before the
  // count is taken and the spy installed, or the first paint would be mistaken for the redraw.
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  ASSERT_GT(p->Paints, 0) << "the window is on screen";

  const int paints = p->Paints;
  PaintEventSpy spy;
  HostWidgetOf(*p)->installEventFilter(&spy);
  // Built from width and height, because QRect counts its right and bottom edges as inside while
  // TRect does not.
  const auto toQRect = [](const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); };
  const QRect old = toQRect(p->GetRectFromIndex(p->GetCurIndex()));
  ASSERT_TRUE(p->SetDate(9));  // 29 March, in another row and column
  const QRect now = toQRect(p->GetRectFromIndex(p->GetCurIndex()));
  p->DrawFocusFrame(p->GetCurIndex());
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  HostWidgetOf(*p)->removeEventFilter(&spy);

  EXPECT_EQ(p->Paints, paints);
  // The updates of both cells arrive merged in one paint event.
  ASSERT_EQ(spy.regions.size(), 1u);
  // The region is the two rectangles themselves. The 20th is cell 25 and the 29th cell 34, so a
  // single rectangle around both would cover other cells and fail.
  EXPECT_EQ(spy.regions[0], QRegion(old) + QRegion(now));
}

}  // namespace
