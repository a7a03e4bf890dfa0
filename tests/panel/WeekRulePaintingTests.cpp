// The week rule, the weekend, the date range and today as the panel paints them: the grid's
// columns and day names from the first weekday, the weekend colours, unavailable days struck
// out and grey, today's frame; and how GermanDate and the rule's properties meet.
#include <string>

#include "PaintFixture.h"

namespace {

using namespace painttest;

constexpr TColor Sunday = RGB(1, 2, 3), Saturday = RGB(4, 5, 6);

// The day names' row: the column after the week column holds day column 1.
const TCanvasOp* DayName(const TRecorder& r, const TCalenPnl& p, int column) {
  return r.TextIn(p.GetLayout().HeaderCell(column));
}

TEST_F(PanelTest, GermanDateSetsTheRuleAndTheRuleOverridesIt) {
  TCalenPnl& p = MakePanel();
  EXPECT_EQ(p.GetFirstDayOfWeek(), dowSunday);
  EXPECT_EQ(p.GetMinimalDaysInFirstWeek(), 3);
  p.SetGermanDate(true);
  EXPECT_EQ(p.GetFirstDayOfWeek(), dowMonday);
  EXPECT_EQ(p.GetMinimalDaysInFirstWeek(), 4);
  p.SetFirstDayOfWeek(dowSaturday);
  p.SetMinimalDaysInFirstWeek(1);
  EXPECT_TRUE(p.GetGermanDate()) << "the convention's keys stay";
  EXPECT_EQ(p.WeekNo(EncodeDate(2022, 1, 1)), 1) << "a Saturday begins week 1 under Saturday/1";
  p.SetGermanDate(false);
  EXPECT_EQ(p.GetFirstDayOfWeek(), dowSunday);
  EXPECT_EQ(p.GetMinimalDaysInFirstWeek(), 3);
  EXPECT_THROW(p.SetMinimalDaysInFirstWeek(8), ERangeError);
  EXPECT_THROW(p.SetFirstDayOfWeek(static_cast<TCalDayOfWeek>(7)), ERangeError);
  EXPECT_EQ(p.GetMinimalDaysInFirstWeek(), 3);
}

// March 2024 begins on a Friday; with weeks from Saturday it stands in the last column.
TEST_F(PanelTest, WeeksFromSaturdayBeginTheGridAndTheDayNamesThere) {
  TCalenPnl& p = MakePanel();
  p.SetFirstDayOfWeek(dowSaturday);
  p.SetMinimalDaysInFirstWeek(1);
  TRecorder r(p.GetCanvas());
  p.Refresh();
  EXPECT_EQ(p.GetMonthGrid().First, 7);
  const char* names[] = {"Sa", "Su", "Mo", "Tu", "We", "Th", "Fr"};
  for (int column = 1; column <= 7; ++column) {
    const TCanvasOp* op = DayName(r, p, column);
    ASSERT_NE(op, nullptr) << column;
    EXPECT_EQ(op->Text, names[column - 1]) << column;
  }
  // Each row is one week of the rule: its label is the rule's number for any of its days.
  for (int row = 0; row < 6 && !p.GetWeekLabel(row).empty(); ++row) {
    const int index = std::max(p.GetMonthGrid().First, row * 7 + 1);
    EXPECT_EQ(p.GetWeekLabel(row), IntToStr(p.WeekNo(*p.GetCellDate(index)))) << row;
    EXPECT_EQ(p.GetWeekLabel(row), IntToStr(p.WeekNo(*p.GetCellDate(row * 7 + 7)))) << row;
  }
  EXPECT_EQ(p.GetWeekLabel(0), "9");
}

struct WeekendCase {
  const char* name;
  TCalDayOfWeeks weekend;
  TColor colours[7];  // Sunday .. Saturday
};

class WeekendColours : public PanelTest, public testing::WithParamInterface<WeekendCase> {};

TEST_P(WeekendColours, ColSundayEndsTheWeekendColSaturdayLeadsToIt) {
  const WeekendCase& c = GetParam();
  TCalenPnl& p = MakePanel();
  p.SetColSunday(Sunday);
  p.SetColSaturday(Saturday);
  p.SetWeekendDays(c.weekend);
  TRecorder r(p.GetCanvas());
  p.Refresh();
  for (int column = 1; column <= 7; ++column) {
    const TCanvasOp* op = DayName(r, p, column);
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->Color, c.colours[column - 1]) << op->Text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Weekends, WeekendColours,
    testing::Values(
        WeekendCase{"SaturdaySunday",
                    {dowSaturday, dowSunday},
                    {Sunday, clBlack, clBlack, clBlack, clBlack, clBlack, Saturday}},
        WeekendCase{"FridaySaturday",
                    {dowFriday, dowSaturday},
                    {clBlack, clBlack, clBlack, clBlack, clBlack, Saturday, Sunday}},
        WeekendCase{"FridayAlone",
                    {dowFriday},
                    {clBlack, clBlack, clBlack, clBlack, clBlack, Sunday, clBlack}},
        WeekendCase{"ThursdayFriday",
                    {dowThursday, dowFriday},
                    {clBlack, clBlack, clBlack, clBlack, Saturday, Sunday, clBlack}},
        WeekendCase{"None", {}, {clBlack, clBlack, clBlack, clBlack, clBlack, clBlack, clBlack}}),
    [](const auto& info) { return std::string(info.param.name); });

// 20 March 2024 selected; the range 10..25 March leaves days of both months outside.
TEST_F(PanelTest, DaysOutsideTheRangeAreGreyAndStruckOut) {
  TCalenPnl& p = MakePanel({.Day = 20});
  p.SetDateRange(EncodeDate(2024, 3, 10), EncodeDate(2024, 3, 25));
  TRecorder r(p.GetCanvas());
  p.Refresh();
  const int first = p.GetMonthGrid().First;
  struct {
    int index;
    bool struck;
  } cells[] = {{first + 8, true},  {first + 9, false}, {first + 24, false},
               {first + 25, true}, {first - 1, true},  {first + 31, true}};
  for (const auto& c : cells) {
    const TCanvasOp* op = r.TextIn(p.GetRectFromIndex(c.index));
    ASSERT_NE(op, nullptr) << c.index;
    EXPECT_EQ(op->Style.Contains(fsStrikeOut), c.struck) << op->Text;
    if (c.struck) {
      EXPECT_EQ(op->Color, clBtnShadow) << op->Text;
    }
    EXPECT_EQ(p.IsCellUnavailable(c.index), c.struck) << op->Text;
  }
  // Without a range, a neighbouring month's day is grey but not struck out.
  p.SetDateRange(EncodeDate(1, 1, 1), EncodeDate(9999, 12, 31));
  TRecorder again(p.GetCanvas());
  p.Refresh();
  const TCanvasOp* before = again.TextIn(p.GetRectFromIndex(first - 1));
  ASSERT_NE(before, nullptr);
  EXPECT_EQ(before->Color, clBtnShadow);
  EXPECT_FALSE(before->Style.Contains(fsStrikeOut));
}

// January of year 1 shows days of December 0000 before it, grey as ever; a narrower range
// strikes out the days of 0001 before it.
TEST_F(PanelTest, DaysBeforeYearOneStayPlainGrey) {
  TCalenPnl& p = MakePanel({.Year = 1, .Month = 1, .Day = 5});
  p.SetMinDate(EncodeDate(1, 1, 3));
  TRecorder r(p.GetCanvas());
  p.Refresh();
  const int first = p.GetMonthGrid().First;
  ASSERT_GT(first, 1);
  const TCanvasOp* december = r.TextIn(p.GetRectFromIndex(first - 1));
  const TCanvasOp* second = r.TextIn(p.GetRectFromIndex(first + 1));
  ASSERT_TRUE(december && second);
  EXPECT_FALSE(december->Style.Contains(fsStrikeOut));
  EXPECT_EQ(december->Color, clBtnShadow);
  EXPECT_TRUE(second->Style.Contains(fsStrikeOut));
}

TEST_F(PanelTest, TodaysCellHasARedFrameInsideTheSelectionsRing) {
  TCalenPnl& p = MakePanel({.Day = 20});
  p.SetClock([] { return EncodeDate(2024, 3, 12) + 0.5; });
  const TRect today = p.GetRectFromIndex(p.GetMonthGrid().First + 11);
  const TRect other = p.GetRectFromIndex(p.GetMonthGrid().First + 12);
  p.Refresh();
  EXPECT_NE(Pixel(today.Left + 1, today.Top + 1), clRed) << "no mark until ShowToday";
  p.SetShowToday(true);
  for (const auto& [x, y] : {std::pair{today.Left + 1, today.Top + 1},
                             {today.Right - 2, today.Bottom - 2},
                             {(today.Left + today.Right) / 2, today.Top + 1}})
    EXPECT_EQ(Pixel(x, y), clRed) << x << "," << y;
  EXPECT_NE(Pixel(other.Left + 1, other.Top + 1), clRed);
  // The selection moving onto today and off it again keeps the mark.
  Word key = VK_LEFT;
  for (int i = 0; i < 8; ++i) p.KeyDown(key, {});
  EXPECT_EQ(p.GetDay(), 12);
  EXPECT_EQ(Pixel(today.Left + 1, today.Top + 1), clRed);
  EXPECT_EQ(Pixel(today.Left, today.Top), Shadow) << "the selection's ring outside it";
  p.KeyDown(key, {});
  EXPECT_EQ(Pixel(today.Left + 1, today.Top + 1), clRed);
}

}  // namespace
