// The day another month leads to, and the months before and after a page.
#include <gtest/gtest.h>

#include "calpanel/calendar/PageMoves.h"
#include "tests/common/ParamName.h"

namespace {

using calendar::TPage;
using calendar::TYmd;

// Checks PageDay and PageAfter up to the edges of years 1 to 9999. A table drives PageDay, which
// keeps the day number where the target month has it and otherwise keeps the distance from the
// month's end. Direct calls step PageAfter by positive and negative month counts and expect a
// result that tests false outside the range.
struct TPageDayCase {
  const char* name;
  TYmd From;
  TPage To;
  TYmd Expected;
};

// 30 January is one day before its month's end, so a 28-day February gives the 27th; 29 January
// fits a leap February and stays the 29th.
const TPageDayCase kPageDays[] = {
    {"the same day", {2024, 3, 15}, {2024, 7}, {2024, 7, 15}},
    {"31 January to a common February", {2023, 1, 31}, {2023, 2}, {2023, 2, 28}},
    {"30 January to a common February", {2023, 1, 30}, {2023, 2}, {2023, 2, 27}},
    {"29 January to a leap February", {2024, 1, 29}, {2024, 2}, {2024, 2, 29}},
    {"30 March to a leap February", {2024, 3, 30}, {2024, 2}, {2024, 2, 28}},
    {"31 May to April", {2023, 5, 31}, {2023, 4}, {2023, 4, 30}},
    {"29 February to a common year", {2024, 2, 29}, {2025, 2}, {2025, 2, 28}},
    {"31 December 9999 to January of year 1", {9999, 12, 31}, {1, 1}, {1, 1, 31}},
    {"31 October to February, as far before the end", {2023, 10, 31}, {2023, 2}, {2023, 2, 28}},
};

class PageDay : public testing::TestWithParam<TPageDayCase> {};

TEST_P(PageDay, KeepsTheDayOrItsDistanceFromTheEnd) {
  const TPageDayCase& c = GetParam();
  EXPECT_EQ(calendar::PageDay(c.From, c.To), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Days, PageDay, testing::ValuesIn(kPageDays), testutil::ParamName());

TEST(PageAfter, StepsAcrossYearsAndStopsAtTheEnds) {
  EXPECT_EQ(calendar::PageAfter({2023, 12}, 1), (TPage{2024, 1}));
  EXPECT_EQ(calendar::PageAfter({2024, 1}, -1), (TPage{2023, 12}));
  EXPECT_EQ(calendar::PageAfter({2024, 5}, -17), (TPage{2022, 12}));
  EXPECT_EQ(calendar::PageAfter({1, 1}, 0), (TPage{1, 1}));
  // The range holds 119988 months, so 119987 steps back lead from its last page to its first.
  EXPECT_EQ(calendar::PageAfter({9999, 12}, -(9999 * 12 - 1)), (TPage{1, 1}));
  EXPECT_FALSE(calendar::PageAfter({1, 1}, -1));
  EXPECT_FALSE(calendar::PageAfter({9999, 12}, 1));
  EXPECT_FALSE(calendar::PageAfter({9999, 1}, 12));
}

}  // namespace
