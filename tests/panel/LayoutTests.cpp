// The layout computed at each paint and the geometry on it: cell rectangles, the cell under a
// point, the point test and the month buttons.
#include "PaintFixture.h"
#include "tests/common/ParamName.h"

namespace {

using namespace painttest;

struct LayoutCase {
  const char* name;
  TPanelSetup setup;
  int colWidth, rowHeight;
  TRect calRect, gridRect;
};

// The frame of a new panel is 3 pixels wide (raised and lowered bevel of 1, border 1).
const LayoutCase LayoutCases[] = {
    {"p160x160_off", {160, 160, false, false}, 21, 21, {6, 4, 153, 25}, {6, 25, 153, 151}},
    {"p160x160_on", {160, 160, true, true}, 19, 19, {4, 4, 156, 42}, {23, 42, 156, 156}},
    {"p250x177_on", {250, 177, true, true}, 30, 21, {5, 4, 245, 46}, {35, 46, 245, 172}},
    {"p250x177_off", {250, 177, false, false}, 34, 24, {6, 4, 244, 28}, {6, 28, 244, 172}},
    // W = -5: the column width is 0 and the slack -5 div 2 = -2 (toward zero, not -3).
    {"p1wide_weeks", {1, 160, false, true}, 0, 21, {1, 4, 1, 25}, {1, 25, 1, 151}},
    // W = -6: (-6) div 7 = 0, not -1; the slack -3.
    {"p0wide", {0, 160, false, false}, 0, 21, {0, 4, 0, 25}, {0, 25, 0, 151}},
    // H = -5: the row height (-5) div 8 = 0, not -1.
    {"p1x1_on", {1, 1, true, true}, 0, 0, {1, 3, 1, 3}, {1, 3, 1, 3}},
};

class Layout : public PanelTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(Layout, FollowsSizeFrameAndOptions) {
  const LayoutCase& c = GetParam();
  const TCalenPnl& p = MakePanel(c.setup);
  EXPECT_EQ(p.GetColWidth(), c.colWidth);
  EXPECT_EQ(p.GetRowHeight(), c.rowHeight);
  EXPECT_EQ(p.GetCalRect(), c.calRect);
  EXPECT_EQ(p.GetGridRect(), c.gridRect);
  // Seven day columns wide, with or without the week column.
  EXPECT_EQ(p.GetGridRect().Width(), 7 * p.GetColWidth());
}

INSTANTIATE_TEST_SUITE_P(Panels, Layout, testing::ValuesIn(LayoutCases), testutil::ParamName());

TEST_F(PanelTest, LayoutFollowsTheFrameSettings) {
  TCalenPnl& p = MakePanel({160, 160, false, false});
  p.SetBorderStyle(bsSingle);  // F = 4: W = 152, ColWidth = (152 - 2) div 7 = 21, X = 2
  EXPECT_EQ(p.GetCalRect(), (TRect{6, 5, 153, 26}));
  p.SetBevelInner(bvNone);  // F = 3 again
  p.SetBevelOuter(bvNone);  // F = 2: W = 156, ColWidth = 22, X = (156 - 154) div 2 = 1
  p.SetBorderWidth(4);      // F = 5: W = 150, ColWidth = (150 - 2) div 7 = 21, X = 1
  EXPECT_EQ(p.GetColWidth(), 21);
  EXPECT_EQ(p.GetCalRect(), (TRect{6, 6, 153, 27}));
}

TEST_F(PanelTest, CellAndButtonRectanglesOnTheWidePanel) {
  const TCalenPnl& p = MakePanel();
  EXPECT_EQ(p.GetLeftButtonRect(), (TRect{13, 6, 29, 22}));
  EXPECT_EQ(p.GetRightButtonRect(), (TRect{221, 6, 237, 22}));
  EXPECT_EQ(p.GetRectFromIndex(1), (TRect{35, 46, 65, 67}));
  EXPECT_EQ(p.GetRectFromIndex(8), (TRect{35, 67, 65, 88}));
  EXPECT_EQ(p.GetRectFromIndex(42), (TRect{215, 151, 245, 172}));
  // Indices outside 1..42 stay in the first row: 0 is the week column's first cell.
  EXPECT_EQ(p.GetRectFromIndex(0), (TRect{5, 46, 35, 67}));
  EXPECT_EQ(p.GetRectFromIndex(43), (TRect{35 + 42 * 30, 46, 65 + 42 * 30, 67}));
}

struct PointCase {
  int x, y, index;
};

TEST_F(PanelTest, IndexFromPointOnEdgesAndLines) {
  const TCalenPnl& p = MakePanel();  // GridRect (35, 46, 245, 172), cells 30 x 21
  const PointCase cases[] = {
      {35, 50, -1},    // left edge
      {245, 100, -1},  // right edge
      {100, 46, -1},   // top edge
      {100, 172, -1},  // bottom edge
      {34, 50, -1},
      {36, 47, 1},
      {65, 47, 1},  // the line between columns 1 and 2 belongs to
                    // column 1
      {66, 47, 2},
      {36, 67, 8},  // 67 is the top of row 2
      {36, 66, 1},
      {36, 88, 15},
      {244, 171, 42},
      {215, 151, 41},
      {216, 151, 42},
  };
  for (const PointCase& c : cases)
    EXPECT_EQ(p.GetIndexFromPoint(c.x, c.y), c.index) << "at " << c.x << ", " << c.y;
}

TEST_F(PanelTest, PointInRectCountsAllEdges) {
  const TRect r{35, 46, 245, 172};
  const struct {
    int x, y;
    bool inside;
  } cases[] = {{35, 46, true},    {245, 172, true}, {35, 172, true},
               {245, 46, true},   {100, 100, true}, {34, 100, false},
               {246, 100, false}, {100, 45, false}, {100, 173, false}};
  for (const auto& c : cases)
    EXPECT_EQ(TCalenPnl::PointInRect(r, c.x, c.y), c.inside) << "at " << c.x << ", " << c.y;
}

TEST(LayoutBeforePaint, EverythingIsZero) {
  TCalenPnl p(nullptr);
  EXPECT_EQ(p.GetColWidth(), 0);
  EXPECT_EQ(p.GetRowHeight(), 0);
  EXPECT_EQ(p.GetCalRect(), TRect{});
  EXPECT_EQ(p.GetGridRect(), TRect{});
  for (const auto& [x, y] : {std::pair{0, 0}, {1, 1}, {-1, -1}, {80, 80}})
    EXPECT_EQ(p.GetIndexFromPoint(x, y), -1) << x << ", " << y;
  EXPECT_TRUE(TCalenPnl::PointInRect(p.GetGridRect(), 0, 0));
  for (const auto& [x, y] : {std::pair{1, 0}, {0, 1}, {-1, 0}, {0, -1}})
    EXPECT_FALSE(TCalenPnl::PointInRect(p.GetGridRect(), x, y)) << x << ", " << y;
}

TEST_F(PanelTest, EmptyGridHitsNothing) {
  const TCalenPnl& p = MakePanel({1, 1, true, true});
  for (const auto& [x, y] : {std::pair{0, 0}, {1, 3}, {1, 4}, {2, 4}})
    EXPECT_EQ(p.GetIndexFromPoint(x, y), -1) << x << ", " << y;
}

TEST_F(PanelTest, LayoutKeepsTheLastPaintsValuesUntilTheNextPaint) {
  TCalenPnl& p = MakePanel({160, 160, false, false});
  p.SetBounds(0, 0, 250, 177);  // no paint: the panel is not on screen
  EXPECT_EQ(p.GetGridRect(), (TRect{6, 25, 153, 151}));
  p.Refresh();
  EXPECT_EQ(p.GetGridRect(), (TRect{6, 28, 244, 172}));
}

}  // namespace
