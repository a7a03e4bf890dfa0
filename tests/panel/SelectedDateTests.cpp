// The moves and setters of the selected date: the grid they keep or rebuild, range ends,
// refusals with their beep, the event and the repaint, and what the event handler sees.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "InputFixture.h"
#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/Windows.h"
#include "tests/common/BeepCounter.h"
#include "tests/common/ChronoOracle.h"
#include "tests/common/ParamName.h"

namespace {

using namespace Calpnl;
using oracle::Label;
using vcl::EncodeDate;

using inputtest::TInputProbe;
using testutil::BeepCounter;
using testutil::TCountingPanel;

// The whole date state, to show that a refusal changes none of it.
struct State {
  TDateTime date;
  int year, month, day, cur, prev;
  Word prevYear, prevMonth;
  vcl::TIndexed<std::string, 1, 42> cells;
  long builds;
  // Compares every member, the build count included, so equal snapshots also show that the grid
  // was not rebuilt in between.
  bool operator==(const State&) const = default;
};

// The values follow the declaration order of State. Several neighbours are plain int, so a swap
// would compile unnoticed.
State Snapshot(const TCalenPnl& p) {
  return {p.GetCalendarDate(), p.GetYear(),          p.GetMonth(),    p.GetDay(),
          p.GetCurIndex(),     p.GetPrevIndex(),     p.GetPrevYear(), p.GetPrevMonth(),
          p.GetDateCells(),    p.GetGridBuildCount()};
}

// Selects the date and places the selected cell, as a paint would.
void Select(TCalenPnl& panel, TDateTime value) {
  panel.SetCalendarDate(value);
  // A move by no days also copies the current cell, year and month into the Prev values, so tests
  // take their snapshots after this call.
  panel.SetDate(0);
}

long long TimeOfDayMs(TDateTime value) {
  // 86400000 is the number of milliseconds in a day. The sign is dropped because negative serials
  // count the time away from zero: 0.5 and -1.5 both give 43200000, noon.
  return std::llabs(std::llround(value * 86400000.0) % 86400000);
}

// Grid labels and the selected cell --------------------------------------------------------

TEST(MonthGrid, March2024FromSundayWithWeeks) {
  // A plus marks a day of the shown month, a minus one of a neighbouring month.
  const char* expected[6][7] = {
      {"-25", "-26", "-27", "-28", "-29", "+1", "+2"},
      {"+3", "+4", "+5", "+6", "+7", "+8", "+9"},
      {"+10", "+11", "+12", "+13", "+14", "+15", "+16"},
      {"+17", "+18", "+19", "+20", "+21", "+22", "+23"},
      {"+24", "+25", "+26", "+27", "+28", "+29", "+30"},
      {"+31", "-1", "-2", "-3", "-4", "-5", "-6"},
  };
  TCalenPnl panel(nullptr);
  panel.SetShowWeeks(true);
  panel.SetCalendarDate(EncodeDate(2024, 3, 15));
  for (int row = 0; row < 6; ++row)
    for (int col = 0; col < 7; ++col)
      EXPECT_EQ(panel.GetDateCell(row * 7 + col + 1), expected[row][col]) << row << ',' << col;
  // 1 March 2024 is a Friday, cell 6 in weeks from Sunday, so the 15th is 6 + 14 = 20. Weeks from
  // Monday move everything one cell back.
  EXPECT_EQ(panel.GetIndexFromDate(), 20);
  panel.SetGermanDate(true);
  EXPECT_EQ(panel.GetIndexFromDate(), 19);
}

// SetDate -------------------------------------------------------------------------------------

TEST(SetDate, MoveIntoTheNextMonthRebuildsTheGrid) {
  BeepCounter beeps;
  TCalenPnl panel(nullptr);
  Select(panel, EncodeDate(2024, 1, 31));
  // 1 January 2024 is a Monday in cell 2, so the 31st lies in 2 + 30 = 32.
  ASSERT_EQ(panel.GetCurIndex(), 32);
  const long builds = panel.GetGridBuildCount();
  EXPECT_TRUE(panel.SetDate(1));
  // The Prev values describe the position before the move, which here belongs to another month's
  // grid.
  EXPECT_EQ(panel.GetPrevIndex(), 32);
  EXPECT_EQ(panel.GetPrevYear(), 2024);
  EXPECT_EQ(panel.GetPrevMonth(), 1);
  EXPECT_EQ(panel.GetCalendarDate(), EncodeDate(2024, 2, 1));
  EXPECT_EQ(panel.GetMonth(), 2);
  EXPECT_EQ(panel.GetDay(), 1);
  EXPECT_EQ(panel.GetCurIndex(), 5);  // 1 February 2024 is a Thursday
  EXPECT_EQ(panel.GetGridBuildCount(), builds + 1);
  EXPECT_EQ(panel.GetDateCell(5), "+1");
  EXPECT_EQ(beeps.count, 0);
}

TEST(SetDate, MoveWithinTheMonthKeepsTheGrid) {
  TCalenPnl panel(nullptr);
  Select(panel, EncodeDate(2024, 3, 10));
  State before = Snapshot(panel);
  EXPECT_TRUE(panel.SetDate(0));
  EXPECT_EQ(panel.GetPrevIndex(), before.cur);
  // Even a move by no days records the current cell as the previous one. The previous year and
  // month need no adjustment, since Select has already recorded March 2024.
  before.prev = before.cur;
  EXPECT_EQ(Snapshot(panel), before);  // Nothing else changes, the grid is not rebuilt.

  EXPECT_TRUE(panel.SetDate(7));
  EXPECT_EQ(panel.GetDay(), 17);
  // Day 1 is in cell 6, so the 17th is in 22 and the 10th, where the move began, in 15.
  EXPECT_EQ(panel.GetCurIndex(), 22);
  EXPECT_EQ(panel.GetPrevIndex(), 15);
  EXPECT_EQ(panel.GetPrevMonth(), 3);
  EXPECT_EQ(panel.GetGridBuildCount(), before.builds);
}

TEST(SetDate, RangeEndsAndTimesOfDay) {
  constexpr double minDay = vcl::MinDateDay, maxDay = vcl::MaxDateDay;
  struct Case {
    TDateTime start;
    int delta;
    bool accepted;
    Word y, m, d;  // of the target, when accepted
  };
  // Starts half a day outside the two limits are still noon on the first or last day. The whole
  // span in one move is accepted and one day more refused. Near day 0 plain addition goes wrong:
  // -0.25 is 06:00 on 30 December 1899, and one day later is 1.25, whereas -0.25 + 1 = 0.75 would
  // be 18:00 on the same day.
  const Case cases[] = {
      {maxDay, 1, false, 0, 0, 0},
      {maxDay + 0.5, 1, false, 0, 0, 0},
      {maxDay, -1, true, 9999, 12, 30},
      {minDay, -1, false, 0, 0, 0},
      {minDay - 0.5, -1, false, 0, 0, 0},  // 1 January 0001, 12:00
      {minDay - 0.5, 1, true, 1, 1, 2},
      {minDay, static_cast<int>(maxDay - minDay), true, 9999, 12, 31},
      {minDay, static_cast<int>(maxDay - minDay) + 1, false, 0, 0, 0},
      {maxDay, static_cast<int>(minDay - maxDay), true, 1, 1, 1},
      {EncodeDate(2024, 3, 15), std::numeric_limits<int>::max(), false, 0, 0, 0},
      {EncodeDate(2024, 3, 15), std::numeric_limits<int>::min(), false, 0, 0, 0},
      // Around 30 December 1899 the time of day stays with the day.
      {0.5, -1, true, 1899, 12, 29},
      {-1.5, 1, true, 1899, 12, 30},
      {-0.25, 1, true, 1899, 12, 31},
      {0.25, -2, true, 1899, 12, 28},
      {-1.75, 3, true, 1900, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " by " << c.delta);
    // Created before Select, so the counts below also show that selecting the start date does not
    // beep.
    BeepCounter beeps;
    TCalenPnl panel(nullptr);
    Select(panel, c.start);
    const State before = Snapshot(panel);
    EXPECT_EQ(panel.SetDate(c.delta), c.accepted);
    if (!c.accepted) {
      EXPECT_EQ(beeps.count, 1);
      EXPECT_EQ(Snapshot(panel), before);
      continue;
    }
    EXPECT_EQ(beeps.count, 0);
    EXPECT_EQ(panel.GetYear(), c.y);
    EXPECT_EQ(panel.GetMonth(), c.m);
    EXPECT_EQ(panel.GetDay(), c.d);
    // Day and time are checked apart because the fraction changes direction when a move crosses
    // day 0.
    EXPECT_EQ(vcl::DateTimeDay(panel.GetCalendarDate()), EncodeDate(c.y, c.m, c.d));
    EXPECT_EQ(TimeOfDayMs(panel.GetCalendarDate()), TimeOfDayMs(c.start));
    EXPECT_EQ(panel.GetDateCell(panel.GetCurIndex()), Label('+', c.d));
  }
  TCalenPnl panel(nullptr);
  Select(panel, 0.5);
  panel.SetDate(-1);
  // Plain addition would give -0.5, which is noon on 30 December.
  EXPECT_EQ(panel.GetCalendarDate(), -1.5);  // 29 December 1899, 12:00
}

// SetMonth, SetDay, SetYear -------------------------------------------------------------------

enum class Setter { Month, Day, Year };

// Refused cases leave the new date and the cell at 0; the test returns before it would read them.
struct SetterCase {
  const char* name;
  Word y, m, d;
  Setter setter;
  // An int, wider than Word, so that the table can hold values that would look valid if cut to 16
  // bits, such as 65539, which would become 3.
  int value;
  bool accepted;
  Word newY, newM, newD;
  int curIndex;  // weeks from Sunday
};

class Setters : public testing::TestWithParam<SetterCase> {};

TEST_P(Setters, AdjustOrRefuse) {
  const SetterCase& c = GetParam();
  TCountingPanel panel(nullptr);
  panel.HandleNeeded();  // so that Refresh paints
  Select(panel, EncodeDate(c.y, c.m, c.d));
  // Follows Select, so the setup's own event and paint stay out of the counts.
  TInputProbe probe(panel);
  const State before = Snapshot(panel);
  switch (c.setter) {
    case Setter::Month:
      panel.SetMonth(c.value);
      break;
    case Setter::Day:
      panel.SetDay(c.value);
      break;
    case Setter::Year:
      panel.SetYear(c.value);
      break;
  }
  if (!c.accepted) {
    EXPECT_EQ(probe.Beeps(), 1);
    EXPECT_EQ(probe.Events(), 0);
    EXPECT_EQ(panel.Paints, 0);
    EXPECT_EQ(Snapshot(panel), before);
    return;
  }
  EXPECT_EQ(probe.Beeps(), 0);
  // Exactly one event and one paint, also when the setter is given the value the panel already
  // has.
  EXPECT_EQ(probe.Events(), 1);
  EXPECT_EQ(panel.Paints, 1);
  EXPECT_EQ(panel.GetCalendarDate(), EncodeDate(c.newY, c.newM, c.newD));
  EXPECT_EQ(panel.GetYear(), c.newY);
  EXPECT_EQ(panel.GetMonth(), c.newM);
  EXPECT_EQ(panel.GetDay(), c.newD);
  EXPECT_EQ(panel.GetCurIndex(), c.curIndex);
  EXPECT_EQ(panel.GetDateCell(c.curIndex), Label('+', c.newD));
  // The setters rebuild even within the same month, where SetDate would keep the grid.
  EXPECT_EQ(panel.GetGridBuildCount(), before.builds + 1);
  // Unlike SetDate, the setters leave the Prev values alone.
  EXPECT_EQ(panel.GetPrevIndex(), before.prev);
  EXPECT_EQ(panel.GetPrevYear(), before.prevYear);
  EXPECT_EQ(panel.GetPrevMonth(), before.prevMonth);
}

// The cell is that of day 1 plus the day less 1: 1 February 2024 is a Thursday in cell 5, so the
// 29th is in 5 + 28 = 33.
const SetterCase setterCases[] = {
    {"Jan31ToLeapFebruary", 2024, 1, 31, Setter::Month, 2, true, 2024, 2, 29, 33},
    {"Jan31ToCommonFebruary", 2023, 1, 31, Setter::Month, 2, true, 2023, 2, 28, 31},
    {"SameMonthStillRaisesTheEvent", 2024, 3, 15, Setter::Month, 3, true, 2024, 3, 15, 20},
    {"MonthZero", 2024, 3, 15, Setter::Month, 0, false, 0, 0, 0, 0},
    {"MonthThirteen", 2024, 3, 15, Setter::Month, 13, false, 0, 0, 0, 0},
    {"MonthThatWrapsToMarchIn16Bits", 2024, 3, 15, Setter::Month, 65539, false, 0, 0, 0, 0},
    {"LeapDayToCommonYear", 2024, 2, 29, Setter::Year, 2023, true, 2023, 2, 28, 31},
    {"LeapDayToYearOne", 2024, 2, 29, Setter::Year, 1, true, 1, 2, 28, 32},
    {"ToYear9999", 2024, 12, 31, Setter::Year, 9999, true, 9999, 12, 31, 34},
    {"YearZero", 2024, 2, 29, Setter::Year, 0, false, 0, 0, 0, 0},
    {"Year10000", 2024, 2, 29, Setter::Year, 10000, false, 0, 0, 0, 0},
    {"YearThatWrapsTo2024In16Bits", 2024, 2, 29, Setter::Year, 65536 + 2024, false, 0, 0, 0, 0},
    {"Day28OfCommonFebruary", 2023, 2, 10, Setter::Day, 28, true, 2023, 2, 28, 31},
    {"SameDayStillRaisesTheEvent", 2024, 3, 15, Setter::Day, 15, true, 2024, 3, 15, 20},
    {"Day29OfCommonFebruary", 2023, 2, 10, Setter::Day, 29, false, 0, 0, 0, 0},
    {"DayZero", 2023, 2, 10, Setter::Day, 0, false, 0, 0, 0, 0},
    {"Day31OfApril", 2024, 4, 10, Setter::Day, 31, false, 0, 0, 0, 0},
    {"DayThatWrapsToOneIn16Bits", 2024, 4, 10, Setter::Day, 65537, false, 0, 0, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, Setters, testing::ValuesIn(setterCases), testutil::ParamName());

// These setters update the date and CurIndex, raise the event, and only then rebuild the grid and
// repaint. A handler that looks up the label at CurIndex therefore reads the old month: after
// SetMonth(4) cell 16 still says 11, not 15.
TEST(SetterEvent, HandlerSeesTheNewDateOnTheOldGrid) {
  struct Case {
    const char* name;
    void (*set)(TCalenPnl&);
    int year, month, day, curIndex;
  };
  const Case cases[] = {
      {"SetMonth", [](TCalenPnl& p) { p.SetMonth(4); }, 2024, 4, 15, 16},
      {"SetYear", [](TCalenPnl& p) { p.SetYear(2025); }, 2025, 3, 15, 21},
      {"SetDay", [](TCalenPnl& p) { p.SetDay(20); }, 2024, 3, 20, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TCountingPanel panel(nullptr);
    panel.HandleNeeded();
    Select(panel, EncodeDate(2024, 3, 15));
    panel.Paints = 0;
    const State before = Snapshot(panel);
    int calls = 0;
    // Installed after Select, so the setup does not reach the handler.
    panel.SetOnDateChange([&](vcl::TObject*) {
      ++calls;
      EXPECT_EQ(panel.GetCalendarDate(), EncodeDate(Word(c.year), Word(c.month), Word(c.day)));
      EXPECT_EQ(panel.GetYear(), c.year);
      EXPECT_EQ(panel.GetMonth(), c.month);
      EXPECT_EQ(panel.GetDay(), c.day);
      EXPECT_EQ(panel.GetCurIndex(), c.curIndex);
      EXPECT_EQ(panel.GetDateCells(), before.cells);  // still March 2024
      EXPECT_EQ(panel.GetGridBuildCount(), before.builds);
      EXPECT_EQ(panel.Paints, 0);
    });
    c.set(panel);
    // Also proves that the checks inside the handler ran at all.
    EXPECT_EQ(calls, 1);
    // Once the setter has returned, the grid has caught up with the date.
    EXPECT_EQ(panel.GetDateCell(c.curIndex), Label('+', c.day));
  }
}

// SetCalendarDate -----------------------------------------------------------------------------

TEST(SetCalendarDate, HandlerSeesTheNewGridBeforeTheRepaint) {
  TCountingPanel panel(nullptr);
  panel.HandleNeeded();
  Select(panel, EncodeDate(2024, 3, 15));
  panel.Paints = 0;
  const long builds = panel.GetGridBuildCount();
  const Word prevYear = panel.GetPrevYear(), prevMonth = panel.GetPrevMonth();
  const int prevIndex = panel.GetPrevIndex();
  int calls = 0;
  panel.SetOnDateChange([&](vcl::TObject*) {
    ++calls;
    EXPECT_EQ(panel.GetMonth(), 4);
    EXPECT_EQ(panel.GetDay(), 10);
    EXPECT_EQ(panel.GetDateCell(2), "+1");  // 1 April 2024 is a Monday
    EXPECT_EQ(panel.GetGridBuildCount(), builds + 1);
    EXPECT_EQ(panel.Paints, 0);
  });
  panel.SetCalendarDate(EncodeDate(2024, 4, 10));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(panel.Paints, 1);
  // Setting the date directly is not a move, so the previous cell, year and month stay as they
  // were.
  EXPECT_EQ(panel.GetPrevIndex(), prevIndex);
  EXPECT_EQ(panel.GetPrevYear(), prevYear);
  EXPECT_EQ(panel.GetPrevMonth(), prevMonth);
}

TEST(SetCalendarDate, SameValueDoesNothingAndATimeOfDayIsKept) {
  TCountingPanel panel(nullptr);
  panel.HandleNeeded();
  const TDateTime day = EncodeDate(2024, 3, 15);
  Select(panel, day);
  TInputProbe probe(panel);
  const State before = Snapshot(panel);
  panel.SetCalendarDate(day);
  EXPECT_EQ(Snapshot(panel), before);
  // None of the counts can be negative, so a sum of 0 means that each is 0.
  EXPECT_EQ(probe.Events() + panel.Paints + probe.Beeps(), 0);

  // Noon on the same day is a different value, so it counts as a full change with rebuild, event
  // and paint.
  panel.SetCalendarDate(day + 0.5);
  EXPECT_EQ(panel.GetCalendarDate(), day + 0.5);
  EXPECT_EQ(panel.GetDay(), 15);
  EXPECT_EQ(panel.GetMonth(), 3);
  EXPECT_EQ(panel.GetGridBuildCount(), before.builds + 1);
  EXPECT_EQ(probe.Events(), 1);
  EXPECT_EQ(panel.Paints, 1);
  EXPECT_EQ(probe.Beeps(), 0);
}

TEST(SetCalendarDate, ValuesOutsideTheRangeAreRefused) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  // 0.9999999999 of a day is less than a hundredth of a millisecond short of midnight, so to the
  // millisecond it is already the next day away from zero, outside the range.
  const TDateTime refused[] = {
      std::nan(""),
      inf,
      -inf,
      vcl::MaxDateDay + 1.0,
      vcl::MaxDateDay + 0.9999999999,  // rounds to 1 January 10000
      vcl::MinDateDay - 1.0,
      vcl::MinDateDay - 0.9999999999,  // rounds to the day before 1 January 0001
      1e300,
  };
  for (const TDateTime value : refused) {
    SCOPED_TRACE(testing::Message() << value);
    // A new panel for each value keeps one refusal from influencing the next.
    TCountingPanel panel(nullptr);
    panel.HandleNeeded();
    Select(panel, EncodeDate(2024, 3, 15));
    TInputProbe probe(panel);
    const State before = Snapshot(panel);
    panel.SetCalendarDate(value);
    EXPECT_EQ(probe.Beeps(), 1);
    EXPECT_EQ(probe.Events(), 0);
    EXPECT_EQ(panel.Paints, 0);
    EXPECT_EQ(Snapshot(panel), before);
  }
  // Noon on the first day is numerically below MinDateDay, and noon on the last day above
  // MaxDateDay. Comparing the raw value with the limits would refuse both, so the range has to be
  // judged by the day.
  const std::pair<TDateTime, int> accepted[] = {{vcl::MinDateDay - 0.5, 1},
                                                {vcl::MaxDateDay + 0.5, 9999}};
  for (const auto& [value, year] : accepted) {
    BeepCounter beeps;
    TCalenPnl panel(nullptr);
    panel.SetCalendarDate(value);
    EXPECT_EQ(beeps.count, 0);
    EXPECT_EQ(panel.GetYear(), year);
    // The value must come back exactly, with its time of day and not cut to the day.
    EXPECT_EQ(panel.GetCalendarDate(), value);
  }
}

}  // namespace
