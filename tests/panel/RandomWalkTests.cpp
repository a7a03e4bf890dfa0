// One long random sequence of keys, presses, double clicks, month-button clicks, program
// setters and option changes on four panels, from dates all over the range and near both of its
// ends. Each step is checked against a model of the calendar built on <chrono>, and after each
// step the panel's date state must be consistent: Year, Month and Day name the day CalendarDate
// falls on, inside the range; CurIndex is the cell of Day; DateCells shows Month of Year.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <random>

#include "InputFixture.h"
#include "tests/common/ChronoOracle.h"

namespace {

using namespace inputtest;
namespace chr = std::chrono;
using oracle::FirstCell;
using oracle::MonthLength;

// Chrono years reach well past 1 to 9999, so the days just outside the range convert here too.
chr::sys_days DaysOf(const TYmd& d) {
  return chr::year_month_day{chr::year{d.Year}, chr::month{static_cast<unsigned>(d.Month)},
                             chr::day{static_cast<unsigned>(d.Day)}};
}

// Inverse of DaysOf. Chrono's month and day convert only to unsigned, and the second cast to int
// avoids a narrowing error in the braces.
TYmd YmdOf(chr::sys_days days) {
  const chr::year_month_day ymd{days};
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

// Looking at the year is enough, because the range starts on 1 January 0001 and ends on 31
// December 9999.
bool InRange(const TYmd& d) {
  return d.Year >= 1 && d.Year <= 9999;
}

const chr::sys_days kFirst = DaysOf({1, 1, 1}), kLast = DaysOf({9999, 12, 31});

// The date a month step reaches: the same day, or as far before the month's end.
TYmd MonthStep(const TYmd& d, int direction) {
  // January back becomes December of the year before, December forward January of the next.
  // Callers rule out the first and last month of the range beforehand, since nothing here stops at
  // year 0 or 10000.
  int y = d.Year, m = d.Month + direction;
  if (m == 0) m = 12, --y;
  if (m == 13) m = 1, ++y;
  const int n = MonthLength(y, m);
  // When the day does not exist in the target month, its distance from the month's end is kept: 30
  // January 2024 is one day before the end, so it becomes 29 - (31 - 30) = 28 February, while 31
  // January becomes 29 February.
  return {y, m, n >= d.Day ? d.Day : n - (MonthLength(d.Year, d.Month) - d.Day)};
}

// The date a year step reaches: the same day, 29 February going to 1 March.
TYmd YearStep(const TYmd& d, int direction) {
  // The years next to a leap year are never leap years, so 29 February cannot survive a step of
  // one year.
  if (d.Month == 2 && d.Day == 29) return {d.Year + direction, 3, 1};
  return {d.Year + direction, d.Month, d.Day};
}

// What one step should do.
struct TExpect {
  TYmd Date;
  int Beeps = 0;
  int Events = 0;
  int Paints = -1;  // -1: not checked
  int DoubleClicks = 0;
};

// A refusal leaves the date alone, beeps once, and neither raises the event nor paints. A refused
// month button differs: it still raises the event, so MonthButton spells out its own expectation.
TExpect Refused(const TYmd& d) {
  return {d, 1, 0, 0};
}

class TWalk {
 public:
  TWalk() {
    const TPanelOptions options[] = {
        {false, false, false}, {false, true, true}, {true, false, true}, {true, true, false}};
    for (const TPanelOptions& o : options) {
      FPanels.push_back(MakePanel({2024, 3, 20}, o));
      // The handler captures this, so the walk must stay where it was built. All four panels share
      // one counter, which works because each step drives a single panel and clears the counter
      // first.
      FPanels.back()->OnDblClick = [this](TObject*) { ++FDoubleClicks; };
    }
  }

  void Step(int step) {
    TCountingPanel& panel = *FPanels[Pick(0, static_cast<int>(FPanels.size()) - 1)];
    // Built before Act, so that its counts cover the calls Act makes.
    TInputProbe probe(panel);
    FDoubleClicks = 0;
    // The model carries no date of its own from step to step; each expectation starts from what
    // the panel has selected now.
    const TYmd before = panel.Selected();
    std::string what;
    const TExpect expect = Act(panel, before, what);
    // Act fills in the description, so the trace can only be set up after it.
    SCOPED_TRACE("step " + std::to_string(step) + ": " + what + " from " + Text(before));
    ASSERT_EQ(panel.Selected(), expect.Date);
    ASSERT_EQ(probe.Beeps(), expect.Beeps);
    ASSERT_EQ(probe.Events(), expect.Events);
    if (expect.Paints >= 0) {
      ASSERT_EQ(panel.Paints, expect.Paints);
    }
    ASSERT_EQ(FDoubleClicks, expect.DoubleClicks);
    // A failed ASSERT in CheckState returns from CheckState alone, so the step is still counted;
    // the HasFatalFailure test in the loop is what ends the walk then.
    CheckState(panel);
    ++FDone;
  }

  int Done() const { return FDone; }

 private:
  // Both bounds are included. Every choice draws from the one generator, so adding or reordering a
  // draw changes all the steps that follow.
  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(FRandom); }

  static std::string Text(const TYmd& d) {
    return std::to_string(d.Year) + "-" + std::to_string(d.Month) + "-" + std::to_string(d.Day);
  }

  // A day anywhere in the range, or near one of its ends.
  chr::sys_days SomeDay() {
    // A third of the days each from the whole range, its first 401 days and its last 401. That is
    // more than a year at either end, so refusals of month and year steps come up often enough.
    switch (Pick(0, 2)) {
      case 0:
        return kFirst + chr::days{Pick(0, static_cast<int>((kLast - kFirst).count()))};
      case 1:
        return kFirst + chr::days{Pick(0, 400)};
      default:
        return kLast - chr::days{Pick(0, 400)};
    }
  }

  TExpect Act(TCountingPanel& panel, const TYmd& d, std::string& what) {
    // The bounds are cumulative percentages: 50 keys, 18 presses, 3 double clicks, 9 month
    // buttons, 18 setters and 2 options.
    const int kind = Pick(0, 99);
    if (kind < 50) return Key(panel, d, what);
    if (kind < 68) return Press(panel, d, what);
    if (kind < 71) return DoubleClick(panel, d, what);
    if (kind < 80) return MonthButton(panel, d, what);
    if (kind < 98) return Setter(panel, d, what);
    return Option(panel, d, what);
  }

  TExpect Key(TCountingPanel& panel, const TYmd& d, std::string& what) {
    // Codes the panel must ignore. 32 and 41 sit directly beside the handled span, which runs from
    // VK_PRIOR (33) to VK_DOWN (40).
    static constexpr Word kOther[] = {0, 13, 32, 41, 65, 0xFFFF};
    Word key = Pick(0, 19) == 0 ? kOther[Pick(0, 5)] : static_cast<Word>(Pick(VK_PRIOR, VK_DOWN));
    what = "key " + std::to_string(key);
    // The expectation below never looks at the shift state: Shift and Ctrl must make no
    // difference.
    const TShiftState shift = Pick(0, 1) ? TShiftState{ssShift, ssCtrl} : TShiftState{};
    TExpect e;
    switch (key) {
      case VK_PRIOR:
        e = d.Year == 1 && d.Month == 1 ? Refused(d) : TExpect{MonthStep(d, -1), 0, 0, 1};
        break;
      case VK_NEXT:
        e = d.Year == 9999 && d.Month == 12 ? Refused(d) : TExpect{MonthStep(d, 1), 0, 0, 1};
        break;
      // End goes a year back and Home a year forward.
      case VK_END:
        e = d.Year == 1 ? Refused(d) : TExpect{YearStep(d, -1), 0, 0, 1};
        break;
      case VK_HOME:
        e = d.Year == 9999 ? Refused(d) : TExpect{YearStep(d, 1), 0, 0, 1};
        break;
      case VK_LEFT:
      case VK_UP:
      case VK_RIGHT:
      case VK_DOWN: {
        const int delta = key == VK_LEFT ? -1 : key == VK_UP ? -7 : key == VK_RIGHT ? 1 : 7;
        // Counting in days crosses month and year ends by itself: 31 March plus 1 is 1 April. Such
        // a move into another month must paint once, a move inside the month not at all.
        const chr::sys_days to = DaysOf(d) + chr::days{delta};
        if (to < kFirst || to > kLast) {
          e = Refused(d);
        } else {
          const TYmd date = YmdOf(to);
          e = {date, 0, 0, date.Month == d.Month && date.Year == d.Year ? 0 : 1};
        }
        break;
      }
      default:
        e = {d, 0, 0, 0};
    }
    panel.KeyDown(key, shift);
    return e;
  }

  // A press anywhere on or near the panel; it selects only a day of the shown month.
  TExpect PressAt(TCountingPanel& panel, const TYmd& d, int x, int y, TExpect e) {
    const TRect grid = panel.GetGridRect();
    // The comparisons are strict, so a press on the outermost line of the grid selects nothing.
    const bool inside = grid.Left < x && x < grid.Right && grid.Top < y && y < grid.Bottom;
    if (inside) {
      const int row = (y - grid.Top) / panel.GetRowHeight();
      const int column = (x - grid.Left - 1) / panel.GetColWidth();
      // Cells count from 1, and FirstCell is the cell of day 1. In March 2024 with weeks from
      // Sunday that is 6, so row 2, column 5 is cell 20 and day 20 - 6 + 1 = 15. Cells of the
      // neighbouring months give a day below 1 or past the month's end.
      const int day = row * 7 + column + 1 - FirstCell(d.Year, d.Month, panel.GetGermanDate()) + 1;
      if (day >= 1 && day <= MonthLength(d.Year, d.Month)) {
        e.Date = {d.Year, d.Month, day};
        // Added rather than set, because a double click passes its expectation through here twice.
        // Pressing the day already selected raises the event as well.
        ++e.Events;
        e.Paints = 0;
      }
    }
    const TMouseButton buttons[] = {mbLeft, mbRight, mbMiddle};
    panel.MouseDown(buttons[Pick(0, 2)], {}, x, y);
    return e;
  }

  TExpect Press(TCountingPanel& panel, const TYmd& d, std::string& what) {
    const int x = Pick(-5, panel.GetWidth() + 5), y = Pick(-5, panel.GetHeight() + 5);
    what = "press at " + std::to_string(x) + ", " + std::to_string(y);
    return PressAt(panel, d, x, y, {d, 0, 0, 0});
  }

  // First press, double click, second press, as the platform delivers them.
  TExpect DoubleClick(TCountingPanel& panel, const TYmd& d, std::string& what) {
    const int x = Pick(0, panel.GetWidth()), y = Pick(0, panel.GetHeight());
    what = "double click at " + std::to_string(x) + ", " + std::to_string(y);
    TExpect e = PressAt(panel, d, x, y, {d, 0, 0, 0});
    const TRect grid = panel.GetGridRect();
    // Edges count here, unlike in PressAt: a double click on the grid's outer line is reported
    // although its presses select no day.
    e.DoubleClicks = grid.Left <= x && x <= grid.Right && grid.Top <= y && y <= grid.Bottom;
    panel.DblClick();
    // The second press starts from the date the first one selected and adds its own event, so a
    // double click on a day of the month expects two.
    return PressAt(panel, e.Date, x, y, e);
  }

  TExpect MonthButton(TCountingPanel& panel, const TYmd& d, std::string& what) {
    const bool next = Pick(0, 1);
    what = next ? "next month button" : "previous month button";
    const bool refused = next ? d.Year == 9999 && d.Month == 12 : d.Year == 1 && d.Month == 1;
    (next ? panel.GetNextMonthButton() : panel.GetPrevMonthButton())->Click();
    return refused ? TExpect{d, 1, 1, 0} : TExpect{MonthStep(d, next ? 1 : -1), 0, 1, 1};
  }

  TExpect Setter(TCountingPanel& panel, const TYmd& d, std::string& what) {
    switch (Pick(0, 3)) {
      case 0: {
        // Whole days, days with a time, and now and then a value outside the range.
        const int choice = Pick(0, 9);
        const chr::sys_days day =
            choice == 0 ? (Pick(0, 1) ? kFirst - chr::days{1} : kLast + chr::days{1}) : SomeDay();
        const double time = choice == 1 ? Pick(1, 23) / 24.0 : 0.0;
        const TYmd date = YmdOf(day);
        // The literals are the serials one day before 1 January 0001 and one day after 31 December
        // 9999.
        TDateTime value = InRange(date) ? Serial(date) : (day < kFirst ? -693594.0 : 2958466.0);
        // Below zero the time of day is counted away from zero: noon on day -1 is -1.5, not -0.5.
        value += value < 0 ? -time : time;
        what = "SetCalendarDate " + Text(date);
        // Compared before the call, which changes the panel's value. Only an identical value is a
        // no-op; the same day with another time still raises the event and paints.
        const bool same = value == panel.GetCalendarDate();
        panel.SetCalendarDate(value);
        if (same) return {d, 0, 0, 0};
        return InRange(date) ? TExpect{date, 0, 1, 1} : Refused(d);
      }
      case 1: {
        const int day = Pick(-1, 33);
        what = "SetDay " + std::to_string(day);
        panel.SetDay(day);
        if (day < 1 || day > MonthLength(d.Year, d.Month)) return Refused(d);
        return {{d.Year, d.Month, day}, 0, 1, 1};
      }
      case 2: {
        const int month = Pick(-1, 14);
        what = "SetMonth " + std::to_string(month);
        panel.SetMonth(month);
        if (month < 1 || month > 12) return Refused(d);
        // The setter clamps to the month's end, where the month step keeps the distance from it:
        // 30 January 2024 goes to 29 February here and to 28 February by key.
        return {{d.Year, month, std::min(d.Day, MonthLength(d.Year, month))}, 0, 1, 1};
      }
      default: {
        const int pick = Pick(0, 9);
        const int year = pick == 0 ? Pick(-2, 0) : pick == 1 ? Pick(10000, 10002) : Pick(1, 9999);
        what = "SetYear " + std::to_string(year);
        panel.SetYear(year);
        if (year < 1 || year > 9999) return Refused(d);
        // Setting the year takes 29 February to 28 February, while the year step by key goes to 1
        // March.
        return {{year, d.Month, std::min(d.Day, MonthLength(year, d.Month))}, 0, 1, 1};
      }
    }
  }

  TExpect Option(TCountingPanel& panel, const TYmd& d, std::string& what) {
    switch (Pick(0, 2)) {
      case 0:
        what = "GermanDate";
        // The options are toggled, so each call is a real change and must paint once, without an
        // event.
        panel.SetGermanDate(!panel.GetGermanDate());
        break;
      case 1:
        what = "ShowWeeks";
        panel.SetShowWeeks(!panel.GetShowWeeks());
        break;
      default:
        what = "ShowDate";
        panel.SetShowDate(!panel.GetShowDate());
    }
    return {d, 0, 0, 1};
  }

  static void CheckState(const TCountingPanel& panel) {
    Word y = 0, m = 0, d = 0;
    // Decoded afresh from the stored value, so that Year, Month and Day are checked against it and
    // not against themselves.
    DecodeDate(panel.GetCalendarDate(), y, m, d);
    ASSERT_EQ(panel.Selected(), (TYmd{y, m, d}));
    // Whole days are compared because a time of day takes valid values past both limits, such as
    // noon on the last day.
    const std::int64_t day = DateTimeDay(panel.GetCalendarDate());
    ASSERT_GE(day, MinDateDay);
    ASSERT_LE(day, MaxDateDay);
    ASSERT_TRUE(InRange(panel.Selected()));
    const int first = FirstCell(y, m, panel.GetGermanDate());
    ASSERT_EQ(panel.GetCurIndex(), first + d - 1);
    ASSERT_EQ(panel.GetDateCells(),
              oracle::GridLabels(y, m, panel.GetGermanDate(), panel.GetShowWeeks()));
  }

  // A fixed seed makes a failing step number repeatable with the same standard library; the
  // distribution's results may differ between libraries.
  std::mt19937 FRandom{20240320};
  std::vector<std::unique_ptr<TCountingPanel>> FPanels;
  int FDoubleClicks = 0;
  int FDone = 0;
};

TEST(RandomWalk, EveryStepAsModelledAndTheDateStateConsistent) {
  TWalk walk;
  for (int step = 0; step < 100000; ++step) {
    walk.Step(step);
    if (testing::Test::HasFatalFailure()) break;
  }
  EXPECT_EQ(walk.Done(), 100000);
}

}  // namespace
