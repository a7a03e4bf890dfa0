// Calendar arithmetic of the date model: week columns, leap years, month lengths, the first
// cell of a month, day of the year and date validity.
#include <gtest/gtest.h>

#include "calpanel/calendar/Arithmetic.h"
#include "tests/common/ChronoOracle.h"

namespace {

using namespace calendar;
using namespace oracle;
using vcl::EncodeDate;

// Tests the date arithmetic in two ways: sweeps over every day of the range compare it with a
// second calendar, and small tables pin worked values at the awkward dates. The sweeps use the
// chrono oracle or the civil-date core as that second calendar and end after ten failures, while
// the tables label each failing row with its date. Week columns run from 1 to 7 and are checked
// under both conventions; these two constants name them by the day the week starts on.
constexpr TConvention Sunday = TConvention::English, Monday = TConvention::German;

TEST(Arithmetic, EveryDayOfTheRangeAgreesWithChrono) {
  int failures = 0;
  // The failure count is part of the loop condition, as one wrong formula could otherwise report
  // millions of days.
  for (sys_days day = FirstDay; day <= LastDay && failures < 10; day += days{1}) {
    const year_month_day ymd{day};
    const int y = int(ymd.year());
    const auto m = static_cast<Word>(unsigned(ymd.month()));
    const auto d = static_cast<Word>(unsigned(ymd.day()));
    const TDateTime serial = Serial(day);
    const weekday wd{day};
    // The difference of two days is 0 on 1 January, so 1 is added: 1 March 2024 lies 60 days later
    // and is day 61.
    const auto ordinal = (day - sys_days{ymd.year() / January / 1}).count() + 1;
    const bool monthEnd = ymd.day() == (ymd.year() / ymd.month() / last).day();
    // chrono's c_encoding runs from 0 for Sunday to 6, hence the added 1; iso_encoding already
    // runs from 1 for Monday to 7. A Sunday therefore gives column 1 under the first convention
    // and 7 under the second.
    bool ok = DOY(Word(y), m, d) == ordinal && ValidDate(Word(y), m, d) &&
              DayColumn(serial, Sunday) == int(wd.c_encoding()) + 1 &&
              DayColumn(serial, Monday) == int(wd.iso_encoding());
    // The first cell of a month is the week column of its 1st, so it is compared on that day
    // alone.
    if (d == 1)
      ok = ok && MonthBegin(y, m, Sunday) == int(wd.c_encoding()) + 1 &&
           MonthBegin(y, m, Monday) == int(wd.iso_encoding());
    if (monthEnd)  // The day after a month's last day is never valid; the length must agree.
      ok = ok && DaysInMonth(m, y) == d && !ValidDate(Word(y), m, Word(d + 1)) &&
           IsLeapYear(y) == ymd.year().is_leap();
    if (!ok) {
      ++failures;
      ADD_FAILURE() << y << '-' << m << '-' << d << ": DOY " << DOY(Word(y), m, d) << ", columns "
                    << DayColumn(serial, Sunday) << '/' << DayColumn(serial, Monday);
    }
  }
}

TEST(Arithmetic, LeapYearsAndMonthLengths) {
  // Century years are leap only when divisible by 400: 1600 and 2000 are, 1900 and 2100 are not.
  const std::pair<int, bool> years[] = {{1900, false}, {2000, true}, {2023, false}, {2024, true},
                                        {2100, false}, {4, true},    {1, false},    {1600, true}};
  for (const auto& [year, leap] : years) EXPECT_EQ(IsLeapYear(year), leap) << year;
  struct Case {
    int month, year, days;
  };
  // DaysInMonth takes the month before the year, the reverse of MonthBegin, so the fields of these
  // rows follow that order.
  for (const Case& c : {Case{2, 2024, 29}, Case{2, 2000, 29}, Case{2, 1900, 28}, Case{4, 2024, 30},
                        Case{12, 9999, 31}, Case{1, 1, 31}})
    EXPECT_EQ(DaysInMonth(c.month, c.year), c.days) << c.month << '/' << c.year;
  // Evaluated while compiling, so the build fails if either function stops being usable in a
  // constant expression.
  static_assert(DaysInMonth(2, 2024) == 29 && !IsLeapYear(2100));
}

TEST(Arithmetic, WeekColumnsAndWeekEnds) {
  struct Case {
    TConvention convention;
    TDateTime date;
    int column;
    TDateTime first, last;
  };
  const TDateTime evening = 0.75;  // 18:00
  // Day 0 is 30 December 1899, and the fraction is the time of day by its size, whatever the sign.
  // So -9.75 is day -9 at 18:00; as a Thursday it stands in column 5 from Sunday, and its week
  // starts four days earlier, on day -13, written -13.75. For 0.25, a Saturday, six days back is
  // day -6 at 06:00, written -6.25.
  const Case cases[] = {
      // Friday 15 March 2024: Sunday 10 to Saturday 16, or Monday 11 to Sunday 17.
      {Sunday, EncodeDate(2024, 3, 15), 6, EncodeDate(2024, 3, 10), EncodeDate(2024, 3, 16)},
      {Monday, EncodeDate(2024, 3, 15), 5, EncodeDate(2024, 3, 11), EncodeDate(2024, 3, 17)},
      {Sunday, EncodeDate(2024, 3, 17), 1, EncodeDate(2024, 3, 17), EncodeDate(2024, 3, 23)},
      {Monday, EncodeDate(2024, 3, 17), 7, EncodeDate(2024, 3, 11), EncodeDate(2024, 3, 17)},
      {Sunday, EncodeDate(2024, 3, 15) + evening, 6, EncodeDate(2024, 3, 10) + evening,
       EncodeDate(2024, 3, 16) + evening},
      {Monday, EncodeDate(2024, 3, 15) + evening, 5, EncodeDate(2024, 3, 11) + evening,
       EncodeDate(2024, 3, 17) + evening},
      // Thursday 21 December 1899, 18:00: before day 0 the time lies on the negative side.
      {Sunday, -9.75, 5, -13.75, -7.75},
      {Monday, -9.75, 4, -12.75, -6.75},
      // Saturday 30 December 1899, 06:00: the step back across day 0 keeps the 06:00, which
      // then lies on the negative side (plain arithmetic gives -5.75).
      {Sunday, 0.25, 7, -6.25, 0.25},
      {Monday, 0.25, 6, -5.25, 1.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.date << (c.convention == Monday ? " from Monday" : " from Sunday"));
    EXPECT_EQ(DayColumn(c.date, c.convention), c.column);
    // Exact comparison works here because quarters of a day have an exact binary form. The time of
    // day must survive the move to either end of the week.
    EXPECT_EQ(WeeksFirstDay(c.date, c.convention), c.first);
    EXPECT_EQ(WeeksLastDay(c.date, c.convention), c.last);
  }
}

TEST(Arithmetic, FirstCellOfAMonth) {
  struct Case {
    int y, m;
    int fromSunday, fromMonday;
  };
  // 1 March 2024 is a Friday: column 6 from Sunday, 5 from Monday.
  for (const Case& c : {Case{2024, 3, 6, 5}, Case{2021, 2, 2, 1}, Case{1900, 12, 7, 6},
                        Case{1, 1, 2, 1}, Case{9999, 12, 4, 3}}) {
    EXPECT_EQ(MonthBegin(c.y, c.m, Sunday), c.fromSunday) << c.y << '-' << c.m;
    EXPECT_EQ(MonthBegin(c.y, c.m, Monday), c.fromMonday) << c.y << '-' << c.m;
  }
}

TEST(Arithmetic, DayOfYearByItsFormula) {
  struct Case {
    Word y, m, d;
    int doy;
  };
  // 1 March is day 31 + 28 + 1 = 60 in a common year such as 2023 or 2100, and 61 in a leap year.
  for (const Case& c : {Case{2024, 1, 1, 1}, Case{2023, 3, 1, 60}, Case{2024, 3, 1, 61},
                        Case{1900, 12, 31, 365}, Case{2000, 12, 31, 366}, Case{2024, 12, 31, 366},
                        Case{2100, 3, 1, 60}, Case{1, 12, 31, 365}})
    EXPECT_EQ(DOY(c.y, c.m, c.d), c.doy) << c.y << '-' << c.m << '-' << c.d;
}

// The day-of-year formula and the civil-date core count the same days on every valid date.
TEST(Arithmetic, DayOfYearAgreesWithTheCivilDateCore) {
  int failures = 0;
  for (std::int64_t day = vcl::DaysFromCivil(1, 1, 1);
       day <= vcl::DaysFromCivil(9999, 12, 31) && failures < 10; ++day) {
    const vcl::TCivil c = vcl::CivilFromDays(day);
    // Both day numbers come from the same count, so its starting point cancels out and only the
    // position within the year remains.
    const auto ordinal = day - vcl::DaysFromCivil(c.Year, 1, 1) + 1;
    if (DOY(Word(c.Year), Word(c.Month), Word(c.Day)) == ordinal) continue;
    ++failures;
    ADD_FAILURE() << c.Year << '-' << c.Month << '-' << c.Day;
  }
}

TEST(Arithmetic, ValidDates) {
  struct Case {
    Word y, m, d;
    bool valid;
  };
  // Rows sit on both sides of each limit: day, month and year just inside or just outside. The
  // last one fills all three fields with the largest Word, which must not wrap round to a valid
  // date.
  const Case cases[] = {
      {2024, 2, 29, true},  {2023, 2, 29, false},
      {2024, 2, 30, false}, {2000, 2, 30, false},
      {1900, 2, 29, false}, {9999, 12, 31, true},
      {10000, 1, 1, false}, {0, 1, 1, false},
      {1, 1, 1, true},      {2024, 13, 1, false},
      {2024, 0, 1, false},  {2024, 4, 31, false},
      {2024, 4, 0, false},  {65535, 65535, 65535, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ValidDate(c.y, c.m, c.d), c.valid) << c.y << '-' << c.m << '-' << c.d;
}

}  // namespace
