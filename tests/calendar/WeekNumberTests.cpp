// Week numbers under both conventions: boundary tables, every day of the range against the
// <chrono> ISO week, and the guards at years 1 and 9999.
#include <gtest/gtest.h>

#include "calpanel/calendar/WeekNumbers.h"
#include "tests/common/ChronoOracle.h"

namespace {

using namespace calendar;
using namespace oracle;
using vcl::EncodeDate;
using vcl::TDateTime;
using vcl::Word;

// Compares JulDate1stWeek and WeekNo with fixed tables and with the oracle's week numbers, passing
// dates as TDateTime serials. The tables pin the start of week 1 and the weeks around New Year; a
// loop then covers the whole range, and the last test steps one day below it. Sunday and Monday
// name conventions here and hide the <chrono> weekdays that the oracle namespace brings in.
constexpr TConvention Sunday = TConvention::English, Monday = TConvention::German;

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
  // Any date of the year leads to the same start.
  for (const TDateTime date : {EncodeDate(Word(c.year), 1, 1), EncodeDate(Word(c.year), 7, 1),
                               EncodeDate(Word(c.year), 12, 31)}) {
    EXPECT_EQ(JulDate1stWeek(date, Monday), c.fromMonday.Serial());
    EXPECT_EQ(JulDate1stWeek(date, Sunday), c.fromSunday.Serial());
  }
}

// The comments give the weekday of 1 January. In 2016 that is a Friday, so the first Thursday is 7
// January and its week starts on Monday the 4th or Sunday the 3rd. The year alone names a case, so
// each year can be listed only once.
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

// 1 January 0001 is a Monday, so the Sunday-start week holding Thursday the 4th begins on the last
// day of year 0, which is written as a serial below MinDateDay.
TEST(FirstWeek, OfYearOneFromSundayIsTheDayBeforeTheRange) {
  EXPECT_EQ(JulDate1stWeek(EncodeDate(1, 6, 1), Sunday), vcl::MinDateDay - 1.0);
  EXPECT_EQ(JulDate1stWeek(EncodeDate(1, 6, 1), Monday), vcl::MinDateDay);
}

struct WeekNoCase {
  Ymd date;
  int fromMonday, fromSunday;
};

class WeekNumber : public testing::TestWithParam<WeekNoCase> {};

TEST_P(WeekNumber, UnderBothConventions) {
  const WeekNoCase& c = GetParam();
  EXPECT_EQ(WeekNo(c.date.Serial(), Monday), c.fromMonday);
  EXPECT_EQ(WeekNo(c.date.Serial(), Sunday), c.fromSunday);
}

// Sundays tell the conventions apart: 3 January 2016 ends week 53 counted from Monday but opens
// week 1 counted from Sunday.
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
                           // Test names allow no hyphens, hence the underscores; a date listed
                           // twice would give a duplicate name.
                           const Ymd& d = info.param.date;
                           return std::to_string(d.y) + "_" + std::to_string(d.m) + "_" +
                                  std::to_string(d.d);
                         });

TEST(WeekNumbers, EveryDayOfTheRangeUnderBothConventions) {
  int failures = 0;
  // Wrapping the loop in a lambda lets one ASSERT_NO_THROW cover every call, and the loop ends
  // after ten wrong days so that a broken rule does not flood the log.
  const auto checkAll = [&] {
    for (sys_days day = FirstDay; day <= LastDay && failures < 10; day += days{1}) {
      const TDateTime serial = Serial(day);
      const int iso = IsoWeek(day), sundayStart = SundayWeek(day);
      const int fromMonday = WeekNo(serial, Monday), fromSunday = WeekNo(serial, Sunday);
      if (fromMonday != iso || fromSunday != sundayStart) {
        ++failures;
        ADD_FAILURE() << "day " << serial << ": " << fromMonday << " (ISO " << iso << "), "
                      << fromSunday << " (expected " << sundayStart << ")";
      }
    }
  };
  ASSERT_NO_THROW(checkAll());
}

// Week 1 of year 1 may begin on this day when counted from Sunday, yet asking for the day's own
// week number must raise under both conventions.
TEST(WeekNumbers, DateBeforeTheRangeRaisesTheConversionError) {
  EXPECT_THROW(WeekNo(vcl::MinDateDay - 1.0, Monday), vcl::EConvertError);
  EXPECT_THROW(WeekNo(vcl::MinDateDay - 1.0, Sunday), vcl::EConvertError);
}

}  // namespace
