// The date each navigation key leads to: a table of moves with the dates where their last step
// begins, the refusals at both ends of the range, and every day of years around leap days,
// century years and the ends of the range against a calendar built on <chrono>.
#include <gtest/gtest.h>

#include "calpanel/calendar/KeyMoves.h"
#include "tests/common/ChronoOracle.h"

namespace calendar {

void PrintTo(const TYmd& d, std::ostream* os) {
  *os << d.Year << '-' << d.Month << '-' << d.Day;
}

}  // namespace calendar

namespace {

using namespace calendar;
using namespace oracle;

using enum TKeyMove;

struct TKeyMoveCase {
  TYmd From;
  TKeyMove Move;
  std::optional<TYmd> To;                           // none: refused
  std::optional<TYmd> LastStepFrom = std::nullopt;  // none: From
};

void PrintTo(const TKeyMoveCase& c, std::ostream* os) {
  PrintTo(c.From, os);
  *os << " move " << static_cast<int>(c.Move) << " -> ";
  if (c.To)
    PrintTo(*c.To, os);
  else
    *os << "refused";
}

const TKeyMoveCase kCases[] = {
    {{2024, 3, 2}, DayBack, TYmd{2024, 3, 1}},
    {{2024, 3, 1}, DayBack, TYmd{2024, 2, 29}},
    {{2023, 12, 31}, DayForward, TYmd{2024, 1, 1}},
    {{2023, 12, 28}, WeekForward, TYmd{2024, 1, 4}},
    {{2024, 3, 5}, WeekBack, TYmd{2024, 2, 27}},
    {{1, 1, 1}, DayBack, std::nullopt},
    {{1, 1, 7}, WeekBack, std::nullopt},
    {{1, 1, 8}, WeekBack, TYmd{1, 1, 1}},
    {{1, 1, 31}, MonthBack, std::nullopt},
    {{1, 12, 31}, YearBack, std::nullopt},
    {{9999, 12, 31}, DayForward, std::nullopt},
    {{9999, 12, 25}, WeekForward, std::nullopt},
    {{9999, 12, 24}, WeekForward, TYmd{9999, 12, 31}},
    {{9999, 12, 1}, MonthForward, std::nullopt},
    {{9999, 1, 1}, YearForward, std::nullopt},
    {{9999, 12, 31}, YearBack, TYmd{9998, 12, 31}},
    {{2023, 3, 31}, MonthBack, TYmd{2023, 2, 28}},
    {{2023, 3, 29}, MonthBack, TYmd{2023, 2, 26}},
    {{2024, 3, 31}, MonthBack, TYmd{2024, 2, 29}},
    {{2024, 1, 15}, MonthBack, TYmd{2023, 12, 15}},
    {{2023, 1, 30}, MonthForward, TYmd{2023, 2, 27}},
    {{2024, 1, 29}, MonthForward, TYmd{2024, 2, 29}},
    {{2023, 8, 31}, MonthForward, TYmd{2023, 9, 30}},
    {{9999, 11, 30}, MonthForward, TYmd{9999, 12, 30}},
    // Year moves: the correction before the 365 days leaves the last step beginning a day away
    // from the start; the one after them, on the day the 365 days reach.
    {{2024, 3, 10}, YearBack, TYmd{2023, 3, 10}, TYmd{2024, 3, 9}},
    {{2024, 3, 1}, YearBack, TYmd{2023, 3, 1}, TYmd{2024, 2, 29}},
    {{2024, 2, 29}, YearBack, TYmd{2023, 3, 1}},
    {{2025, 2, 15}, YearBack, TYmd{2024, 2, 15}, TYmd{2024, 2, 16}},
    {{2025, 3, 1}, YearBack, TYmd{2024, 3, 1}},
    {{2, 1, 2}, YearBack, TYmd{1, 1, 2}},
    {{2024, 2, 15}, YearForward, TYmd{2025, 2, 15}, TYmd{2024, 2, 16}},
    {{2024, 2, 29}, YearForward, TYmd{2025, 3, 1}, TYmd{2024, 3, 1}},
    {{2023, 3, 10}, YearForward, TYmd{2024, 3, 10}, TYmd{2024, 3, 9}},
    {{2023, 3, 1}, YearForward, TYmd{2024, 3, 1}, TYmd{2024, 2, 29}},
    {{2023, 2, 28}, YearForward, TYmd{2024, 2, 28}},
    {{2099, 3, 1}, YearForward, TYmd{2100, 3, 1}},
    {{9998, 12, 31}, YearForward, TYmd{9999, 12, 31}},
};

class KeyMoveTable : public testing::TestWithParam<TKeyMoveCase> {};

TEST_P(KeyMoveTable, LeadsToTheDate) {
  const TKeyMoveCase& c = GetParam();
  const std::optional<TKeyTarget> target = KeyTarget(c.From, c.Move);
  ASSERT_EQ(target.has_value(), c.To.has_value());
  if (!target) return;
  EXPECT_EQ(target->To, *c.To);
  EXPECT_EQ(Days(c.From.Year, c.From.Month, c.From.Day) + days{target->Days},
            Days(c.To->Year, c.To->Month, c.To->Day));
  EXPECT_EQ(target->LastStepFrom, c.LastStepFrom.value_or(c.From));
}

INSTANTIATE_TEST_SUITE_P(Table, KeyMoveTable, testing::ValuesIn(kCases));

TYmd YmdOf(sys_days day) {
  const year_month_day ymd{day};
  return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
}

// What each move reaches by the calendar's own rules: days and weeks by whole days; the same
// day of the other month or as far before its end; the same day of the other year, 29 February
// going to 1 March.
std::optional<TYmd> Expected(sys_days day, TKeyMove move) {
  const TYmd d = YmdOf(day);
  const auto within = [](sys_days to) -> std::optional<TYmd> {
    if (to < FirstDay || to > LastDay) return std::nullopt;
    return YmdOf(to);
  };
  const auto monthStep = [&](int direction) -> std::optional<TYmd> {
    int y = d.Year, m = d.Month + direction;
    if (m == 0) m = 12, --y;
    if (m == 13) m = 1, ++y;
    if (y < 1 || y > 9999) return std::nullopt;
    const int n = MonthLength(y, m);
    return TYmd{y, m, n >= d.Day ? d.Day : n - (MonthLength(d.Year, d.Month) - d.Day)};
  };
  const auto yearStep = [&](int direction) -> std::optional<TYmd> {
    const int y = d.Year + direction;
    if (y < 1 || y > 9999) return std::nullopt;
    if (d.Month == 2 && d.Day == 29) return TYmd{y, 3, 1};
    return TYmd{y, d.Month, d.Day};
  };
  switch (move) {
    case DayBack:
      return within(day - days{1});
    case WeekBack:
      return within(day - days{7});
    case DayForward:
      return within(day + days{1});
    case WeekForward:
      return within(day + days{7});
    case MonthBack:
      return monthStep(-1);
    case MonthForward:
      return monthStep(1);
    case YearBack:
      return yearStep(-1);
    case YearForward:
      return yearStep(1);
  }
  return std::nullopt;
}

TEST(KeyMoves, EveryDayOfTheSampledYearsAgreesWithChrono) {
  const int years[] = {1,    2,    3,    4,    5,    99,   100,  101,  1899,
                       1900, 1901, 1999, 2000, 2001, 2023, 2024, 2025, 2099,
                       2100, 2101, 2103, 2104, 9995, 9996, 9997, 9998, 9999};
  int failures = 0;
  for (const int y : years)
    for (sys_days day = Days(y, 1, 1); day <= Days(y, 12, 31) && failures < 10; day += days{1})
      for (const TKeyMove move : {DayBack, WeekBack, DayForward, WeekForward, MonthBack,
                                  MonthForward, YearBack, YearForward}) {
        const std::optional<TKeyTarget> target = KeyTarget(YmdOf(day), move);
        const std::optional<TYmd> expected = Expected(day, move);
        if (target.has_value() == expected.has_value() &&
            (!target ||
             (target->To == *expected &&
              day + days{target->Days} == Days(expected->Year, expected->Month, expected->Day))))
          continue;
        ++failures;
        ADD_FAILURE() << testing::PrintToString(YmdOf(day)) << " move " << static_cast<int>(move);
      }
}

}  // namespace
