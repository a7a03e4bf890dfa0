// The panel's calendar operations: they answer for the selected date and follow GermanDate
// from the next call on.
#include <gtest/gtest.h>

#include "calpanel/calendar/Arithmetic.h"
#include "calpanel/calendar/WeekNumbers.h"
#include "calpanel/panel/Calpnl.h"

namespace {

using namespace Calpnl;
using calendar::TConvention;
using vcl::EncodeDate;

// Compares the panel's calendar answers with known values and with the functions of the calendar
// namespace. The panel supplies the selected date and turns GermanDate into a convention, Monday
// or Sunday as the first day, for each call. Results therefore change as soon as the option does,
// without selecting the date again.
TEST(DateModel, SelectedMonthYearAndDay) {
  struct Case {
    bool german;
    Word y, m, d;
    int monthBegin, dayOfYear, daysInYear;
  };
  // For 15 March 2024 the day of the year is 31 + 29 + 15 = 75. The month begins on a Friday,
  // column 6 from Sunday and 5 from Monday. 1900 is no leap year, so it has 365 days.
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

// Dates where the two conventions differ: a Sunday (column, week start and week number), and a
// year whose 1 January is a Sunday.
TEST(DateModel, EveryOperationFollowsGermanDate) {
  TCalenPnl panel(nullptr);
  // The second date carries a time, 0.75 of a day being 18:00, to show that it does not disturb
  // the results.
  for (const TDateTime date : {EncodeDate(2016, 1, 3), EncodeDate(2023, 1, 1) + 0.75}) {
    for (const bool german : {false, true}) {
      SCOPED_TRACE(testing::Message() << date << (german ? " from Monday" : " from Sunday"));
      const TConvention c = german ? TConvention::German : TConvention::English;
      panel.SetGermanDate(german);
      panel.SetCalendarDate(date);
      EXPECT_EQ(panel.rDayOfWeek(date), calendar::DayColumn(date, c));
      EXPECT_EQ(panel.WeeksFirstDay(date), calendar::WeeksFirstDay(date, c));
      EXPECT_EQ(panel.WeeksLastDay(date), calendar::WeeksLastDay(date, c));
      EXPECT_EQ(panel.JulDate1stWeek(date), calendar::JulDate1stWeek(date, c));
      EXPECT_EQ(panel.WeekNo(date), calendar::WeekNo(date, c));
      EXPECT_EQ(panel.GetWeekNumber(),
                calendar::WeekNo(static_cast<TDateTime>(vcl::DateTimeDay(date)), c));
    }
  }
}

TEST(DateModel, SwitchingTheWeekStartTakesEffectAtTheNextCall) {
  TCalenPnl panel(nullptr);
  const TDateTime sunday = EncodeDate(2016, 1, 3);
  panel.SetCalendarDate(sunday);
  EXPECT_EQ(panel.WeekNo(sunday), 1);
  EXPECT_EQ(panel.GetWeekNumber(), 1);
  panel.SetGermanDate(true);
  // Counted from Monday, this Sunday ends the week of 28 December 2015, which is week 53; counted
  // from Sunday, it opens a new week.
  EXPECT_EQ(panel.WeekNo(sunday), 53);
  EXPECT_EQ(panel.GetWeekNumber(), 53);
  panel.SetGermanDate(false);
  EXPECT_EQ(panel.WeekNo(sunday), 1);
}

}  // namespace
