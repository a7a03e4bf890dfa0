// The layout as a pure function: its rectangles line up with the grid for every option, and the
// smallest readable size for a font measured without a toolkit is the smallest that fits.
#include <gtest/gtest.h>

#include "calpanel/panel/CalendarLayout.h"
#include "tests/common/ParamName.h"

namespace {

using Calpnl::LayOut;
using Calpnl::TCalendarLayout;
using Calpnl::TLayoutOptions;

struct TOptionsCase {
  const char* Name;
  TLayoutOptions Options;
};

const TOptionsCase kOptions[] = {
    {"Plain", {3, false, false}},    {"Weeks", {3, false, true}},  {"Header", {3, true, false}},
    {"Everything", {3, true, true}}, {"NoFrame", {0, true, true}}, {"WideFrame", {12, true, false}},
};

class LayoutOptions : public testing::TestWithParam<TOptionsCase> {};

// The header cells stand over the grid's columns and the week cells beside its rows, on panels
// of many sizes.
TEST_P(LayoutOptions, HeaderAndWeekCellsLineUpWithTheGrid) {
  const TLayoutOptions& o = GetParam().Options;
  const int first = o.ShowWeeks ? 1 : 0;
  for (int width = 40; width <= 700; width += 37)
    for (int height = 40; height <= 500; height += 41) {
      const TCalendarLayout layout = LayOut(width, height, {2, 5}, o);
      for (int column = 1; column <= 7; ++column) {
        const vcl::TRect header = layout.HeaderCell(first + column - 1), cell = layout.Cell(column);
        ASSERT_EQ(header.Left, cell.Left) << width << "x" << height;
        ASSERT_EQ(header.Right, cell.Right) << width << "x" << height;
        ASSERT_EQ(header.Bottom, cell.Top) << width << "x" << height;
      }
      for (int row = 0; row < 6; ++row) {
        const vcl::TRect week = layout.WeekCell(row), cell = layout.Cell(row * 7 + 1);
        ASSERT_EQ(week.Top, cell.Top);
        ASSERT_EQ(week.Bottom, cell.Bottom);
        ASSERT_EQ(week.Right, cell.Left);
      }
      ASSERT_EQ(layout.IndexAt(layout.Cell(9).Left + 1, layout.Cell(9).Top + 1),
                layout.ColWidth > 1 && layout.RowHeight > 1 ? 9 : -1);
    }
}

// A font of 7 pixels per character in bold and lines of 13 pixels.
Calpnl::TFontMeasure FixedFont() {
  return {[](const std::string& text) { return 7 * static_cast<int>(text.size()); }, 13};
}

const Calpnl::TReadableTexts kTexts{{"1", "31", "Mon", "KW", "53"}, {"May 2000", "September 2000"}};

bool Readable(int width, int height, const TLayoutOptions& o) {
  const TCalendarLayout layout = LayOut(width, height, {}, o);
  const bool header = !o.ShowDate || layout.MonthHeader().Width() >= 7 * 14;
  return layout.ColWidth >= 7 * 3 + 2 && layout.RowHeight >= 13 + 2 && header;
}

TEST_P(LayoutOptions, SmallestReadableSizeIsReadableAndNoPixelSmallerIs) {
  const TLayoutOptions& o = GetParam().Options;
  const Calpnl::TCalendarSize size = Calpnl::SmallestReadableSize(o, kTexts, FixedFont());
  EXPECT_TRUE(Readable(size.Width, size.Height, o)) << size.Width << "x" << size.Height;
  EXPECT_FALSE(Readable(size.Width - 1, size.Height, o)) << size.Width;
  EXPECT_FALSE(Readable(size.Width, size.Height - 1, o)) << size.Height;
}

INSTANTIATE_TEST_SUITE_P(Options, LayoutOptions, testing::ValuesIn(kOptions),
                         testutil::ParamName());

}  // namespace
