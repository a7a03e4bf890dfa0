// Key moves within a range of dates: a target outside is refused whole, at either end, near
// 0001 and 9999 too; a target on the range's end is reached.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calpanel/calendar/KeyMoves.h"

namespace {

using calendar::TDateRange;
using calendar::TKeyMove;
using calendar::TYmd;

// Runs KeyTarget with a range as its third argument and compares the result with the date a row
// expects, or with none for a refusal. Every row goes through the same test body, and its name
// becomes the test's name. Many rows sit a day apart on either side of a range end, so a limit
// that is off by one shows up. A move past an end must give no target at all, not the nearest date
// inside.
struct RangeCase {
  const char* name;
  TYmd from;
  TKeyMove move;
  // Both ends belong to the range.
  TDateRange range;
  std::optional<TYmd> to;  // none: refused
};

// Holds no state; it only ties the rows to the test body.
class KeyInRange : public testing::TestWithParam<RangeCase> {};

TEST_P(KeyInRange, LeadsInsideOrIsRefused) {
  const RangeCase& c = GetParam();
  const auto target = calendar::KeyTarget(c.from, c.move, c.range);
  // Stops the test when just one side has a date, so the comparison below never reads an empty
  // optional. When both are empty, the refusal was expected and the test ends there.
  ASSERT_EQ(target.has_value(), c.to.has_value());
  if (target) {
    EXPECT_EQ(target->To, *c.to);
  }
}

// The ends lie inside their months, so month moves can miss them by a day: 10 February goes back
// to 10 January and is allowed, 9 February would reach 9 January and is refused.
constexpr TDateRange Year2026{{2026, 1, 10}, {2026, 12, 20}};
// 2 January of year 1 is a real date, so a step back from the 3rd is refused by the range alone,
// not by the start of the calendar.
constexpr TDateRange NearTheStart{{1, 1, 3}, {1, 3, 1}};
// Likewise 31 December 9999 exists but lies outside, while 23 December plus a week lands exactly
// on the 30th.
constexpr TDateRange NearTheEnd{{9999, 11, 1}, {9999, 12, 30}};

// Empty braces in a row's last place mean a refusal. The closing lambda turns the row names into
// test names, which gtest needs to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Moves, KeyInRange,
    testing::Values(
        RangeCase{
            "DayBackOntoTheMinimum", {2026, 1, 11}, TKeyMove::DayBack, Year2026, TYmd{2026, 1, 10}},
        RangeCase{"DayBackBeyondTheMinimum", {2026, 1, 10}, TKeyMove::DayBack, Year2026, {}},
        RangeCase{"WeekBackBeyondTheMinimum", {2026, 1, 16}, TKeyMove::WeekBack, Year2026, {}},
        RangeCase{"WeekBackOntoTheMinimum",
                  {2026, 1, 17},
                  TKeyMove::WeekBack,
                  Year2026,
                  TYmd{2026, 1, 10}},
        RangeCase{"MonthBackBeyondTheMinimum", {2026, 2, 9}, TKeyMove::MonthBack, Year2026, {}},
        RangeCase{
            "MonthBackInside", {2026, 2, 10}, TKeyMove::MonthBack, Year2026, TYmd{2026, 1, 10}},
        RangeCase{"YearBackBeyondTheMinimum", {2026, 12, 1}, TKeyMove::YearBack, Year2026, {}},
        RangeCase{"DayForwardOntoTheMaximum",
                  {2026, 12, 19},
                  TKeyMove::DayForward,
                  Year2026,
                  TYmd{2026, 12, 20}},
        RangeCase{"DayForwardBeyondTheMaximum", {2026, 12, 20}, TKeyMove::DayForward, Year2026, {}},
        RangeCase{
            "WeekForwardBeyondTheMaximum", {2026, 12, 14}, TKeyMove::WeekForward, Year2026, {}},
        RangeCase{
            "MonthForwardBeyondTheMaximum", {2026, 11, 21}, TKeyMove::MonthForward, Year2026, {}},
        RangeCase{
            "YearForwardBeyondTheMaximum", {2026, 1, 10}, TKeyMove::YearForward, Year2026, {}},
        RangeCase{"NearTheStartDayBack", {1, 1, 3}, TKeyMove::DayBack, NearTheStart, {}},
        RangeCase{"NearTheStartWeekForward",
                  {1, 1, 3},
                  TKeyMove::WeekForward,
                  NearTheStart,
                  TYmd{1, 1, 10}},
        RangeCase{"NearTheStartMonthForward",
                  {1, 2, 1},
                  TKeyMove::MonthForward,
                  NearTheStart,
                  TYmd{1, 3, 1}},
        RangeCase{
            "NearTheStartMonthForwardBeyond", {1, 2, 2}, TKeyMove::MonthForward, NearTheStart, {}},
        RangeCase{"NearTheEndDayForward", {9999, 12, 30}, TKeyMove::DayForward, NearTheEnd, {}},
        RangeCase{"NearTheEndMonthBack",
                  {9999, 12, 1},
                  TKeyMove::MonthBack,
                  NearTheEnd,
                  TYmd{9999, 11, 1}},
        RangeCase{"NearTheEndWeekForward",
                  {9999, 12, 23},
                  TKeyMove::WeekForward,
                  NearTheEnd,
                  TYmd{9999, 12, 30}},
        // Without a range, the years' own ends still hold.
        RangeCase{"WholeRangeLastDay", {9999, 12, 31}, TKeyMove::DayForward, TDateRange{}, {}},
        RangeCase{"WholeRangeFirstDay", {1, 1, 1}, TKeyMove::DayBack, TDateRange{}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
