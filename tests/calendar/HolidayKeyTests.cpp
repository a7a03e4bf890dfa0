// Holiday keys: the exact text a list entry must equal, in the form of each convention.
#include <gtest/gtest.h>

#include "calpanel/calendar/Holidays.h"

namespace {

using calendar::HolidayKey;
using calendar::TConvention;

TEST(HolidayKey, DayFirstOrMonthFirstWithTheDayTextAsItStands) {
  struct Case {
    TConvention convention;
    const char* dayText;
    int month;
    const char* key;
  };
  const Case cases[] = {
      {TConvention::German, "24", 12, "24.12."},  {TConvention::German, "1", 5, "1.5."},
      {TConvention::English, "24", 12, "12/24/"}, {TConvention::English, "4", 7, "7/4/"},
      {TConvention::German, " 5", 12, " 5.12."},  // blanks beside a digit stay
      {TConvention::English, "", 3, "3//"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HolidayKey(c.dayText, c.month, c.convention), c.key) << c.dayText << '/' << c.month;
}

TEST(HolidayKey, NoneForBlankDaysAndMonthsBelowOne) {
  for (const TConvention convention : {TConvention::German, TConvention::English}) {
    EXPECT_EQ(HolidayKey("  ", 12, convention), std::nullopt);
    EXPECT_EQ(HolidayKey(" ", 12, convention), std::nullopt);
    EXPECT_EQ(HolidayKey("24", 0, convention), std::nullopt);
    EXPECT_EQ(HolidayKey("24", -1, convention), std::nullopt);
  }
}

}  // namespace
