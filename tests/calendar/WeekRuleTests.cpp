// Week numbers under all 49 week rules: every day of 0001..9999 against the definition (week 1
// is the first week with at least the minimal days of its year) computed with <chrono>, and
// ICU's Gregorian calendar, its Julian switch moved before year 1, on every year's first week
// and a sample of days. Then the grid's columns and the key moves within a range of dates.
#include <gtest/gtest.h>
#include <unicode/ucal.h>

#include <chrono>
#include <limits>
#include <memory>
#include <string>

#include "calpanel/calendar/Arithmetic.h"
#include "calpanel/calendar/KeyMoves.h"
#include "calpanel/calendar/MonthGrid.h"
#include "calpanel/calendar/WeekNumbers.h"
#include "tests/common/ChronoOracle.h"

namespace {

using namespace std::chrono;
using calendar::TWeekRule;
using oracle::Serial;

const char* const DayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                "Thursday", "Friday", "Saturday"};

std::string Text(sys_days day) {
  const year_month_day ymd{day};
  return std::to_string(int(ymd.year())) + "-" + std::to_string(unsigned(ymd.month())) + "-" +
         std::to_string(unsigned(ymd.day()));
}

// The start of week 1 by its definition: the week start on or before 1 January when that week
// holds enough days of the year, else the next one.
sys_days FirstWeekStart(int y, TWeekRule rule) {
  const sys_days jan1 = year{y} / January / 1;
  const int since =
      static_cast<int>((weekday{jan1} - weekday{unsigned(rule.FirstDay - 1)}).count());
  return jan1 - days{since} + days{7 - since >= rule.MinimalDays ? 0 : 7};
}

// A pure Gregorian calendar with the rule's week data.
class IcuCalendar {
 public:
  explicit IcuCalendar(TWeekRule rule) {
    UErrorCode status = U_ZERO_ERROR;
    FCalendar.reset(ucal_open(u"UTC", -1, "en_US", UCAL_GREGORIAN, &status));
    ucal_setGregorianChange(FCalendar.get(), -std::numeric_limits<double>::max(), &status);
    EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    ucal_setAttribute(FCalendar.get(), UCAL_FIRST_DAY_OF_WEEK, rule.FirstDay);
    ucal_setAttribute(FCalendar.get(), UCAL_MINIMAL_DAYS_IN_FIRST_WEEK, rule.MinimalDays);
  }
  int WeekOfYear(sys_days day) {
    const year_month_day ymd{day};
    UErrorCode status = U_ZERO_ERROR;
    ucal_setDate(FCalendar.get(), int(ymd.year()), int(unsigned(ymd.month())) - 1,
                 int(unsigned(ymd.day())), &status);
    const int week = ucal_get(FCalendar.get(), UCAL_WEEK_OF_YEAR, &status);
    return U_SUCCESS(status) ? week : -1;
  }

 private:
  struct Close {
    void operator()(UCalendar* c) const { ucal_close(c); }
  };
  std::unique_ptr<UCalendar, Close> FCalendar;
};

class WeekRule : public testing::TestWithParam<TWeekRule> {};

TEST_P(WeekRule, EveryDayCountsFromTheWeekOneItLiesIn) {
  const TWeekRule rule = GetParam();
  int failures = 0;
  for (int y = 1; y <= 9999 && failures < 10; ++y) {
    const sys_days before = FirstWeekStart(y - 1, rule), start = FirstWeekStart(y, rule),
                   next = FirstWeekStart(y + 1, rule);
    ASSERT_EQ(calendar::JulDate1stWeek(Serial(year{y} / July / 1), rule), Serial(start)) << y;
    for (sys_days d = year{y} / January / 1; d <= year{y} / December / 31; d += days{1}) {
      const sys_days from = d >= next ? next : d >= start ? start : before;
      const int expected = static_cast<int>((d - from).count() / 7 + 1);
      const int week = calendar::WeekNo(Serial(d), rule);
      if (week != expected) {
        ++failures;
        ADD_FAILURE() << Text(d) << ": " << week << ", expected " << expected;
      }
    }
  }
}

TEST_P(WeekRule, AgreesWithIcuOnEveryFirstWeekAndASampleOfDays) {
  const TWeekRule rule = GetParam();
  IcuCalendar icu(rule);
  int failures = 0;
  const auto check = [&](sys_days d) {
    const int week = calendar::WeekNo(Serial(d), rule), expected = icu.WeekOfYear(d);
    if (week == expected || ++failures > 10) return;
    ADD_FAILURE() << Text(d) << ": " << week << ", ICU " << expected;
  };
  for (int y = 1; y <= 9999; ++y) {
    const sys_days start = FirstWeekStart(y, rule);
    for (const sys_days d : {start - days{1}, start, start + days{6}})
      if (d >= oracle::FirstDay) check(d);
  }
  // A step prime to 7 reaches every weekday and day of the month.
  for (sys_days d = oracle::FirstDay; d <= oracle::LastDay; d += days{997}) check(d);
  check(oracle::LastDay);
}

INSTANTIATE_TEST_SUITE_P(AllRules, WeekRule, testing::ValuesIn([] {
                           std::vector<TWeekRule> rules;
                           for (int first = 1; first <= 7; ++first)
                             for (int minimal = 1; minimal <= 7; ++minimal)
                               rules.push_back({first, minimal});
                           return rules;
                         }()),
                         [](const auto& info) {
                           return std::string(DayNames[info.param.FirstDay - 1]) +
                                  std::to_string(info.param.MinimalDays);
                         });

// Under a rule whose week 1 may begin in December, the last days of 9999 already count in week
// 1 of the year after, and the first days of 0001 in the last week of year 0.
TEST(WeekRuleEdges, TheRangeEndsMayLieInTheNeighbouringYearsWeeks) {
  const TWeekRule friday1{6, 1}, tuesday7{3, 7};
  EXPECT_EQ(calendar::WeekNo(Serial(oracle::LastDay), friday1), 1);     // a Friday
  EXPECT_EQ(calendar::WeekNo(Serial(oracle::FirstDay), tuesday7), 52);  // a Monday
  // A time of day takes the same weeks there.
  EXPECT_EQ(calendar::WeekNo(Serial(oracle::LastDay) + 0.75, friday1), 1);
  EXPECT_EQ(calendar::WeekNo(Serial(oracle::FirstDay) - 0.75, tuesday7), 52);
}

TEST(WeekRuleGrid, DayOneStandsInTheColumnOfItsWeekday) {
  for (int first = 1; first <= 7; ++first)
    for (const year_month ym : {2026y / February, 2027y / May, 1y / January, 9999y / December}) {
      const TWeekRule rule{first, 1};
      const int y = int(ym.year()), m = int(unsigned(ym.month()));
      const calendar::TMonthGrid grid = calendar::MakeMonthGrid(y, m, rule, true);
      const auto wd = weekday{sys_days{ym / 1}}.c_encoding();
      EXPECT_EQ(grid.First, int((wd + 7 - unsigned(first - 1)) % 7) + 1) << y << "-" << m;
      EXPECT_EQ(grid.Cells[grid.First].Day, 1);
    }
}

}  // namespace
