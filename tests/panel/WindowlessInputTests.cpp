// Keys, presses and month buttons on a panel that has no window yet: the date moves as usual,
// and nothing is drawn, so no window is made behind the program's back.
#include <gtest/gtest.h>

#include <functional>

#include "InputFixture.h"
#include "tests/common/ParamName.h"

namespace {

using namespace inputtest;

struct TWindowlessCase {
  const char* Name;
  std::function<void(TCalenPnl&)> Input;
  TYmd After;
  int Events;
};

std::ostream& operator<<(std::ostream& os, const TWindowlessCase& c) {
  return os << c.Name;
}

void Key(TCalenPnl& panel, Word key) {
  panel.KeyDown(key, {});
}

const TWindowlessCase kInputs[] = {
    {"RightInTheMonth", [](TCalenPnl& p) { Key(p, VK_RIGHT); }, {2024, 3, 21}, 0},
    {"DownIntoTheNextMonth",
     [](TCalenPnl& p) {
       Key(p, VK_DOWN);
       Key(p, VK_DOWN);
     },
     {2024, 4, 3},
     0},
    {"PageDown", [](TCalenPnl& p) { Key(p, VK_NEXT); }, {2024, 4, 20}, 0},
    {"End", [](TCalenPnl& p) { Key(p, VK_END); }, {2023, 3, 20}, 0},
    {"NextMonthButton", [](TCalenPnl& p) { p.IncMonth(&p); }, {2024, 4, 20}, 1},
    {"PressOnTheOrigin", [](TCalenPnl& p) { p.MouseDown(mbLeft, {}, 0, 0); }, {2024, 3, 20}, 0},
    {"SetDay", [](TCalenPnl& p) { p.SetDay(9); }, {2024, 3, 9}, 1},
};

class WindowlessInput : public ::testing::TestWithParam<TWindowlessCase> {};

TEST_P(WindowlessInput, MovesTheDateWithoutMakingAWindow) {
  TCountingPanel panel(nullptr);
  panel.SetCalendarDate(Serial({2024, 3, 20}));
  int events = 0;
  panel.SetOnDateChange([&](TObject*) { ++events; });
  EXPECT_NO_THROW(GetParam().Input(panel));
  EXPECT_EQ(panel.Selected(), GetParam().After);
  EXPECT_EQ(events, GetParam().Events);
  EXPECT_FALSE(panel.HandleAllocated());
  EXPECT_EQ(panel.Paints, 0);
}

INSTANTIATE_TEST_SUITE_P(Inputs, WindowlessInput, ::testing::ValuesIn(kInputs),
                         testutil::ParamName());

// The two-cell redraw of a panel without a window does nothing, as Refresh does.
TEST(WindowlessInput, FocusFrameDrawsNothing) {
  TCountingPanel panel(nullptr);
  panel.DrawFocusFrame(panel.GetCurIndex());
  EXPECT_FALSE(panel.HandleAllocated());
}

}  // namespace
