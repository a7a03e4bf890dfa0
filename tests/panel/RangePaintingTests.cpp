// The band of a range on the 250 x 177 panel with both options: its days on a tone between the
// face and the highlight, its two ends on the highlight in bold, across rows and into the
// neighbouring month's days, and again after the page has moved.
#include <gtest/gtest.h>

#include "PaintFixture.h"

namespace {

using namespace painttest;

constexpr TColor HighlightColour = RGB(40, 80, 200);
constexpr TColor Band = RGB((212 * 2 + 40) / 3, (208 * 2 + 80) / 3, (200 * 2 + 200) / 3);

struct TYmd {
  int Year, Month, Day;
};

class RangeBand : public PanelTest {
 protected:
  void Select(TYmd first, TYmd last) {
    QPalette palette = HostWidgetOf(*panel)->palette();
    palette.setColor(QPalette::Highlight, ToQColor(HighlightColour));
    HostWidgetOf(*panel)->setPalette(palette);
    panel->SetSelectionMode(TSelectionMode::smRange);
    ASSERT_TRUE(panel->SetSelectedRange(Day(first), Day(last)));
  }
  static TDateTime Day(TYmd d) {
    return EncodeDate(static_cast<Word>(d.Year), static_cast<Word>(d.Month),
                      static_cast<Word>(d.Day));
  }
  // A pixel inside the cell, clear of its frame, its text and a today mark.
  TColor Inside(int index) {
    const TRect r = panel->GetRectFromIndex(index);
    return Pixel(r.Left + 3, r.Top + 3);
  }
};

TEST_F(RangeBand, CrossesTwoRowsWithDistinctEnds) {
  MakePanel();                          // March 2024: day 1 in cell 6
  Select({2024, 3, 8}, {2024, 3, 12});  // cells 13 and 14 in row 2, 15 to 17 in row 3
  EXPECT_EQ(Inside(12), Face);
  EXPECT_EQ(Inside(13), HighlightColour);
  for (int index : {14, 15, 16}) EXPECT_EQ(Inside(index), Band) << "cell " << index;
  EXPECT_EQ(Inside(17), HighlightColour);
  EXPECT_EQ(Inside(18), Face);
  // The current date, the end, keeps the sunken frame.
  const TRect end = panel->GetRectFromIndex(17);
  EXPECT_EQ(Pixel(end.Left, end.Top + 5), Shadow);
  EXPECT_EQ(Pixel(end.Right - 1, end.Top + 5), Highlight);

  const std::vector<TCanvasOp> ops = PaintRecorded();
  const auto text = [&](int index) {
    for (const TCanvasOp& op : ops)
      if (op.Kind == TCanvasOp::TKind::Text && op.Rect == panel->GetRectFromIndex(index)) return op;
    ADD_FAILURE() << "no text in cell " << index;
    return TCanvasOp{};
  };
  EXPECT_TRUE(text(13).Style.Contains(fsBold));
  EXPECT_EQ(text(13).Color, clHighlightText);
  EXPECT_EQ(text(13).BrushColor, clHighlight);
  EXPECT_FALSE(text(15).Style.Contains(fsBold));
  EXPECT_EQ(text(15).Color, panel->GetColSunday());
  EXPECT_EQ(text(15).BrushColor, Band);
}

TEST_F(RangeBand, ReachesIntoTheNextMonthAndFollowsThePage) {
  MakePanel();
  Select({2024, 3, 28}, {2024, 4, 3});  // the current date, 3 April, shows April
  panel->ShowPreviousMonth();           // March: 28..31 in cells 33..36, 1..3 April in 37..39
  ASSERT_EQ(panel->GetMonthShown(), 3);
  EXPECT_EQ(Inside(32), Face);
  EXPECT_EQ(Inside(33), HighlightColour);
  for (int index = 34; index <= 38; ++index) EXPECT_EQ(Inside(index), Band) << "cell " << index;
  EXPECT_EQ(Inside(39), HighlightColour);
  EXPECT_EQ(Inside(40), Face);

  panel->ShowNextMonth();  // April: 31 March in cell 1, 1..3 April in cells 2..4
  ASSERT_EQ(panel->GetMonthShown(), 4);
  for (int index = 1; index <= 3; ++index) EXPECT_EQ(Inside(index), Band) << "cell " << index;
  EXPECT_EQ(Inside(4), HighlightColour);
  EXPECT_EQ(Inside(5), Face);
}

TEST_F(RangeBand, NoSelectionMarksNoCell) {
  MakePanel();
  panel->SetSelectionMode(TSelectionMode::smNone);
  const TRect selected = panel->GetRectFromIndex(panel->GetIndexFromDate());
  EXPECT_EQ(Pixel(selected.Left, selected.Top + 5), Face);
  for (const TCanvasOp& op : PaintRecorded()) {
    if (op.Kind == TCanvasOp::TKind::Text && op.Rect.Top >= panel->GetGridRect().Top) {
      EXPECT_FALSE(op.Style.Contains(fsBold)) << op.Text;
    }
  }
}

}  // namespace
