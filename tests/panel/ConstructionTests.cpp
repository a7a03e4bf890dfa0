// A panel made in code: its size, frame, defaults, today's date, buttons and setters.
#include <gtest/gtest.h>

#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/Windows.h"
#include "tests/common/CountingPanel.h"

namespace {

using namespace Calpnl;
using namespace vcl;

using CountingPanel = testutil::TCountingPanel;

// Checks what a panel made in code holds before and after it has a window. The defaults listed
// first are what the later setter tests rely on when they set an equal or a changed value. Those
// tests call HandleNeeded first, because without a window a refresh paints nothing, and then
// compare two counters: the repaints in Paints and the grid builds. The remaining tests cover
// today's date, ownership of the two month buttons and the names of the days.
TEST(Construction, NewPanelHasItsDefaults) {
  TCalenPnl panel(nullptr);
  EXPECT_EQ(panel.GetWidth(), 160);
  EXPECT_EQ(panel.GetHeight(), 160);
  EXPECT_EQ(panel.GetBevelOuter(), bvRaised);
  EXPECT_EQ(panel.GetBevelInner(), bvLowered);
  EXPECT_EQ(panel.GetBevelWidth(), 1);
  EXPECT_EQ(panel.GetBorderStyle(), bsNone);
  EXPECT_EQ(panel.GetBorderWidth(), 1);
  EXPECT_EQ(panel.GetDayWidth(), dw2Char);
  EXPECT_FALSE(panel.GetShowDate());
  EXPECT_FALSE(panel.GetUseLongDate());
  EXPECT_FALSE(panel.GetGermanDate());
  EXPECT_FALSE(panel.GetShowWeeks());
  EXPECT_FALSE(panel.GetShowButtonHints());
  EXPECT_EQ(panel.GetColSunday(), clPurple);
  EXPECT_EQ(panel.GetColSaturday(), clPurple);
  EXPECT_EQ(panel.GetColHoliday(), clBlack);
  EXPECT_EQ(panel.GetColMarked(), clBlack);
  EXPECT_EQ(panel.GetHolidays().Count(), 0);
  EXPECT_EQ(panel.GetMarkdays().Count(), 0);
  EXPECT_FALSE(panel.GetOnDateChange());
  // The constructor computes no layout, so the column width is zero and the grid rectangle is
  // empty.
  EXPECT_EQ(panel.GetColWidth(), 0);
  EXPECT_EQ(panel.GetGridRect(), TRect{});
}

TEST(Construction, TodayIsSelected) {
  // The date is read before and after the constructor; if both agree, the panel saw the same day,
  // otherwise the test is skipped.
  const TDateTime today = Date();
  TCalenPnl panel(nullptr);
  if (Date() != today) GTEST_SKIP() << "midnight passed during the test";
  Word y = 0, m = 0, d = 0;
  DecodeDate(today, y, m, d);
  EXPECT_EQ(panel.GetCalendarDate(), today);
  EXPECT_EQ(panel.GetYear(), y);
  EXPECT_EQ(panel.GetMonth(), m);
  EXPECT_EQ(panel.GetDay(), d);
  // Cells count from 1 and GetMonthBegin is the cell of day 1. With the month beginning in cell 6,
  // day 15 is in cell 20.
  EXPECT_EQ(panel.GetCurIndex(), panel.GetMonthBegin() + d - 1);
  EXPECT_EQ(panel.GetPrevIndex(), 0);
  EXPECT_EQ(panel.GetPrevYear(), y);
  EXPECT_EQ(panel.GetPrevMonth(), m);
  // The text of a day in the shown month is a plus sign and its number, such as "+15".
  EXPECT_EQ(panel.GetDateCell(panel.GetCurIndex()), "+" + IntToStr(d));
}

TEST(Construction, MonthButtonsExistHiddenWithZeroSize) {
  TCalenPnl panel(nullptr);
  for (TCalButton* button : {panel.GetPrevMonthButton(), panel.GetNextMonthButton()}) {
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetOwner(), &panel);
    EXPECT_EQ(button->GetParent(), &panel);
    EXPECT_FALSE(button->GetVisible());
    EXPECT_EQ(button->GetWidth(), 0);
    EXPECT_EQ(button->GetHeight(), 0);
    EXPECT_EQ(button->GetLeft(), 0);
    EXPECT_EQ(button->GetTop(), 0);
    // The glyph has its full size from the start, although the button itself still measures 0 by
    // 0.
    EXPECT_EQ(button->GetGlyph().GetWidth(), 8);
    EXPECT_EQ(button->GetGlyph().GetHeight(), 6);
  }
  // The two buttons are the panel's only child controls.
  EXPECT_EQ(panel.ControlCount(), 2);
}

TEST(Construction, OwnerDestroysThePanelAndItsButtons) {
  auto* owner = new TComponent(nullptr);
  auto* panel = new TCalenPnl(owner);
  EXPECT_EQ(owner->ComponentCount(), 1);
  // The panel owns its buttons, so deleting the outer owner must free all three objects.
  EXPECT_EQ(panel->ComponentCount(), 2);
  delete owner;  // The sanitizer build reports anything left behind.
}

