// Holiday keys: the exact text a list entry must equal, in the form of each convention.
#include <gtest/gtest.h>

#include "calpanel/calendar/Holidays.h"

namespace {

using calendar::HolidayKey;
using calendar::TConvention;
using calendar::UnmatchedEntryAdvice;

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

// An entry that matches a day has no advice; one that means a day in another form is told the
// key; one that names no day is told the form.
struct AdviceCase {
  const char* name;
  TConvention convention;
  const char* entry;
  const char* advice;  // nullptr: it matches a day
};

class EntryAdvice : public testing::TestWithParam<AdviceCase> {};

TEST_P(EntryAdvice, TellsWhatToWrite) {
  const AdviceCase& c = GetParam();
  const std::optional<std::string> advice = UnmatchedEntryAdvice(c.entry, c.convention);
  if (c.advice)
    EXPECT_EQ(advice, c.advice);
  else
    EXPECT_EQ(advice, std::nullopt);
}

constexpr const char* GermanForm = "entries read D.M., such as \"24.12.\"";
constexpr const char* EnglishForm = "entries read M/D/, such as \"12/24/\"";

const AdviceCase AdviceCases[] = {
    {"EnglishKey", TConvention::English, "12/25/", nullptr},
    {"GermanKey", TConvention::German, "25.12.", nullptr},
    {"LeapDay", TConvention::English, "2/29/", nullptr},
    {"GermanInEnglish", TConvention::English, "25.12.", "write it \"12/25/\""},
    {"EnglishInGerman", TConvention::German, "12/25/", "write it \"25.12.\""},
    {"NoTrailingSlash", TConvention::English, "12/25", "write it \"12/25/\""},
    {"LeadingZero", TConvention::English, "01/05/", "write it \"1/5/\""},
    {"IsoDate", TConvention::German, "2026-12-25", "write it \"25.12.\""},
    {"NoSuchDay", TConvention::English, "2/30/", EnglishForm},
    {"MonthThirteen", TConvention::German, "1.13.", GermanForm},
    {"Words", TConvention::English, "Christmas", EnglishForm},
    {"Empty", TConvention::German, "", GermanForm},
    {"HugeNumbers", TConvention::English, "99999999999/1/", EnglishForm},
};

INSTANTIATE_TEST_SUITE_P(Entries, EntryAdvice, testing::ValuesIn(AdviceCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
