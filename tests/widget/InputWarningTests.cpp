// Input that cannot work is named in a warning: holiday and marked-day entries that no day can
// match (with the form they should have), invalid dates and dates outside the range. Recurring
// days can be given as dates, whose year plays no part.
#include "WidgetFixture.h"
#include "tests/common/ParamName.h"
#include "tests/common/Warnings.h"

namespace {

using namespace widgettest;
using testutil::Warnings;

struct EntryCase {
  const char* Name;
  const char* Entry;
  bool GermanDate;
  const char* Warned;  // nullptr: no warning
};

class HolidayEntry : public testing::TestWithParam<EntryCase> {};

TEST_P(HolidayEntry, IsWarnedOfWhenNoDayMatchesIt) {
  CalendarPanel calendar;
  calendar.setGermanDate(GetParam().GermanDate);
  const Warnings warnings;
  calendar.setHolidays({GetParam().Entry});
  calendar.setMarkdays({GetParam().Entry});
  EXPECT_EQ(calendar.holidays(), QStringList{GetParam().Entry});  // kept as given
  if (!GetParam().Warned) {
    EXPECT_TRUE(Warnings::Taken().isEmpty()) << Warnings::Taken().join('\n').toStdString();
    return;
  }
  ASSERT_EQ(Warnings::Taken().size(), 2);
  for (const char* list : {"holidays", "markdays"}) {
    const QString& warning = Warnings::Taken()[std::string(list) == "holidays" ? 0 : 1];
    EXPECT_TRUE(
        warning.contains(QString("%1 entry \"%2\" matches no day").arg(list, GetParam().Entry)))
        << warning.toStdString();
    EXPECT_TRUE(warning.contains(GetParam().Warned)) << warning.toStdString();
  }
}

const EntryCase entries[] = {
    {"LeadingZero", "12/09/", false, "write it \"12/9/\""},
    {"NoClosingSlash", "12/25", false, "write it \"12/25/\""},
    {"IsoDate", "2026-12-25", false, "write it \"12/25/\""},
    {"Blanks", " 12/25/ ", false, "write it \"12/25/\""},
    {"GermanWithoutGermanDate", "25.12.", false, "write it \"12/25/\""},
    {"EnglishWithGermanDate", "12/25/", true, "write it \"25.12.\""},
    {"GermanLeadingZero", "05.03.", true, "write it \"5.3.\""},
    {"NoSuchDay", "2/30/", false, "entries read M/D/, such as \"12/24/\""},
    {"NoDayAtAll", "Christmas", true, "entries read D.M., such as \"24.12.\""},
    {"English", "12/25/", false, nullptr},
    {"LeapDay", "2/29/", false, nullptr},
    {"German", "24.12.", true, nullptr},
};
INSTANTIATE_TEST_SUITE_P(Entries, HolidayEntry, testing::ValuesIn(entries), testutil::ParamName());

struct DateCase {
  const char* Name;
  QDate Date;
  const char* Warned;
};

class RefusedDate : public testing::TestWithParam<DateCase> {};

TEST_P(RefusedDate, IsNamedInTheWarning) {
  CalendarPanel calendar;
  calendar.setSelectedDate(QDate(2024, 3, 10));
  const Warnings warnings;
  BeepCounter beeps;
  calendar.setSelectedDate(GetParam().Date);
  EXPECT_EQ(calendar.selectedDate(), QDate(2024, 3, 10));
  ASSERT_EQ(Warnings::Taken().size(), 1);
  EXPECT_TRUE(Warnings::Taken()[0].contains(GetParam().Warned))
      << Warnings::Taken()[0].toStdString();
  EXPECT_EQ(beeps.count, 1);  // as the panel refuses it
}

const DateCase dates[] = {
    {"NoLeapDay", QDate(2027, 2, 29), "selectedDate (invalid) is not a valid date"},
    {"Null", QDate(), "selectedDate (invalid) is not a valid date"},
    {"AfterTheRange", QDate(10000, 1, 1), "10000-01-01 is outside 0001-01-01..9999-12-31"},
    {"BeforeTheRange", QDate(-1, 12, 31), "-001-12-31 is outside 0001-01-01..9999-12-31"},
};
INSTANTIATE_TEST_SUITE_P(Dates, RefusedDate, testing::ValuesIn(dates), testutil::ParamName());

// Dates give the keys of their month and day in the convention, whatever their year.
TEST(RecurringDays, DatesGiveTheKeysOfTheirDays) {
  CalendarPanel calendar;
  calendar.setSelectedDate(QDate(2023, 12, 1));
  calendar.setHolidayDates({QDate(1999, 12, 25), QDate(2024, 2, 29)});
  EXPECT_EQ(calendar.holidays(), (QStringList{"12/25/", "2/29/"}));
  calendar.setGermanDate(true);
  calendar.setMarkdayDates({QDate(2030, 12, 24)});
  EXPECT_EQ(calendar.markdays(), QStringList{"24.12."});
  calendar.setGermanDate(false);
  const Warnings warnings;
  calendar.setMarkdayDates({QDate(2027, 2, 29), QDate(2027, 12, 31)});
  EXPECT_EQ(calendar.markdays(), QStringList{"12/31/"});
  EXPECT_EQ(Warnings::Taken().size(), 1);
  // The key the panel builds for 25 December matches: the day takes the holiday colour.
  const Calpnl::TCalenPnl& panel = *calendar.panel();
  EXPECT_TRUE(panel.CheckHoliday(panel.GetHolidays(), "25", 12));
}

}  // namespace
