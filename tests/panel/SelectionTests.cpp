// Sequences of keys, presses, Shift presses, drags and wheel turns in each selection mode on the
// 250 x 177 panel with the month header and the week column, with the range, the page, the
// current date, the events and the beeps each leaves.
#include <gtest/gtest.h>

#include <vector>

#include "InputFixture.h"
#include "tests/common/ParamName.h"

namespace {

using namespace inputtest;

// One scripted action for the panel. The kinds share this struct, and a field that a kind has no
// use for keeps its default. The functions below fill it by position, so the field order matters
// to them.
struct TStep {
  // The enumerators are scoped to TStep, which lets the functions below carry the same names.
  enum TKind { Key, Press, DoublePress, Drag, Release, Wheel, NextButton } Kind;
  Word Code = 0;  // Key: the virtual key; Wheel: unused
  TShiftState Shift;
  TYmd Date{};    // Press, DoublePress, Drag: the day under the mouse
  int Delta = 0;  // Wheel
};

TStep Key(Word code, TShiftState shift = {}) {
  return {TStep::Key, code, shift};
}
TStep ShiftKey(Word code) {
  return Key(code, {ssShift});
}
TStep Press(TYmd date, TShiftState shift = {}) {
  return {TStep::Press, 0, shift, date};
}
TStep ShiftPress(TYmd date) {
  return Press(date, {ssShift});
}
TStep DoublePress(TYmd date) {
  return {TStep::DoublePress, 0, {}, date};
}
// The move reports the left button as held. The case that drags after a release sends this same
// state and still expects no drag, so the panel has to go by its own record of the press, not by
// the shift state.
TStep Drag(TYmd date) {
  return {TStep::Drag, 0, {ssLeft}, date};
}
TStep Release() {
  return {TStep::Release, 0, {}};
}
// The delta is in Windows wheel units, 120 to a notch. A negative delta turns towards later months
// and a positive one towards earlier months.
TStep Wheel(int delta, TShiftState shift = {}) {
  return {TStep::Wheel, 0, shift, {}, delta};
}
TStep NextButton() {
  return {TStep::NextButton, 0, {}};
}

// The panel settings of a case. The presets below fill them by position, so a new field belongs at
// the end.
struct TSetup {
  TSelectionMode Mode = TSelectionMode::smRange;
  bool Neighbours = false;
  // The length counts both end days. 0 sets no limit: under Range, a selection from 5 to 20 March
  // is accepted.
  int MaxLength = 0;
  TYmd Unavailable{};  // a day decorated as unavailable, when Year > 0
  // The default is the last day the calendar can hold, so setting it on the panel in each case
  // restricts nothing.
  TYmd MaxDate{9999, 12, 31};
};

// One scenario: the panel is set up on From, the steps run in order, and the remaining fields are
// what must hold after the last step.
struct TSequenceCase {
  const char* Name;
  TSetup Setup;
  TYmd From;
  std::vector<TStep> Steps;
  TYmd Start, End;  // the selection; Year 0 for none
  TYmd Current;     // the current date, whose month is on screen
  // Totals over the whole sequence. Key moves count no date change here, while presses do, and so
  // does a month button even when only the page moves.
  int DateChanges, Clicks, Activations, Beeps;
};

const TSetup Single{TSelectionMode::smSingle};
const TSetup SingleNeighbours{TSelectionMode::smSingle, true};
const TSetup Range{};
const TSetup RangeNeighbours{TSelectionMode::smRange, true};
// With 5 March as the anchor, the last day in reach is 8 March: 5, 6, 7 and 8 make four.
const TSetup RangeOf4{TSelectionMode::smRange, false, 4};
// A key step from 11 to 12 March is refused with a beep, while a drag from 8 towards 20 March ends
// on 11 without one.
const TSetup RangeBlocked12{TSelectionMode::smRange, false, 0, {2024, 3, 12}};
// The empty fourth value leaves no day blocked, so only the maximum date can stop the range.
const TSetup RangeTo12{TSelectionMode::smRange, false, 0, {}, {2024, 3, 12}};
// Neighbour days are switched on here, so when a press on 2 October counts no click in September,
// it is the mode that rules it out and not the switch.
const TSetup None{TSelectionMode::smNone, true};
// Year 0 is also what YmdOf returns for an empty optional, so "no selection" compares like a date.
const TYmd NoDay{};

// Each row ends with start, end, current date, then date changes, clicks, activations and beeps.
// In range mode the current date may leave the range: after 10 to 12 March and a wheel notch, the
// range stays and the current date is 12 April. In the mode without selection, End goes a year
// back and Home a year on, so End, Home, Home from February 2024 passes 2023 and 2024 and ends in
// 2025. Right, Down, Left, Up, Up is two months on and three back, hence February from March.
const TSequenceCase kSequences[] = {
    // The single selected date: Shift changes nothing, the page carries the date.
    {"single Shift+Right moves as Right",
     Single,
     {2024, 3, 10},
     {ShiftKey(VK_RIGHT)},
     {2024, 3, 11},
     {2024, 3, 11},
     {2024, 3, 11},
     0,
     0,
     0,
     0},
    {"single wheel down a notch: the next month, the date along",
     Single,
     {2024, 1, 31},
     {Wheel(-120)},
     {2024, 2, 29},
     {2024, 2, 29},
     {2024, 2, 29},
     1,
     0,
     0,
     0},
    {"single wheel up a notch with Ctrl: a year back",
     Single,
     {2024, 2, 29},
     {Wheel(120, {ssCtrl})},
     {2023, 2, 28},
     {2023, 2, 28},
     {2023, 2, 28},
     1,
     0,
     0,
     0},
    {"single high-resolution wheel adds its steps to notches",
     Single,
     {2024, 3, 10},
     {Wheel(-40), Wheel(-40), Wheel(-40), Wheel(-40), Wheel(-40)},
     {2024, 4, 10},
     {2024, 4, 10},
     {2024, 4, 10},
     1,
     0,
     0,
     0},
    {"single wheel turned back starts afresh",
     Single,
     {2024, 3, 10},
     {Wheel(-100), Wheel(100), Wheel(-100)},
     {2024, 3, 10},
     {2024, 3, 10},
     {2024, 3, 10},
     0,
     0,
     0,
     0},
    {"single wheel beyond 9999 is refused",
     Single,
     {9999, 12, 5},
     {Wheel(-120)},
     {9999, 12, 5},
     {9999, 12, 5},
     {9999, 12, 5},
     0,
     0,
     0,
     1},
    {"single press on a neighbour day goes to its month",
     SingleNeighbours,
     {2024, 9, 15},
     {Press({2024, 10, 2})},
     {2024, 10, 2},
     {2024, 10, 2},
     {2024, 10, 2},
     1,
     1,
     0,
     0},
    {"single neighbour days off: a press on one does nothing",
     Single,
     {2024, 9, 15},
     {Press({2024, 10, 2})},
     {2024, 9, 15},
     {2024, 9, 15},
     {2024, 9, 15},
     0,
     0,
     0,
     0},
    {"single double click activates once",
     Single,
     {2024, 9, 15},
     {Press({2024, 9, 20}), Release(), DoublePress({2024, 9, 20})},
     {2024, 9, 20},
     {2024, 9, 20},
     {2024, 9, 20},
     2,
     2,
     1,
     0},
    {"single Return activates the date",
     Single,
     {2024, 9, 15},
     {Key(VK_RETURN)},
     {2024, 9, 15},
     {2024, 9, 15},
     {2024, 9, 15},
     0,
     0,
     1,
     0},

    // Ranges: Shift extends from the anchor, a plain move or press starts anew.
    {"range Shift+Right three times",
     Range,
     {2024, 3, 10},
     {ShiftKey(VK_RIGHT), ShiftKey(VK_RIGHT), ShiftKey(VK_RIGHT)},
     {2024, 3, 10},
     {2024, 3, 13},
     {2024, 3, 13},
     0,
     0,
     0,
     0},
    {"range plain Right starts a new range",
     Range,
     {2024, 3, 10},
     {ShiftKey(VK_RIGHT), ShiftKey(VK_RIGHT), Key(VK_RIGHT)},
     {2024, 3, 13},
     {2024, 3, 13},
     {2024, 3, 13},
     0,
     0,
     0,
     0},
    {"range Shift+Left reaches before the anchor",
     Range,
     {2024, 3, 10},
     {ShiftKey(VK_RIGHT), ShiftKey(VK_LEFT), ShiftKey(VK_LEFT), ShiftKey(VK_LEFT)},
     {2024, 3, 8},
     {2024, 3, 10},
     {2024, 3, 8},
     0,
     0,
     0,
     0},
    {"range across a month end",
     Range,
     {2024, 1, 30},
     {ShiftKey(VK_DOWN)},
     {2024, 1, 30},
     {2024, 2, 6},
     {2024, 2, 6},
     0,
     0,
     0,
     0},
    {"range across a year end by Shift+Page Down",
     Range,
     {2023, 12, 28},
     {ShiftKey(VK_NEXT)},
     {2023, 12, 28},
     {2024, 1, 28},
     {2024, 1, 28},
     0,
     0,
     0,
     0},
    {"range up to 31 December 9999, one more refused",
     Range,
     {9999, 12, 29},
     {ShiftKey(VK_RIGHT), ShiftKey(VK_RIGHT), ShiftKey(VK_RIGHT)},
     {9999, 12, 29},
     {9999, 12, 31},
     {9999, 12, 31},
     0,
     0,
     0,
     1},
    {"range down to 1 January 0001, a week more refused",
     Range,
     {1, 1, 3},
     {ShiftKey(VK_LEFT), ShiftKey(VK_LEFT), ShiftKey(VK_UP)},
     {1, 1, 1},
     {1, 1, 3},
     {1, 1, 1},
     0,
     0,
     0,
     1},
    {"range at most four days by the keys",
     RangeOf4,
     {2024, 3, 10},
     {ShiftKey(VK_RIGHT), ShiftKey(VK_RIGHT), ShiftKey(VK_RIGHT), ShiftKey(VK_RIGHT)},
     {2024, 3, 10},
     {2024, 3, 13},
     {2024, 3, 13},
     0,
     0,
     0,
     1},
    {"range Shift+press extends",
     Range,
     {2024, 3, 10},
     {Press({2024, 3, 5}), Release(), ShiftPress({2024, 3, 20})},
     {2024, 3, 5},
     {2024, 3, 20},
     {2024, 3, 20},
     2,
     2,
     0,
     0},
    {"range Shift+press beyond the maximum is refused",
     RangeOf4,
     {2024, 3, 10},
     {Press({2024, 3, 5}), Release(), ShiftPress({2024, 3, 20})},
     {2024, 3, 5},
     {2024, 3, 5},
     {2024, 3, 5},
     1,
     1,
     0,
     1},
    {"range drag forward",
     Range,
     {2024, 3, 10},
     {Press({2024, 3, 5}), Drag({2024, 3, 9}), Drag({2024, 3, 12}), Release()},
     {2024, 3, 5},
     {2024, 3, 12},
     {2024, 3, 12},
     1,
     1,
     0,
     0},
    {"range drag backward over the anchor",
     Range,
     {2024, 3, 10},
     {Press({2024, 3, 12}), Drag({2024, 3, 14}), Drag({2024, 3, 3}), Release()},
     {2024, 3, 3},
     {2024, 3, 12},
     {2024, 3, 3},
     1,
     1,
     0,
     0},
    {"range drag stops at the maximum, silently",
     RangeOf4,
     {2024, 3, 10},
     {Press({2024, 3, 5}), Drag({2024, 3, 20}), Release()},
     {2024, 3, 5},
     {2024, 3, 8},
     {2024, 3, 8},
     1,
     1,
     0,
     0},
    {"range moving after the release does not drag",
     Range,
     {2024, 3, 10},
     {Press({2024, 3, 5}), Release(), Drag({2024, 3, 20})},
     {2024, 3, 5},
     {2024, 3, 5},
     {2024, 3, 5},
     1,
     1,
     0,
     0},
    {"range wheel moves the page alone",
     Range,
     {2024, 3, 10},
     {ShiftKey(VK_RIGHT), ShiftKey(VK_RIGHT), Wheel(-120)},
     {2024, 3, 10},
     {2024, 3, 12},
     {2024, 4, 12},
     0,
     0,
     0,
     0},
    {"range month button moves the page alone",
     Range,
     {2024, 3, 10},
     {ShiftKey(VK_RIGHT), NextButton()},
     {2024, 3, 10},
     {2024, 3, 11},
     {2024, 4, 11},
     1,
     0,
     0,
     0},
    {"range Shift+press on a neighbour day goes to its month",
     RangeNeighbours,
     {2024, 9, 15},
     {Press({2024, 9, 28}), Release(), ShiftPress({2024, 10, 2})},
     {2024, 9, 28},
     {2024, 10, 2},
     {2024, 10, 2},
     2,
     2,
     0,
     0},
    {"range never over an unavailable day",
     RangeBlocked12,
     {2024, 3, 10},
     {ShiftKey(VK_RIGHT), ShiftKey(VK_RIGHT)},
     {2024, 3, 10},
     {2024, 3, 11},
     {2024, 3, 11},
     0,
     0,
     0,
     1},
    {"range drag stops before an unavailable day",
     RangeBlocked12,
     {2024, 3, 10},
     {Press({2024, 3, 8}), Drag({2024, 3, 20}), Release()},
     {2024, 3, 8},
     {2024, 3, 11},
     {2024, 3, 11},
     1,
     1,
     0,
     0},
    {"range never beyond the maximum date",
     RangeTo12,
     {2024, 3, 10},
     {ShiftKey(VK_RIGHT), ShiftKey(VK_RIGHT), ShiftKey(VK_RIGHT)},
     {2024, 3, 10},
     {2024, 3, 12},
     {2024, 3, 12},
     0,
     0,
     0,
     1},
    {"range double click activates once",
     Range,
     {2024, 3, 10},
     {Press({2024, 3, 14}), Release(), DoublePress({2024, 3, 14})},
     {2024, 3, 14},
     {2024, 3, 14},
     {2024, 3, 14},
     2,
     2,
     1,
     0},

    // No selection: every key browses months, presses are clicks only.
    {"none arrows browse months",
     None,
     {2024, 3, 10},
     {Key(VK_RIGHT), Key(VK_DOWN), Key(VK_LEFT), Key(VK_UP), Key(VK_UP)},
     NoDay,
     NoDay,
     {2024, 2, 10},
     0,
     0,
     0,
     0},
    {"none End and Home a year",
     None,
     {2024, 2, 29},
     {Key(VK_END), Key(VK_HOME), Key(VK_HOME)},
     NoDay,
     NoDay,
     {2025, 2, 28},
     0,
     0,
     0,
     0},
    {"none a press selects nothing and is told",
     None,
     {2024, 9, 15},
     {Press({2024, 9, 20}), Release(), DoublePress({2024, 9, 20})},
     NoDay,
     NoDay,
     {2024, 9, 15},
     0,
     2,
     1,
     0},
    {"none a neighbour day is no click",
     None,
     {2024, 9, 15},
     {Press({2024, 10, 2})},
     NoDay,
     NoDay,
     {2024, 9, 15},
     0,
     0,
     0,
     0},
    {"none Return activates nothing",
     None,
     {2024, 9, 15},
     {Key(VK_RETURN)},
     NoDay,
     NoDay,
     {2024, 9, 15},
     0,
     0,
     0,
     0},
    {"none Page Down in December 9999 is refused",
     None,
     {9999, 12, 15},
     {Key(VK_NEXT)},
     NoDay,
     NoDay,
     {9999, 12, 15},
     0,
     0,
     0,
     1},
};

// Only the date parts are decoded, so a time of day in the value plays no part in the comparisons.
TYmd YmdOf(TDateTime date) {
  Word y = 0, m = 0, d = 0;
  DecodeDate(date, y, m, d);
  return {y, m, d};
}

// An empty optional becomes the all-zero date, equal to NoDay, so the test needs no separate
// branch for cases without a selection.
TYmd YmdOf(const std::optional<TDateTime>& date) {
  return date ? YmdOf(*date) : TYmd{};
}

// The centre of the cell that shows the date.
TPoint CellCentre(const TCalenPnl& panel, const TYmd& date) {
  // The grid has six rows of seven cells, numbered from 1. The search uses the page on screen at
  // that moment, so a step's date is looked up after the earlier steps have moved the page, and
  // days of neighbouring months are found too.
  for (int index = 1; index <= 42; ++index)
    if (panel.GetCellDate(index) == Serial(date)) {
      const TRect r = panel.GetRectFromIndex(index);
      return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
  // This marks the test as failed but doesn't stop it. The step then goes on with the point 0, 0,
  // so later mismatches in the same case may merely follow from this one.
  ADD_FAILURE() << date << " is not on the grid";
  return {0, 0};
}

// Calls the panel's input handlers directly instead of sending window messages, so a case has to
// supply the whole order itself, such as a Press before a Drag.
void RunStep(TCalenPnl& panel, const TStep& step) {
  // A copy, because the VCL's KeyDown takes the key by reference and the step is const.
  Word key = step.Code;
  switch (step.Kind) {
    case TStep::Key:
      return panel.KeyDown(key, step.Shift);
    case TStep::Press:
    case TStep::DoublePress: {
      const TPoint at = CellCentre(panel, step.Date);
      // Also a copy: the left button is added to the Shift or other keys the step already carries.
      TShiftState shift = step.Shift;
      shift.Include(ssLeft);
      if (step.Kind == TStep::DoublePress) {
        // The VCL reports a double click as DblClick first and then a mouse press with ssDouble.
        // The two together must count as one activation and one click: press, release and double
        // press give two clicks and one activation.
        panel.DblClick();
        shift.Include(ssDouble);
      }
      return panel.MouseDown(mbLeft, shift, at.X, at.Y);
    }
    case TStep::Drag: {
      const TPoint at = CellCentre(panel, step.Date);
      return panel.MouseMove(step.Shift, at.X, at.Y);
    }
    case TStep::Release:
      // The button comes up at 0, 0, far from the dragged day. The drag cases still expect the
      // range to end on the last day moved over, so the release position must not change it.
      return panel.MouseUp(mbLeft, {}, 0, 0);
    case TStep::Wheel:
      // The wheel must be reported as handled even when nothing moves, as with a part of a notch
      // or a refused page. Five turns of -40 make -200: one whole notch of 120 moves one month,
      // and the remaining 80 is too little for another.
      EXPECT_TRUE(panel.DoMouseWheel(step.Shift, step.Delta, 100, 100));
      return;
    case TStep::NextButton:
      // The handler of the next-month button, called without a sender.
      return panel.IncMonth(nullptr);
  }
}

class Sequence : public testing::TestWithParam<TSequenceCase> {};

// Only the final state and the totals are checked, not the state between steps.
TEST_P(Sequence, LeavesRangePageEventsAndBeeps) {
  const TSequenceCase& c = GetParam();
  auto panel = MakePanel(c.From);
  // Setting the mode starts the selection afresh at the current date, so From is where a case's
  // selection begins, and its anchor in range mode.
  panel->SetSelectionMode(c.Setup.Mode);
  panel->SetNeighbourDaysSelectable(c.Setup.Neighbours);
  panel->SetMaxRangeLength(c.Setup.MaxLength);
  panel->SetMaxDate(Serial(c.Setup.MaxDate));
  if (c.Setup.Unavailable.Year > 0) {
    TDayDecoration unavailable;
    unavailable.Selectable = false;
    panel->SetDayDecoration(Serial(c.Setup.Unavailable), unavailable);
  }
  // The probe comes after the setup, so events or beeps from the setters above stay out of the
  // case's totals.
  TInputProbe probe(*panel);
  int clicks = 0, activations = 0;
  std::vector<TYmd> activated;
  // Clicks and activations are counted here, while the probe takes care of date changes and beeps.
  panel->SetOnDayClick([&](TObject*, TDateTime) { ++clicks; });
  panel->SetOnDayActivate([&](TObject*, TDateTime date) {
    ++activations;
    activated.push_back(YmdOf(date));
  });

  for (const TStep& step : c.Steps) RunStep(*panel, step);

  EXPECT_EQ(YmdOf(panel->GetSelectionStart()), c.Start);
  EXPECT_EQ(YmdOf(panel->GetSelectionEnd()), c.End);
  // The current date exists in each mode, also where the selection is empty, and the year and
  // month on screen must follow it.
  EXPECT_EQ(panel->Selected(), c.Current);
  EXPECT_EQ(panel->GetYearShown(), c.Current.Year);
  EXPECT_EQ(panel->GetMonthShown(), c.Current.Month);
  EXPECT_EQ(probe.Events(), c.DateChanges);
  EXPECT_EQ(clicks, c.Clicks);
  EXPECT_EQ(activations, c.Activations);
  EXPECT_EQ(probe.Beeps(), c.Beeps);
  // The grid shows the current date's month, its cell the current one.
  EXPECT_EQ(panel->GetCellDate(panel->GetIndexFromDate()), Serial(c.Current));
}

INSTANTIATE_TEST_SUITE_P(Modes, Sequence, testing::ValuesIn(kSequences), testutil::ParamName());

// Programs set ranges and limits.
class ProgramRange : public testing::Test {
 protected:
  // The member initialiser of panel runs before this body, though it is declared below, so the
  // pointer is already set.
  ProgramRange() { panel->SetSelectionMode(TSelectionMode::smRange); }
  std::unique_ptr<TCountingPanel> panel = MakePanel({2024, 3, 10});
};

TEST_F(ProgramRange, SetInEitherOrderShowsTheEndAndRaisesTheEventOnce) {
  TInputProbe probe(*panel);
  // The later date is passed first. The panel sorts the two, and the later one becomes the current
  // date, which also moves the page from March to May.
  EXPECT_TRUE(panel->SetSelectedRange(Serial({2024, 5, 3}), Serial({2024, 4, 28})));
  EXPECT_EQ(YmdOf(panel->GetSelectionStart()), (TYmd{2024, 4, 28}));
  EXPECT_EQ(YmdOf(panel->GetSelectionEnd()), (TYmd{2024, 5, 3}));
  EXPECT_EQ(panel->Selected(), (TYmd{2024, 5, 3}));
  // The event is raised once and the handler already sees the final date, with no event for the
  // start.
  EXPECT_EQ(probe.EventDates, (std::vector<TYmd>{{2024, 5, 3}}));
  // Start, end, current date and page all change, yet one paint has to cover them.
  EXPECT_EQ(panel->Paints, 1);
  // The start is the anchor: Shift+Left shortens the range from its end.
  Word left = VK_LEFT;
  panel->KeyDown(left, {ssShift});
  EXPECT_EQ(YmdOf(panel->GetSelectionEnd()), (TYmd{2024, 5, 2}));
}

TEST_F(ProgramRange, RefusedOverUnavailableDaysTooLongOrInAnotherMode) {
  TDayDecoration unavailable;
  unavailable.Selectable = false;
  // 1 June is off the March page, so the check of a range has to ask for the decoration of each
  // day in it rather than look at the visible cells.
  panel->SetDayDecoration(Serial({2024, 6, 1}), unavailable);  // not on screen
  panel->SetMaxRangeLength(30);
  TInputProbe probe(*panel);
  // 20 May to 3 June is 15 days, well under 30, so only the blocked 1 June can cause this refusal.
  EXPECT_FALSE(panel->SetSelectedRange(Serial({2024, 5, 20}), Serial({2024, 6, 3})));
  // 31 days, one over the maximum. The next call drops the last day and just fits.
  EXPECT_FALSE(panel->SetSelectedRange(Serial({2024, 3, 1}), Serial({2024, 3, 31})));
  EXPECT_TRUE(panel->SetSelectedRange(Serial({2024, 3, 1}), Serial({2024, 3, 30})));
  panel->SetSelectionMode(TSelectionMode::smSingle);
  // Two free days within the maximum: only the mode stands against them.
  EXPECT_FALSE(panel->SetSelectedRange(Serial({2024, 3, 1}), Serial({2024, 3, 2})));
  // One beep for each of the three refusals.
  EXPECT_EQ(probe.Beeps(), 3);
  // The one accepted range raises the event. The refusals and the change of mode add none.
  EXPECT_EQ(probe.Events(), 1);
}

TEST_F(ProgramRange, AShorterMaximumCutsTheRangeAfterItsStart) {
  ASSERT_TRUE(panel->SetSelectedRange(Serial({2024, 3, 4}), Serial({2024, 3, 20})));
  // 4 to 20 March is 17 days. The start stays and the end moves to 4 + 5 - 1 = 8 March.
  panel->SetMaxRangeLength(5);
  EXPECT_EQ(YmdOf(panel->GetSelectionStart()), (TYmd{2024, 3, 4}));
  EXPECT_EQ(YmdOf(panel->GetSelectionEnd()), (TYmd{2024, 3, 8}));
  // 0 is a valid length and means no limit, so the negative values are the ones out of range.
  EXPECT_THROW(panel->SetMaxRangeLength(-1), ERangeError);
}

TEST_F(ProgramRange, ADateRangeThatCutsTheRangeStartsItAgain) {
  ASSERT_TRUE(panel->SetSelectedRange(Serial({2024, 3, 4}), Serial({2024, 3, 20})));
  // The new minimum cuts off 4 to 9 March. The selection isn't trimmed to 10 to 20 March but
  // shrinks to the current date, the 20th, which is still allowed.
  panel->SetDateRange(Serial({2024, 3, 10}), Serial({2024, 12, 31}));
  EXPECT_EQ(YmdOf(panel->GetSelectionStart()), (TYmd{2024, 3, 20}));
  EXPECT_EQ(YmdOf(panel->GetSelectionEnd()), (TYmd{2024, 3, 20}));
}

TEST_F(ProgramRange, SettingTheDateOrTheModeStartsAtTheDate) {
  ASSERT_TRUE(panel->SetSelectedRange(Serial({2024, 3, 4}), Serial({2024, 3, 20})));
  // A date set by the program becomes both ends, so nothing of the old range is left to extend.
  panel->SetCalendarDate(Serial({2024, 7, 1}));
  EXPECT_EQ(YmdOf(panel->GetSelectionStart()), (TYmd{2024, 7, 1}));
  EXPECT_EQ(YmdOf(panel->GetSelectionEnd()), (TYmd{2024, 7, 1}));
  // This empties the selection but keeps the current date, so the switch to single mode below
  // selects 1 July again.
  panel->SetSelectionMode(TSelectionMode::smNone);
  EXPECT_FALSE(panel->GetSelectionStart());
  panel->SetSelectionMode(TSelectionMode::smSingle);
  EXPECT_EQ(YmdOf(panel->GetSelectionEnd()), (TYmd{2024, 7, 1}));
}

// The page slots: the current date goes along to the same day, or as far before the end of a
// shorter month; beyond 0001..9999 and outside the date range they are refused.
struct TPageCase {
  const char* Name;
  TSelectionMode Mode;
  TYmd From;
  // A pointer to member, so that one test body can run each of the page slots.
  void (TCalenPnl::*Move)();
  TYmd Current;
  int DateChanges, Beeps;
};

// 30 January is one day before its month's end and February 2023 has no 30th, so the date becomes
// 27 February, also one day before the end. A refused move keeps the date and beeps once. Only the
// single mode rows expect a date change, because there the selected date moves with the page.
const TPageCase kPages[] = {
    {"single next month from 31 January",
     TSelectionMode::smSingle,
     {2023, 1, 31},
     &TCalenPnl::ShowNextMonth,
     {2023, 2, 28},
     1,
     0},
    {"single next month from 30 January",
     TSelectionMode::smSingle,
     {2023, 1, 30},
     &TCalenPnl::ShowNextMonth,
     {2023, 2, 27},
     1,
     0},
    {"single previous month from 31 March",
     TSelectionMode::smSingle,
     {2024, 3, 31},
     &TCalenPnl::ShowPreviousMonth,
     {2024, 2, 29},
     1,
     0},
    {"single next year from 29 February",
     TSelectionMode::smSingle,
     {2024, 2, 29},
     &TCalenPnl::ShowNextYear,
     {2025, 2, 28},
     1,
     0},
    {"single previous year in year 1",
     TSelectionMode::smSingle,
     {1, 6, 1},
     &TCalenPnl::ShowPreviousYear,
     {1, 6, 1},
     0,
     1},
    {"single next month in December 9999",
     TSelectionMode::smSingle,
     {9999, 12, 1},
     &TCalenPnl::ShowNextMonth,
     {9999, 12, 1},
     0,
     1},
    {"range next month, no event",
     TSelectionMode::smRange,
     {2024, 3, 10},
     &TCalenPnl::ShowNextMonth,
     {2024, 4, 10},
     0,
     0},
    {"none previous year",
     TSelectionMode::smNone,
     {2024, 3, 10},
     &TCalenPnl::ShowPreviousYear,
     {2023, 3, 10},
     0,
     0},
};

class PageSlot : public testing::TestWithParam<TPageCase> {};

TEST_P(PageSlot, MovesTheCurrentDate) {
  const TPageCase& c = GetParam();
  auto panel = MakePanel(c.From);
  panel->SetSelectionMode(c.Mode);
  // Created after the mode is set, so that only the slot's own events and beeps count.
  TInputProbe probe(*panel);
  (panel.get()->*c.Move)();
  EXPECT_EQ(panel->Selected(), c.Current);
  EXPECT_EQ(probe.Events(), c.DateChanges);
  EXPECT_EQ(probe.Beeps(), c.Beeps);
}

INSTANTIATE_TEST_SUITE_P(Slots, PageSlot, testing::ValuesIn(kPages), testutil::ParamName());

TEST(PageBounds, TheDateRangeBoundsThePageAndTheDayOnIt) {
  auto panel = MakePanel({2024, 3, 20});
  // January and April are only partly inside the range. Their pages can still be shown, but the
  // day on them is held within the bounds.
  panel->SetDateRange(Serial({2024, 1, 10}), Serial({2024, 4, 15}));
  testutil::BeepCounter beeps;
  EXPECT_TRUE(panel->SetCurrentPage(2024, 4));
  EXPECT_EQ(panel->Selected(), (TYmd{2024, 4, 15}));  // the 20th lies beyond the range
  // May lies wholly outside the range. The month 13 below doesn't exist, and it is refused in the
  // same way, with false and a beep rather than an exception.
  EXPECT_FALSE(panel->SetCurrentPage(2024, 5));
  EXPECT_FALSE(panel->SetCurrentPage(2024, 13));
  EXPECT_EQ(beeps.count, 2);
  panel->SetSelectionMode(TSelectionMode::smRange);
  TDayDecoration unavailable;
  unavailable.Selectable = false;
  // The current date is 15 April by now, so the January page would land on the 15th, which this
  // blocks.
  panel->SetDayDecoration(Serial({2024, 1, 15}), unavailable);
  EXPECT_TRUE(panel->SetCurrentPage(2024, 1));
  // 14 and 16 January are equally near to the 15th, and the earlier one is expected.
  EXPECT_EQ(panel->Selected(), (TYmd{2024, 1, 14}));  // the nearest day that can be selected
}

TEST(PageBounds, ShowTodayAndShowSelectedDate) {
  auto panel = MakePanel({2024, 3, 10});
  // A fixed clock makes "today" independent of the day on which the test runs.
  panel->SetClock([] { return Serial({2025, 7, 4}); });
  panel->SetSelectionMode(TSelectionMode::smRange);
  ASSERT_TRUE(panel->SetSelectedRange(Serial({2024, 3, 10}), Serial({2024, 5, 2})));
  // In range mode only the page goes to today, and the selected range stays as it was.
  panel->ShowToday();
  EXPECT_EQ(panel->GetYearShown(), 2025);
  EXPECT_EQ(panel->GetMonthShown(), 7);
  panel->ShowSelectedDate();
  EXPECT_EQ(panel->GetYearShown(), 2024);
  // The page returns to the start of the range, 10 March, although the range ends in May.
  EXPECT_EQ(panel->GetMonthShown(), 3);
  EXPECT_EQ(YmdOf(panel->GetSelectionEnd()), (TYmd{2024, 5, 2}));
}

}  // namespace
