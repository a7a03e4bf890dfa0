// Week numbers under both week starts: boundary tables, every day of the range against an
// ISO 8601 week computed with <chrono>, and the guards at years 1 and 9999.
#include <gtest/gtest.h>

#include <chrono>

#include "panel/Calpnl.h"

namespace {

using namespace std::chrono;
using namespace Calpnl;
using vcl::EncodeDate;

constexpr sys_days Epoch = 1899y / December / 30;

// The ISO 8601 week: the week of the date's Thursday, counted in that Thursday's year.
int IsoWeek(sys_days day) {
  const sys_days thursday = day - (weekday{day} - Monday) + days{3};
  const year y = year_month_day{thursday}.year();
  return static_cast<int>((thursday - sys_days{y / January / 1}).count() / 7 + 1);
}

struct Ymd {
  int y, m, d;
  TDateTime Serial() const { return EncodeDate(Word(y), Word(m), Word(d)); }
};

struct FirstWeekCase {
  int year;
  Ymd fromMonday, fromSunday;
};

class FirstWeek : public testing::TestWithParam<FirstWeekCase> {};

TEST_P(FirstWeek, StartsAtTheWeekOfTheFirstThursday) {
  const FirstWeekCase& c = GetParam();
  TCalenPnl panel(nullptr);
  // Any date of the year leads to the same start.
  for (const TDateTime date : {EncodeDate(Word(c.year), 1, 1), EncodeDate(Word(c.year), 7, 1),
                               EncodeDate(Word(c.year), 12, 31)}) {
    panel.SetGermanDate(true);
    EXPECT_EQ(panel.JulDate1stWeek(date), c.fromMonday.Serial());
    panel.SetGermanDate(false);
    EXPECT_EQ(panel.JulDate1stWeek(date), c.fromSunday.Serial());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Years, FirstWeek,
    testing::Values(FirstWeekCase{2015, {2014, 12, 29}, {2014, 12, 28}},  // Thursday
                    FirstWeekCase{2016, {2016, 1, 4}, {2016, 1, 3}},      // Friday
                    FirstWeekCase{2017, {2017, 1, 2}, {2017, 1, 1}},      // Sunday
                    FirstWeekCase{2018, {2018, 1, 1}, {2017, 12, 31}},    // Monday
                    FirstWeekCase{2022, {2022, 1, 3}, {2022, 1, 2}},      // Saturday
                    FirstWeekCase{2025, {2024, 12, 30}, {2024, 12, 29}},  // Wednesday
                    FirstWeekCase{9999, {9999, 1, 4}, {9999, 1, 3}}),     // Friday
    [](const auto& info) { return std::to_string(info.param.year); });

TEST(FirstWeek, OfYearOneFromSundayIsTheDayBeforeTheRange) {
  TCalenPnl panel(nullptr);
  EXPECT_EQ(panel.JulDate1stWeek(EncodeDate(1, 6, 1)), vcl::MinDateDay - 1.0);
  panel.SetGermanDate(true);
  EXPECT_EQ(panel.JulDate1stWeek(EncodeDate(1, 6, 1)), vcl::MinDateDay);
}

struct WeekNoCase {
  Ymd date;
  int fromMonday, fromSunday;
};

class WeekNumber : public testing::TestWithParam<WeekNoCase> {};

TEST_P(WeekNumber, UnderBothWeekStarts) {
  const WeekNoCase& c = GetParam();
  TCalenPnl panel(nullptr);
  panel.SetCalendarDate(c.date.Serial());
  panel.SetGermanDate(true);
  EXPECT_EQ(panel.WeekNo(c.date.Serial()), c.fromMonday);
  EXPECT_EQ(panel.GetWeekNumber(), c.fromMonday);
  panel.SetGermanDate(false);
  EXPECT_EQ(panel.WeekNo(c.date.Serial()), c.fromSunday);
  EXPECT_EQ(panel.GetWeekNumber(), c.fromSunday);
}

INSTANTIATE_TEST_SUITE_P(Dates, WeekNumber,
                         testing::Values(WeekNoCase{{2014, 12, 29}, 1, 1},     // Monday
                                         WeekNoCase{{2016, 1, 1}, 53, 53},     // Friday
                                         WeekNoCase{{2016, 1, 3}, 53, 1},      // Sunday
                                         WeekNoCase{{2016, 1, 4}, 1, 1},       // Monday
                                         WeekNoCase{{2022, 1, 1}, 52, 52},     // Saturday
                                         WeekNoCase{{2022, 1, 2}, 52, 1},      // Sunday
                                         WeekNoCase{{2023, 1, 1}, 52, 1},      // Sunday
                                         WeekNoCase{{2023, 1, 2}, 1, 1},       // Monday
                                         WeekNoCase{{2024, 12, 29}, 52, 1},    // Sunday
                                         WeekNoCase{{2024, 12, 30}, 1, 1},     // Monday
                                         WeekNoCase{{2026, 12, 31}, 53, 53},   // Thursday
                                         WeekNoCase{{2000, 2, 29}, 9, 9},      // Tuesday
                                         WeekNoCase{{1, 1, 1}, 1, 1},          // Monday
                                         WeekNoCase{{1, 1, 7}, 1, 2},          // Sunday
                                         WeekNoCase{{9999, 12, 31}, 52, 52}),  // Friday
                         [](const auto& info) {
                           const Ymd& d = info.param.date;
                           return std::to_string(d.y) + "_" + std::to_string(d.m) + "_" +
                                  std::to_string(d.d);
                         });

TEST(WeekNumbers, EveryDayOfTheRangeUnderBothWeekStarts) {
  TCalenPnl monday(nullptr), sunday(nullptr);
  monday.SetGermanDate(true);
  int failures = 0;
  const sys_days end = 9999y / December / 31;
  const auto checkAll = [&] {
    for (sys_days day = 1y / January / 1; day <= end && failures < 10; day += days{1}) {
      const auto serial = static_cast<TDateTime>((day - Epoch).count());
      const int iso = IsoWeek(day);
      // From Sunday, a Sunday already counts in the week of the Monday after it.
      const int sundayStart = weekday{day} == Sunday ? IsoWeek(day + days{1}) : iso;
      const int fromMonday = monday.WeekNo(serial), fromSunday = sunday.WeekNo(serial);
      if (fromMonday != iso || fromSunday != sundayStart) {
        ++failures;
        ADD_FAILURE() << "day " << serial << ": " << fromMonday << " (ISO " << iso << "), "
                      << fromSunday << " (expected " << sundayStart << ")";
      }
    }
  };
  ASSERT_NO_THROW(checkAll());
}

TEST(WeekNumbers, SwitchingTheWeekStartTakesEffectAtTheNextCall) {
  TCalenPnl panel(nullptr);
  const TDateTime sunday = EncodeDate(2016, 1, 3);
  EXPECT_EQ(panel.WeekNo(sunday), 1);
  panel.SetGermanDate(true);
  EXPECT_EQ(panel.WeekNo(sunday), 53);
  panel.SetGermanDate(false);
  EXPECT_EQ(panel.WeekNo(sunday), 1);
}

TEST(WeekNumbers, DateBeforeTheRangeRaisesTheConversionError) {
  TCalenPnl panel(nullptr);
  EXPECT_THROW(panel.WeekNo(vcl::MinDateDay - 1.0), vcl::EConvertError);
}

}  // namespace
