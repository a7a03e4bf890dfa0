// Calendar arithmetic of the panel: week columns, leap years, month lengths, day of the year
// and date validity.
#include <gtest/gtest.h>

#include <chrono>

#include "panel/Calpnl.h"

namespace {

using namespace std::chrono;
using namespace Calpnl;
using vcl::EncodeDate;

constexpr sys_days Epoch = 1899y / December / 30;

TEST(Arithmetic, EveryDayOfTheRangeAgreesWithChrono) {
  TCalenPnl sunday(nullptr), monday(nullptr);
  monday.SetGermanDate(true);
  int failures = 0;
  const sys_days end = 9999y / December / 31;
  for (sys_days day = 1y / January / 1; day <= end && failures < 10; day += days{1}) {
    const year_month_day ymd{day};
    const int y = int(ymd.year());
    const auto m = static_cast<Word>(unsigned(ymd.month()));
    const auto d = static_cast<Word>(unsigned(ymd.day()));
    const auto serial = static_cast<TDateTime>((day - Epoch).count());
    const weekday wd{day};
    const auto ordinal = (day - sys_days{ymd.year() / January / 1}).count() + 1;
    const bool monthEnd = ymd.day() == (ymd.year() / ymd.month() / last).day();
    bool ok = TCalenPnl::DOY(Word(y), m, d) == ordinal && TCalenPnl::ValidDate({Word(y), m, d}) &&
              TCalenPnl::IsValidDate(Word(y), m, d) &&
              sunday.rDayOfWeek(serial) == int(wd.c_encoding()) + 1 &&
              monday.rDayOfWeek(serial) == int(wd.iso_encoding());
    if (monthEnd)  // The day after a month's last day is never valid; the length must agree.
      ok = ok && TCalenPnl::DaysInMonth(m, y) == d &&
           !TCalenPnl::ValidDate({Word(y), m, Word(d + 1)}) &&
           TCalenPnl::IsLeapYear(y) == ymd.year().is_leap();
    if (!ok) {
      ++failures;
      ADD_FAILURE() << y << '-' << m << '-' << d << ": DOY " << TCalenPnl::DOY(Word(y), m, d)
                    << ", columns " << sunday.rDayOfWeek(serial) << '/'
                    << monday.rDayOfWeek(serial);
    }
  }
}

TEST(Arithmetic, TableOfMonthLengths) {
  const int expected[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(DAYS_IN_MONTH[m], expected[m - 1]) << m;
}

TEST(Arithmetic, LeapYearsAndMonthLengths) {
  const std::pair<int, bool> years[] = {{1900, false}, {2000, true}, {2023, false}, {2024, true},
                                        {2100, false}, {4, true},    {1, false},    {1600, true}};
  for (const auto& [year, leap] : years) EXPECT_EQ(TCalenPnl::IsLeapYear(year), leap) << year;
  struct Case {
    int month, year, days;
  };
  for (const Case& c : {Case{2, 2024, 29}, Case{2, 2000, 29}, Case{2, 1900, 28}, Case{4, 2024, 30},
                        Case{12, 9999, 31}, Case{1, 1, 31}})
    EXPECT_EQ(TCalenPnl::DaysInMonth(c.month, c.year), c.days) << c.month << '/' << c.year;
}

TEST(Arithmetic, WeekColumnsAndWeekEnds) {
  struct Case {
    bool german;
    TDateTime date;
    int column;
    TDateTime first, last;
  };
  const TDateTime evening = 0.75;  // 18:00
  const Case cases[] = {
      // Friday 15 March 2024: Sunday 10 to Saturday 16, or Monday 11 to Sunday 17.
      {false, EncodeDate(2024, 3, 15), 6, EncodeDate(2024, 3, 10), EncodeDate(2024, 3, 16)},
      {true, EncodeDate(2024, 3, 15), 5, EncodeDate(2024, 3, 11), EncodeDate(2024, 3, 17)},
      {false, EncodeDate(2024, 3, 17), 1, EncodeDate(2024, 3, 17), EncodeDate(2024, 3, 23)},
      {true, EncodeDate(2024, 3, 17), 7, EncodeDate(2024, 3, 11), EncodeDate(2024, 3, 17)},
      {false, EncodeDate(2024, 3, 15) + evening, 6, EncodeDate(2024, 3, 10) + evening,
       EncodeDate(2024, 3, 16) + evening},
      {true, EncodeDate(2024, 3, 15) + evening, 5, EncodeDate(2024, 3, 11) + evening,
       EncodeDate(2024, 3, 17) + evening},
      // Thursday 21 December 1899, 18:00: before day 0 the time lies on the negative side.
      {false, -9.75, 5, -13.75, -7.75},
      {true, -9.75, 4, -12.75, -6.75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.date << (c.german ? " from Monday" : " from Sunday"));
    TCalenPnl panel(nullptr);
    panel.SetGermanDate(c.german);
    EXPECT_EQ(panel.rDayOfWeek(c.date), c.column);
    EXPECT_EQ(panel.WeeksFirstDay(c.date), c.first);
    EXPECT_EQ(panel.WeeksLastDay(c.date), c.last);
  }
}

TEST(Arithmetic, SelectedMonthYearAndDay) {
  struct Case {
    bool german;
    Word y, m, d;
    int monthBegin, dayOfYear, daysInYear;
  };
  const Case cases[] = {
      {false, 2024, 3, 15, 6, 75, 366}, {true, 2024, 3, 15, 5, 75, 366},
      {true, 2021, 2, 1, 1, 32, 365},   {false, 1900, 12, 31, 7, 365, 365},
      {false, 1, 1, 1, 2, 1, 365},      {true, 9999, 12, 31, 3, 365, 365},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y << '-' << c.m << '-' << c.d);
    TCalenPnl panel(nullptr);
    panel.SetGermanDate(c.german);
    panel.SetCalendarDate(EncodeDate(c.y, c.m, c.d));
    EXPECT_EQ(panel.GetMonthBegin(), c.monthBegin);
    EXPECT_EQ(panel.GetDayOfYear(), c.dayOfYear);
    EXPECT_EQ(panel.GetDaysInYear(), c.daysInYear);
  }
}

TEST(Arithmetic, DayOfYearByItsFormula) {
  struct Case {
    Word y, m, d;
    int doy;
  };
  for (const Case& c : {Case{2024, 1, 1, 1}, Case{2023, 3, 1, 60}, Case{2024, 3, 1, 61},
                        Case{1900, 12, 31, 365}, Case{2000, 12, 31, 366}, Case{2024, 12, 31, 366},
                        Case{2100, 3, 1, 60}, Case{1, 12, 31, 365}})
    EXPECT_EQ(TCalenPnl::DOY(c.y, c.m, c.d), c.doy) << c.y << '-' << c.m << '-' << c.d;
}

TEST(Arithmetic, ValidDates) {
  struct Case {
    Word y, m, d;
    bool valid;
  };
  const Case cases[] = {
      {2024, 2, 29, true},  {2023, 2, 29, false},
      {2024, 2, 30, false}, {2000, 2, 30, false},
      {1900, 2, 29, false}, {9999, 12, 31, true},
      {10000, 1, 1, false}, {0, 1, 1, false},
      {1, 1, 1, true},      {2024, 13, 1, false},
      {2024, 0, 1, false},  {2024, 4, 31, false},
      {2024, 4, 0, false},  {65535, 65535, 65535, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y << '-' << c.m << '-' << c.d);
    EXPECT_EQ(TCalenPnl::ValidDate({c.y, c.m, c.d}), c.valid);
    EXPECT_EQ(TCalenPnl::IsValidDate(c.y, c.m, c.d), c.valid);
  }
}

}  // namespace
