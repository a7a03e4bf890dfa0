// The range of dates that can be selected: keys, presses, the month buttons and the setters
// refused beyond it with the warning beep, near 0001 and 9999 too; narrowing the range moves the
// selected date to the nearest end with OnDateChange. Beeps and events are counted.
#include <cmath>
#include <functional>
#include <limits>

#include "InputFixture.h"

namespace {

using namespace inputtest;

// A press in the centre of the shown month's day.
void Press(TCountingPanel& panel, int day) {
  // First is the cell of day 1, so day 10 is at First + 9. The day belongs to whichever month is
  // on screen.
  const TRect r = panel.GetRectFromIndex(panel.GetMonthGrid().First + day - 1);
  panel.MouseDown(mbLeft, {}, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

void Key(TCountingPanel& panel, Word key) {
  // Calls the handler directly with no modifier keys. No key release follows, so a case sees only
  // what the press of the key does.
  panel.KeyDown(key, {});
}

// One input on a panel with a limited range, and what it must leave behind: the selected date, the
// number of warning beeps and the number of OnDateChange events.
struct RangeInputCase {
  const char* name;
  // The starting date must lie within min and max; otherwise setting the range would already move
  // it and the input would start from another day.
  TYmd from, min, max;
  std::function<void(TCountingPanel&)> input;
  TYmd expected;
  // Both counts cover the input alone, not the setup before it.
  int beeps, events;
};

// Carries no state of its own: each case builds a new panel, so a range set in one cannot reach
// the next.
class RangeInput : public testing::TestWithParam<RangeInputCase> {};

// A refused input leaves the date where it was instead of stopping at the limit: Up from 16 March
// with a minimum of 10 March stays on the 16th.
TEST_P(RangeInput, StopsAtTheRange) {
  const RangeInputCase& c = GetParam();
  auto panel = MakePanel(c.from);
  panel->SetDateRange(Serial(c.min), Serial(c.max));
  panel->Refresh();
  // Made only after the range is set, so that a beep or event caused by the setup is not counted.
  TInputProbe probe(*panel);
  c.input(*panel);
  EXPECT_EQ(panel->Selected(), c.expected);
  EXPECT_EQ(probe.Beeps(), c.beeps);
  EXPECT_EQ(probe.Events(), c.events);
}

// Moving by a key press raises no OnDateChange here: Left from 11 to 10 March expects no event,
// while a mouse press on 10 March expects one.
const auto Left = [](TCountingPanel& p) { Key(p, VK_LEFT); };
const auto Right = [](TCountingPanel& p) { Key(p, VK_RIGHT); };
// A week back: from 16 March it would reach 9 March, one day before the minimum.
const auto Up = [](TCountingPanel& p) { Key(p, VK_UP); };
// A week on: from 14 April it would reach 21 April, one day past the maximum.
const auto Down = [](TCountingPanel& p) { Key(p, VK_DOWN); };
// A month back on the same day: 9 April would become 9 March, one day too early.
const auto PageUp = [](TCountingPanel& p) { Key(p, VK_PRIOR); };
// A month on: 20 March reaches 20 April, the maximum itself, and is allowed, while 21 March is
// refused. Both limits belong to the range.
const auto PageDown = [](TCountingPanel& p) { Key(p, VK_NEXT); };
const auto End = [](TCountingPanel& p) { Key(p, VK_END); };
const auto Home = [](TCountingPanel& p) { Key(p, VK_HOME); };
// Calls the button's action without a click, with no sender. From 10 April it lands on the
// minimum, 10 March; from 9 April it is refused with a beep.
const auto PrevButton = [](TCountingPanel& p) { p.DecMonth(nullptr); };
// Near the end of the calendar, 30 November 9999 moves to 30 December, which is the maximum of
// that case and so is still allowed.
const auto NextButton = [](TCountingPanel& p) { p.IncMonth(nullptr); };
// Returns an input for the given day. The day is captured by value because the input runs long
// after this call has returned.
const auto PressOn = [](int day) { return [day](TCountingPanel& p) { Press(p, day); }; };
// Makes an input that sets a whole date; beyond the range the setter refuses it with one beep
// instead of moving to the nearest end, unlike a change of the range.
const auto SetDate = [](TYmd d) {
  return [d](TCountingPanel& p) { p.SetCalendarDate(Serial(d)); };
};

// The month buttons raise OnDateChange even where the move is refused, as at 0001 and 9999.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RangeInput,
    testing::Values(
        RangeInputCase{"LeftOntoTheMinimum",
                       {2026, 3, 11},
                       {2026, 3, 10},
                       {2026, 4, 20},
                       Left,
                       {2026, 3, 10},
                       0,
                       0},
        RangeInputCase{"LeftAtTheMinimum",
                       {2026, 3, 10},
                       {2026, 3, 10},
                       {2026, 4, 20},
                       Left,
                       {2026, 3, 10},
                       1,
                       0},
        RangeInputCase{"UpBeyondTheMinimum",
                       {2026, 3, 16},
                       {2026, 3, 10},
                       {2026, 4, 20},
                       Up,
                       {2026, 3, 16},
                       1,
                       0},
        RangeInputCase{"PageUpBeyondTheMinimum",
                       {2026, 4, 9},
                       {2026, 3, 10},
                       {2026, 4, 20},
                       PageUp,
                       {2026, 4, 9},
                       1,
                       0},
        RangeInputCase{"EndBeyondTheMinimum",
                       {2026, 4, 9},
                       {2026, 3, 10},
                       {2026, 4, 20},
                       End,
                       {2026, 4, 9},
                       1,
                       0},
        RangeInputCase{"RightAtTheMaximum",
                       {2026, 4, 20},
                       {2026, 3, 10},
                       {2026, 4, 20},
                       Right,
                       {2026, 4, 20},
                       1,
                       0},
        RangeInputCase{"DownBeyondTheMaximum",
                       {2026, 4, 14},
                       {2026, 3, 10},
                       {2026, 4, 20},
                       Down,
                       {2026, 4, 14},
                       1,
                       0},
        RangeInputCase{"PageDownBeyondTheMaximum",
                       {2026, 3, 21},
                       {2026, 3, 10},
                       {2026, 4, 20},
                       PageDown,
                       {2026, 3, 21},
                       1,
                       0},
        RangeInputCase{"PageDownInside",
                       {2026, 3, 20},
                       {2026, 3, 10},
                       {2026, 4, 20},
                       PageDown,
                       {2026, 4, 20},
                       0,
                       0},
        RangeInputCase{"HomeBeyondTheMaximum",
                       {2026, 3, 21},
                       {2026, 3, 10},
                       {2026, 4, 20},
                       Home,
                       {2026, 3, 21},
                       1,
                       0},
        RangeInputCase{"PrevButtonBeyondTheMinimum",
                       {2026, 4, 9},
                       {2026, 3, 10},
                       {2026, 4, 20},
                       PrevButton,
                       {2026, 4, 9},
                       1,
                       1},
        RangeInputCase{"PrevButtonInside",
                       {2026, 4, 10},
                       {2026, 3, 10},
                       {2026, 4, 20},
                       PrevButton,
                       {2026, 3, 10},
                       0,
                       1},
        RangeInputCase{"NextButtonBeyondTheMaximum",
                       {2026, 3, 21},
                       {2026, 3, 10},
                       {2026, 4, 20},
                       NextButton,
                       {2026, 3, 21},
                       1,
                       1},
        RangeInputCase{"PressBeforeTheMinimum",
                       {2026, 3, 15},
                       {2026, 3, 10},
                       {2026, 4, 20},
                       PressOn(9),
                       {2026, 3, 15},
                       1,
                       0},
        RangeInputCase{"PressOnTheMinimum",
                       {2026, 3, 15},
                       {2026, 3, 10},
                       {2026, 4, 20},
                       PressOn(10),
                       {2026, 3, 10},
                       0,
                       1},
        RangeInputCase{"PressAfterTheMaximum",
                       {2026, 4, 15},
                       {2026, 3, 10},
                       {2026, 4, 20},
                       PressOn(21),
                       {2026, 4, 15},
                       1,
                       0},
        RangeInputCase{"SetDateBeyondTheMaximum",
                       {2026, 4, 15},
                       {2026, 3, 10},
                       {2026, 4, 20},
                       SetDate({2026, 4, 21}),
                       {2026, 4, 15},
                       1,
                       0},
        RangeInputCase{"SetDayBeforeTheMinimum",
                       {2026, 3, 15},
                       {2026, 3, 10},
                       {2026, 4, 20},
                       [](TCountingPanel& p) { p.SetDay(9); },
                       {2026, 3, 15},
                       1,
                       0},
        RangeInputCase{"SetMonthBeyondTheMaximum",
                       {2026, 4, 15},
                       {2026, 3, 10},
                       {2026, 4, 20},
                       [](TCountingPanel& p) { p.SetMonth(5); },
                       {2026, 4, 15},
                       1,
                       0},
        RangeInputCase{"SetYearBeyondTheMaximum",
                       {2026, 4, 15},
                       {2026, 3, 10},
                       {2026, 4, 20},
                       [](TCountingPanel& p) { p.SetYear(2027); },
                       {2026, 4, 15},
                       1,
                       0},
        RangeInputCase{"NearTheStartLeft", {1, 1, 3}, {1, 1, 3}, {1, 2, 28}, Left, {1, 1, 3}, 1, 0},
        RangeInputCase{
            "NearTheStartPress", {1, 1, 5}, {1, 1, 3}, {1, 2, 28}, PressOn(2), {1, 1, 5}, 1, 0},
        RangeInputCase{"NearTheEndRight",
                       {9999, 12, 30},
                       {9999, 11, 1},
                       {9999, 12, 30},
                       Right,
                       {9999, 12, 30},
                       1,
                       0},
        RangeInputCase{"NearTheEndNextButton",
                       {9999, 11, 30},
                       {9999, 11, 1},
                       {9999, 12, 30},
                       NextButton,
                       {9999, 12, 30},
                       0,
                       1}),
    [](const auto& info) { return std::string(info.param.name); });

// One change of the range on a panel that starts with the full one, with the date, the limits and
// the counts expected afterwards.
struct NarrowCase {
  const char* name;
  TYmd from;
  std::function<void(TCountingPanel&)> narrow;
  // The limits are those read back from the panel, so a refused change must show the old ones.
  TYmd expected, min, max;
  // Beeps count refused calls, so a case that makes two bad calls expects 2. An event is expected
  // only when the selected date has to move.
  int beeps, events;
};

class Narrowing : public testing::TestWithParam<NarrowCase> {};

// Unlike an input beyond the range, a valid new range always wins over the date: the date is moved
// to the nearer limit without a beep.
TEST_P(Narrowing, MovesTheDateToTheNearestEnd) {
  const NarrowCase& c = GetParam();
  auto panel = MakePanel(c.from);
  // Made before the range changes, since here the beep and the event of that change are the result
  // under test.
  TInputProbe probe(*panel);
  c.narrow(*panel);
  EXPECT_EQ(panel->Selected(), c.expected);
  EXPECT_EQ(panel->GetMinDate(), Serial(c.min));
  EXPECT_EQ(panel->GetMaxDate(), Serial(c.max));
  EXPECT_EQ(probe.Beeps(), c.beeps);
  EXPECT_EQ(probe.Events(), c.events);
  // With no event there is no recorded date, and back() on an empty list is not allowed.
  if (c.events > 0) {
    EXPECT_EQ(probe.EventDates.back(), c.expected) << "the event sees the new date";
    // The highlighted cell must match the moved date, also when the move has brought another month
    // on screen.
    EXPECT_EQ(panel->GetCurIndex(), panel->GetIndexFromDate());
  }
}

// The limits of a panel whose range has not been narrowed, and so the expected ones wherever an
// end is left alone or a change is refused.
const TYmd First{1, 1, 1}, Last{9999, 12, 31};
// Narrows only the lower end; a minimum equal to the date would leave the date alone.
const auto Min = [](TYmd d) { return [d](TCountingPanel& p) { p.SetMinDate(Serial(d)); }; };
// Narrows only the upper end, so the minimum must still read First afterwards.
const auto Max = [](TYmd d) { return [d](TCountingPanel& p) { p.SetMaxDate(Serial(d)); }; };
// Sets both ends in one call. A range whose start is after its end is refused as a whole with one
// beep, whereas SetMinDate alone moves a maximum that is in its way.
const auto Range = [](TYmd a, TYmd b) {
  return [a, b](TCountingPanel& p) { p.SetDateRange(Serial(a), Serial(b)); };
};
// Every ordered comparison with NaN is false, so a check that only asks whether a value is below
// or above the limits would let it through.
const TDateTime NaN = std::numeric_limits<TDateTime>::quiet_NaN();

// The cases cover a date before, after and inside the new range, both ends of the calendar, a time
// of day, and values that must be refused.
INSTANTIATE_TEST_SUITE_P(
    Setters, Narrowing,
    testing::Values(
        NarrowCase{"MinimumAfterTheDate",
                   {2026, 3, 15},
                   Min({2026, 5, 2}),
                   {2026, 5, 2},
                   {2026, 5, 2},
                   Last,
                   0,
                   1},
        NarrowCase{"MaximumBeforeTheDate",
                   {2026, 3, 15},
                   Max({2025, 12, 31}),
                   {2025, 12, 31},
                   First,
                   {2025, 12, 31},
                   0,
                   1},
        NarrowCase{"RangeAroundTheDate",
                   {2026, 3, 15},
                   Range({2026, 3, 15}, {2026, 3, 15}),
                   {2026, 3, 15},
                   {2026, 3, 15},
                   {2026, 3, 15},
                   0,
                   0},
        NarrowCase{"MinimumPastTheMaximumMovesIt",
                   {2026, 3, 15},
                   [](TCountingPanel& p) {
                     // The order matters. A maximum of 1 June leaves 15 March alone and raises no
                     // event. The minimum of 1 July then lies past it, so the maximum moves to 1
                     // July too, and the date follows with the single event.
                     p.SetMaxDate(Serial({2026, 6, 1}));
                     p.SetMinDate(Serial({2026, 7, 1}));
                   },
                   {2026, 7, 1},
                   {2026, 7, 1},
                   {2026, 7, 1},
                   0,
                   1},
        NarrowCase{"NearTheStart", {1, 1, 1}, Min({1, 1, 2}), {1, 1, 2}, {1, 1, 2}, Last, 0, 1},
        NarrowCase{"NearTheEnd",
                   {9999, 12, 31},
                   Max({9999, 12, 30}),
                   {9999, 12, 30},
                   First,
                   {9999, 12, 30},
                   0,
                   1},
        NarrowCase{"TimeOfDayIsDropped",
                   {2026, 3, 15},
                   [](TCountingPanel& p) {
                     // The added 0.75 is 18:00. Both the limit read back and the date moved to it
                     // must be the whole day, 20 March.
                     p.SetMinDate(Serial({2026, 3, 20}) + 0.75);
                   },
                   {2026, 3, 20},
                   {2026, 3, 20},
                   Last,
                   0,
                   1},
        NarrowCase{"EmptyRangeRefused",
                   {2026, 3, 15},
                   Range({2026, 4, 1}, {2026, 3, 1}),
                   {2026, 3, 15},
                   First,
                   Last,
                   1,
                   0},
        NarrowCase{"NotFiniteRefused",
                   {2026, 3, 15},
                   [](TCountingPanel& p) {
                     // Each call is refused by itself, which gives the two beeps, and neither
                     // limit changes.
                     p.SetMinDate(NaN);
                     p.SetMaxDate(std::numeric_limits<TDateTime>::infinity());
                   },
                   {2026, 3, 15},
                   First,
                   Last,
                   2,
                   0},
        NarrowCase{"BeyondTheYearsRefused",
                   {2026, 3, 15},
                   [](TCountingPanel& p) {
                     // One day outside the calendar at either end, 1 January 0001 and 31 December
                     // 9999, is already too far.
                     p.SetMinDate(Serial(First) - 1);
                     p.SetMaxDate(Serial(Last) + 1);
                   },
                   {2026, 3, 15},
                   First,
                   Last,
                   2,
                   0}),
    [](const auto& info) { return std::string(info.param.name); });

// The panel takes the time from a replaceable clock, so the test can pass midnight without
// waiting. UpdateToday has to be called for the mark to move, and it repaints only when a shown
// mark changes its day.
TEST(TodayMark, FollowsTheClockAcrossMidnight) {
  auto panel = MakePanel({2026, 3, 15});
  // 0.99999 of a day is less than a second before midnight, so a day that was rounded instead of
  // cut would already be the 11th.
  TDateTime now = Serial({2026, 3, 10}) + 0.99999;
  // The clock refers to the variable, so assigning a new time below is enough to move it.
  panel->SetClock([&now] { return now; });
  panel->SetShowToday(true);
  // Day 1 is in cell First, so the 10th is nine cells further.
  const int tenth = panel->GetMonthGrid().First + 9;
  EXPECT_TRUE(panel->IsCellToday(tenth));
  // Showing the mark may have repainted the panel, so the count starts again here.
  panel->Paints = 0;
  panel->UpdateToday();
  EXPECT_EQ(panel->Paints, 0) << "the same day: nothing to repaint";
  now = Serial({2026, 3, 11}) + 0.00001;
  panel->UpdateToday();
  // The count is still 0 from the call before, so exactly one repaint belongs to the change of
  // day.
  EXPECT_EQ(panel->Paints, 1);
  // The mark must leave the old cell as well as appear in the next one.
  EXPECT_FALSE(panel->IsCellToday(tenth));
  EXPECT_TRUE(panel->IsCellToday(tenth + 1));
  panel->SetShowToday(false);
  // A whole day is added, so it is now the 12th and the day has really changed; only the hidden
  // mark keeps the panel from repainting.
  now += 1;
  panel->Paints = 0;
  panel->UpdateToday();
  EXPECT_EQ(panel->Paints, 0) << "no mark shown, no repaint";
  // This is the cell of the 12th, the current day, and with the mark switched off even that one
  // does not count as today.
  EXPECT_FALSE(panel->IsCellToday(tenth + 2));
}

}  // namespace
