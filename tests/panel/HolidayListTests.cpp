// The holiday lookup: exact keys in the form of the week-start convention, and the cases
// that never match.
#include <gtest/gtest.h>

#include <initializer_list>

#include "calpanel/panel/Calpnl.h"

namespace {

using namespace Calpnl;

// A string list filled in place.
struct List : vcl::TStringList {
  List(std::initializer_list<const char*> entries) {
    for (const char* e : entries) Add(e);
  }
};

TEST(Holidays, KeysMatchExactlyInTheirConvention) {
  struct Case {
    bool german;
    const char* dayText;
    int month;
    const char* entry;
    bool matches;
  };
  const Case cases[] = {
      {true, "24", 12, "24.12.", true},      {true, "24", 12, "24.12", false},
      {true, "24", 12, "24.12.2024", false}, {true, "24", 12, "12/24/", false},
      {true, "24", 12, "24.12. ", false},    {true, "24", 12, " 24.12.", false},
      {true, "1", 5, "1.5.", true},          {true, "1", 5, "01.05.", false},
      {true, "1", 5, "1.5", false},          {false, "24", 12, "12/24/", true},
      {false, "24", 12, "24.12.", false},    {false, "24", 12, "12/24", false},
      {false, "4", 7, "7/4/", true},         {false, "4", 7, "07/04/", false},
      {false, "4", 7, "4.7.", false},        {false, "4", 7, "7/4/\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dayText << "/" << c.month << " against '" << c.entry << "'"
                                    << (c.german ? " day first" : " month first"));
    TCalenPnl panel(nullptr);
    panel.SetGermanDate(c.german);
    EXPECT_EQ(panel.CheckHoliday(List{c.entry}, c.dayText, c.month), c.matches);
    // Entries before and after a match do not hide it, nor make one.
    EXPECT_EQ(panel.CheckHoliday(List{"1.1.", "1/1/", c.entry, "31.12."}, c.dayText, c.month),
              c.matches);
  }
}

TEST(Holidays, EmptyListBlankDayAndNoMonthNeverMatch) {
  TCalenPnl panel(nullptr);
  panel.SetGermanDate(true);
  EXPECT_FALSE(panel.CheckHoliday(List{}, "24", 12));
  // The lists hold the very key that would be built, so only the guards refuse them.
  EXPECT_FALSE(panel.CheckHoliday(List{"  .12."}, "  ", 12));
  EXPECT_FALSE(panel.CheckHoliday(List{" .12."}, " ", 12));
  EXPECT_FALSE(panel.CheckHoliday(List{"24.0."}, "24", 0));
  EXPECT_FALSE(panel.CheckHoliday(List{"24.-1."}, "24", -1));
  // A day text is used as it stands, blanks included.
  EXPECT_TRUE(panel.CheckHoliday(List{" 5.12."}, " 5", 12));
}

TEST(Holidays, DuplicatesActAsOneAndSwitchingConventionLeavesEntriesAlone) {
  TCalenPnl panel(nullptr);
  panel.SetGermanDate(true);
  panel.SetHolidays(List{"24.12.", "24.12."});
  EXPECT_TRUE(panel.CheckHoliday(panel.GetHolidays(), "24", 12));
  EXPECT_FALSE(panel.CheckHoliday(panel.GetHolidays(), "25", 12));
  panel.SetGermanDate(false);
  EXPECT_FALSE(panel.CheckHoliday(panel.GetHolidays(), "24", 12));
  EXPECT_EQ(panel.GetHolidays().Count(), 2);
  EXPECT_EQ(panel.GetHolidays()[0], "24.12.");
}

TEST(Holidays, AssignedListsStayIndependentOfTheSource) {
  TCalenPnl panel(nullptr);
  List source{"12/24/"};
  panel.SetHolidays(source);
  panel.SetMarkdays(source);
  source.Put(0, "1/1/");
  source.Add("12/25/");
  for (const vcl::TStrings* list : {&panel.GetHolidays(), &panel.GetMarkdays()}) {
    EXPECT_TRUE(panel.CheckHoliday(*list, "24", 12));
    EXPECT_FALSE(panel.CheckHoliday(*list, "1", 1));
    EXPECT_FALSE(panel.CheckHoliday(*list, "25", 12));
  }
  // A new assignment replaces every entry.
  panel.SetHolidays(List{"7/4/"});
  EXPECT_FALSE(panel.CheckHoliday(panel.GetHolidays(), "24", 12));
  EXPECT_TRUE(panel.CheckHoliday(panel.GetHolidays(), "4", 7));
}

}  // namespace
