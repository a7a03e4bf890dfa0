// The tooltip of a grid cell: a decoration's hint first, then the holiday list, then the marked
// days, in the words of the date convention; nothing for a neighbouring month's day.
#include "InputFixture.h"

namespace {

using namespace inputtest;

struct HintCase {
  const char* name;
  bool german;
  TYmd day;  // shown with March 2024
  std::string expected;
};

class CellHint : public testing::TestWithParam<HintCase> {};

// Lists in each convention's form: 12 March both a holiday and a marked day, 13 March marked,
// 28 February (a neighbouring month's day on screen) a holiday; 5 March decorated.
TEST_P(CellHint, NamesTheDay) {
  const HintCase& c = GetParam();
  auto panel = MakePanel({2024, 3, 20}, {.GermanDate = c.german});
  TStringList holidays, markdays;
  holidays.Add(c.german ? "12.3." : "3/12/");
  holidays.Add(c.german ? "28.2." : "2/28/");
  markdays.Add(c.german ? "12.3." : "3/12/");
  markdays.Add(c.german ? "13.3." : "3/13/");
  panel->SetHolidays(holidays);
  panel->SetMarkdays(markdays);
  TDayDecoration payday;
  payday.Hint = "Payday";
  panel->SetDayDecoration(Serial({2024, 3, 5}), payday);
  TDayDecoration plain;  // a decoration without a hint leaves the list's
  plain.Bold = true;
  panel->SetDayDecoration(Serial({2024, 3, 12}), plain);
  const auto first = static_cast<std::int64_t>(Serial({2024, 3, 1}));
  const int index = panel->GetMonthGrid().First +
                    static_cast<int>(static_cast<std::int64_t>(Serial(c.day)) - first);
  EXPECT_EQ(panel->GetCellHint(index), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Days, CellHint,
    testing::Values(HintCase{"Decorated", false, {2024, 3, 5}, "Payday"},
                    HintCase{"HolidayBeforeMarked", false, {2024, 3, 12}, "Holiday"},
                    HintCase{"Marked", false, {2024, 3, 13}, "Marked day"},
                    HintCase{"Plain", false, {2024, 3, 14}, ""},
                    HintCase{"NeighbouringMonth", false, {2024, 2, 28}, ""},
                    HintCase{"GermanHoliday", true, {2024, 3, 12}, "Feiertag"},
                    HintCase{"GermanMarked", true, {2024, 3, 13}, "Markierter Tag"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CellHintOutside, NoCellNoHint) {
  auto panel = MakePanel({2024, 3, 20});
  EXPECT_EQ(panel->GetCellHint(0), "");
  EXPECT_EQ(panel->GetCellHint(43), "");
}

}  // namespace