TEST(Construction, DayNamesAreCutToThreeCharacters) {
  // ShortDayNames is global, so it is saved here and put back at the end for the tests that
  // follow.
  const TIndexed<std::string, 1, 7> saved = ShortDayNames;
  const char* names[] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
  for (int i = 1; i <= 7; ++i) ShortDayNames[i] = names[i - 1];
  // The panel must be made after the names are set, and a second one after they change, because
  // each is checked against the names in force at its construction.
  TCalenPnl two(nullptr);
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(two.GetDayName(i), names[i - 1]);
  // Index 8 repeats Sunday, so indices 2 to 8 read as a week from Monday.
  EXPECT_EQ(two.GetDayName(8), "So");

  ShortDayNames[1] = "Sonntag";
  ShortDayNames[2] = "\xD0\xBF\xD0\xBE\xD0\xBD\xD0\xB5";  // "поне": 4 two-byte characters
  TCalenPnl longer(nullptr);
  EXPECT_EQ(longer.GetDayName(1), "Son");
  // The cut counts characters, not bytes: three characters are six bytes here, and a cut after
  // three bytes would split the second one.
  EXPECT_EQ(longer.GetDayName(2), "\xD0\xBF\xD0\xBE\xD0\xBD");
  EXPECT_EQ(longer.GetDayName(8), "Son");
  ShortDayNames = saved;
}

TEST(Setters, SameValueNeitherRepaintsNorRebuilds) {
  CountingPanel panel(nullptr);
  panel.HandleNeeded();
  // Taken after the window exists, so that builds made while setting up are not counted.
  const long builds = panel.GetGridBuildCount();
  // Every value set from here on is the default checked in the first test.
  panel.SetShowDate(false);
  panel.SetUseLongDate(false);
  panel.SetDayWidth(dw2Char);
  panel.SetGermanDate(false);
  panel.SetShowWeeks(false);
  panel.SetColHoliday(clBlack);
  panel.SetColSunday(clPurple);
  panel.SetColSaturday(clPurple);
  panel.SetColMarked(clBlack);
  EXPECT_EQ(panel.Paints, 0);
  EXPECT_EQ(panel.GetGridBuildCount(), builds);
}

TEST(Setters, ChangedValueRepaintsOnceAndGridOptionsRebuildFirst) {
  struct Case {
    const char* name;
    void (*set)(TCalenPnl&);
    bool rebuilds;
  };
  // Only two options change the cells: GermanDate moves the week start and ShowWeeks adds week
  // numbers. The others change just the look.
  const Case cases[] = {
      {"ShowDate", [](TCalenPnl& p) { p.SetShowDate(true); }, false},
      {"UseLongDate", [](TCalenPnl& p) { p.SetUseLongDate(true); }, false},
      {"DayWidth", [](TCalenPnl& p) { p.SetDayWidth(dw3Char); }, false},
      {"GermanDate", [](TCalenPnl& p) { p.SetGermanDate(true); }, true},
      {"ShowWeeks", [](TCalenPnl& p) { p.SetShowWeeks(true); }, true},
      {"ColHoliday", [](TCalenPnl& p) { p.SetColHoliday(clRed); }, false},
      {"ColSunday", [](TCalenPnl& p) { p.SetColSunday(clRed); }, false},
      {"ColSaturday", [](TCalenPnl& p) { p.SetColSaturday(clRed); }, false},
      {"ColMarked", [](TCalenPnl& p) { p.SetColMarked(clRed); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new panel for each case keeps the counts, and the option just changed, out of the next
    // one.
    CountingPanel panel(nullptr);
    panel.HandleNeeded();
    const long builds = panel.GetGridBuildCount();
    c.set(panel);
    EXPECT_EQ(panel.Paints, 1);
    EXPECT_EQ(panel.GetGridBuildCount(), builds + (c.rebuilds ? 1 : 0));
  }
}

TEST(Setters, GermanDateRebuildsTheGridForTheNewWeekStart) {
  TCalenPnl panel(nullptr);
  panel.SetCalendarDate(EncodeDate(2024, 3, 15));
  EXPECT_EQ(panel.GetDateCell(6), "+1");  // 1 March 2024 is a Friday: column 6 from Sunday
  panel.SetGermanDate(true);
  EXPECT_EQ(panel.GetDateCell(5), "+1");  // and column 5 from Monday
}

TEST(Setters, ListsAreCopiedWithoutRepaint) {
  CountingPanel panel(nullptr);
  panel.HandleNeeded();
  TStringList source;
  source.Add("24.12.");
  panel.SetHolidays(source);
  panel.SetMarkdays(source);
  // The source is changed after both setters, so a list that merely referred to it would show
  // "1.1." and a count of 2.
  source.Put(0, "1.1.");
  source.Add("25.12.");
  EXPECT_EQ(panel.GetHolidays().Count(), 1);
  EXPECT_EQ(panel.GetHolidays()[0], "24.12.");
  EXPECT_EQ(panel.GetMarkdays()[0], "24.12.");
  EXPECT_EQ(panel.Paints, 0);
}

TEST(Setters, RefreshBeforeTheWindowExistsDoesNothing) {
  CountingPanel panel(nullptr);
  // The value differs from the default, so it is the missing window that prevents the repaint, and
  // the setter must not create one.
  panel.SetShowDate(true);
  EXPECT_EQ(panel.Paints, 0);
  EXPECT_FALSE(panel.HandleAllocated());
}

// A cast that is none of the three widths is refused, so what a stored form writes reads back.
TEST(Setters, DayWidthOutsideTheThreeWidthsIsARangeError) {
  // 3 is the first value past the valid range 0 to 2, and 255 is the largest that fits in a byte.
  for (const int value : {3, 4, 255}) {
    SCOPED_TRACE(value);
    CountingPanel panel(nullptr);
    panel.HandleNeeded();
    try {
      panel.SetDayWidth(static_cast<TDayWidth>(value));
      // Reached only if the setter accepts the value, which would otherwise pass unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const ERangeError& e) {
      EXPECT_EQ(std::string(e.what()),
                "DayWidth " + std::to_string(value) + " is out of range 0..2");
    }
    // The refusal comes before anything is stored or painted.
    EXPECT_EQ(panel.GetDayWidth(), dw2Char);
    EXPECT_EQ(panel.Paints, 0);
  }
}

}  // namespace
