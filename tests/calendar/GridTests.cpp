// The month grid: labels as the grid shows them, and the facts beside each label (kind of
// cell, day number, the cells of the first and last day) agreeing with them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calpanel/calendar/MonthGrid.h"
#include "tests/common/ChronoOracle.h"
#include "tests/common/ParamName.h"

namespace {

using calendar::MakeMonthGrid;
using calendar::TCellKind;
using calendar::TConvention;
using calendar::TMonthGrid;

TConvention Of(bool german) {
  return german ? TConvention::German : TConvention::English;
}

// The label a cell's facts describe.
std::string LabelOfFacts(const calendar::TGridCell& cell) {
  switch (cell.Kind) {
    case TCellKind::ShownMonth:
      return oracle::Label('+', cell.Day);
    case TCellKind::OtherMonth:
      return oracle::Label('-', cell.Day);
    case TCellKind::Empty:
      break;
  }
  return cell.Day == 0 ? "   " : "?";
}

struct Run {
  char marker;  // '+', '-', or ' ' for empty cells
  int from, to;
};

struct GridCase {
  const char* name;
  int year, month;
  bool german, weeks;
  std::vector<Run> runs;  // Cells from 1 on; the cells after the last run are empty.
};

std::vector<std::string> Expand(const std::vector<Run>& runs) {
  std::vector<std::string> cells;
  for (const Run& r : runs)
    for (int n = r.from; n <= r.to; ++n)
      cells.push_back(r.marker == ' ' ? "   " : oracle::Label(r.marker, n));
  cells.resize(42, "   ");
  return cells;
}

class GridLabels : public testing::TestWithParam<GridCase> {};

TEST_P(GridLabels, ShowTheMonthAndItsNeighbours) {
  const GridCase& c = GetParam();
  const TMonthGrid grid = MakeMonthGrid(c.year, c.month, Of(c.german), c.weeks);
  const std::vector<std::string> expected = Expand(c.runs);
  for (int i = 1; i <= 42; ++i) {
    EXPECT_EQ(grid.Labels[i], expected[i - 1]) << "cell " << i;
    EXPECT_EQ(LabelOfFacts(grid.Cells[i]), expected[i - 1]) << "facts of cell " << i;
    EXPECT_EQ(grid.DayText(i), expected[i - 1].substr(1)) << "day text of cell " << i;
  }
}

// Names: month, year, the day weeks start on, and "Weeks" while the week column is shown.
const GridCase gridCases[] = {
    {"Mar2024SunWeeks", 2024, 3, false, true, {{'-', 25, 29}, {'+', 1, 31}, {'-', 1, 6}}},
    {"Mar2024MonWeeks", 2024, 3, true, true, {{'-', 26, 29}, {'+', 1, 31}}},
    {"Mar2024Mon", 2024, 3, true, false, {{' ', 1, 4}, {'+', 1, 31}}},
    {"Mar2024Sun", 2024, 3, false, false, {{' ', 1, 5}, {'+', 1, 31}}},
    {"Feb2021MonWeeks", 2021, 2, true, true, {{'+', 1, 28}}},
    {"Feb2021Mon", 2021, 2, true, false, {{'+', 1, 28}}},
    {"Feb2021SunWeeks", 2021, 2, false, true, {{'-', 31, 31}, {'+', 1, 28}, {'-', 1, 6}}},
    // January takes its leading days from December; 2022's fills all 42 cells.
    {"Jan2022SunWeeks", 2022, 1, false, true, {{'-', 26, 31}, {'+', 1, 31}, {'-', 1, 5}}},
    {"Jan0001SunWeeks", 1, 1, false, true, {{'-', 31, 31}, {'+', 1, 31}, {'-', 1, 3}}},
    {"Jan0001MonWeeks", 1, 1, true, true, {{'+', 1, 31}, {'-', 1, 4}}},
    // 2100 is a common year: February has 28 days.
    {"Mar2100SunWeeks", 2100, 3, false, true, {{'-', 28, 28}, {'+', 1, 31}, {'-', 1, 3}}},
    // The days after 31 December 9999 are labelled too.
    {"Dec9999SunWeeks", 9999, 12, false, true, {{'-', 28, 30}, {'+', 1, 31}, {'-', 1, 1}}},
    {"Dec9999MonWeeks", 9999, 12, true, true, {{'-', 29, 30}, {'+', 1, 31}, {'-', 1, 2}}},
};

INSTANTIATE_TEST_SUITE_P(Months, GridLabels, testing::ValuesIn(gridCases), testutil::ParamName());

TEST(MonthGrid, EveryMonthOfTheRangeAgreesWithChrono) {
  int failures = 0;
  for (int y = 1; y <= 9999 && failures < 10; ++y)
    for (int m = 1; m <= 12; ++m)
      for (const bool german : {false, true})
        for (const bool weeks : {false, true}) {
          const TMonthGrid grid = MakeMonthGrid(y, m, Of(german), weeks);
          const int first = oracle::FirstCell(y, m, german);
          bool ok = grid.Labels == oracle::GridLabels(y, m, german, weeks) && grid.First == first &&
                    grid.Last == first + oracle::MonthLength(y, m) - 1;
          for (int i = 1; i <= 42 && ok; ++i) ok = LabelOfFacts(grid.Cells[i]) == grid.Labels[i];
          if (!ok) {
            ++failures;
            ADD_FAILURE() << y << '-' << m << (german ? " from Monday" : " from Sunday")
                          << (weeks ? " with weeks" : "");
          }
        }
}

}  // namespace
