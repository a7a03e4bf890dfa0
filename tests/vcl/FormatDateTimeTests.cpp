// Dates as text, with the month and day names from the locale tables.
#include <gtest/gtest.h>

#include "calpanel/vcl/System.h"

namespace {

using namespace vcl;

// The name tables are globals that the tests overwrite. The members below copy them when the
// fixture is built, before a test body runs, and TearDown writes them back, so no test's names
// reach the next one.
class FormatDateTimeTest : public testing::Test {
 protected:
  void TearDown() override {
    ShortMonthNames = savedShortMonths;
    LongMonthNames = savedLongMonths;
    ShortDayNames = savedShortDays;
    LongDayNames = savedLongDays;
  }
  const TIndexed<std::string, 1, 12> savedShortMonths = ShortMonthNames;
  const TIndexed<std::string, 1, 12> savedLongMonths = LongMonthNames;
  const TIndexed<std::string, 1, 7> savedShortDays = ShortDayNames;
  const TIndexed<std::string, 1, 7> savedLongDays = LongDayNames;
};

TEST_F(FormatDateTimeTest, MonthHeaderFormatsUseTheLocaleTables) {
  LongMonthNames[3] = "March";
  ShortMonthNames[3] = "Mar";
  const TDateTime date = EncodeDate(2024, 3, 10);
  EXPECT_EQ(FormatDateTime("mmmm yyyy", date), "March 2024");
  EXPECT_EQ(FormatDateTime("mmm yyyy", date), "Mar 2024");
  // The tables are read at each call, so the same date now gives the new names. The two bytes C3
  // A4 are one UTF-8 letter and must come out unchanged.
  LongMonthNames[3] = "M\xC3\xA4rz";
  ShortMonthNames[3] = "M\xC3\xA4r";
  EXPECT_EQ(FormatDateTime("mmmm yyyy", date), "M\xC3\xA4rz 2024");
  EXPECT_EQ(FormatDateTime("mmm yyyy", date), "M\xC3\xA4r 2024");
  // The fraction is the time, here 18:00, and must not move the date.
  EXPECT_EQ(FormatDateTime("mmmm yyyy", date + 0.75), "M\xC3\xA4rz 2024") << "time of day";
}

TEST_F(FormatDateTimeTest, EveryDateSpecifier) {
  ShortMonthNames[3] = "Mar";
  LongMonthNames[3] = "March";
  // Day tables count from Sunday as 1, so Tuesday is 3; March is 3 only by coincidence.
  ShortDayNames[3] = "Tue";
  LongDayNames[3] = "Tuesday";
  const TDateTime date = EncodeDate(2024, 3, 5);  // a Tuesday
  const struct {
    const char* format;
    const char* text;
  } cases[] = {
      {"d.m.yy", "5.3.24"},
      {"dd/mm/yyyy", "05/03/2024"},
      {"ddd dddd", "Tue Tuesday"},
      {"MMMM YYYY", "March 2024"},
      {"y", "24"},
      {"'of' mmm", "of Mar"},
      {"\"d\" d", "d 5"},
      {"'open", "open"},
      {"", ""},
  };
  // Letter case does not matter, a single y gives two digits, quoted text is copied without its
  // quotes, and an unclosed quote runs to the end of the format.
  for (const auto& c : cases) EXPECT_EQ(FormatDateTime(c.format, date), c.text) << c.format;
}

TEST_F(FormatDateTimeTest, FourDigitYearsAtBothEndsOfTheRange) {
  ShortMonthNames[1] = "Jan";
  ShortMonthNames[12] = "Dec";
  LongMonthNames[12] = "December";
  // Year 1 is padded to four digits, as 2005 is cut to "05" below and keeps its zero.
  EXPECT_EQ(FormatDateTime("mmm yyyy", EncodeDate(1, 1, 1)), "Jan 0001");
  EXPECT_EQ(FormatDateTime("mmm yyyy", EncodeDate(9999, 12, 31)), "Dec 9999");
  EXPECT_EQ(FormatDateTime("yy", EncodeDate(2005, 1, 1)), "05");
  // Before 30 December 1899 the whole part counts toward zero: -1.25 is 29 December 1899.
  EXPECT_EQ(FormatDateTime("d mmmm yyyy", -1.25), "29 December 1899");
}

}  // namespace
