// What an OnDateChange handler may do to the panel that raised the event: destroy it, set the
// date again, replace itself, or throw.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <stdexcept>
#include <vector>

#include "InputFixture.h"
#include "tests/common/ParamName.h"

namespace {

using namespace inputtest;

// A panel whose memory is overwritten, and kept until the test ends, when it is destroyed:
// any use after that crashes in every build, not only under the address sanitizer.
class TPoisonedPanel : public TCountingPanel {
 public:
  using TCountingPanel::TCountingPanel;
  static void* operator new(std::size_t size) { return ::operator new(size); }
  static void operator delete(void* memory, std::size_t size) {
    std::memset(memory, 0xA5, size);
    Graveyard().push_back(memory);
  }
  static void FreeAll() {
    for (void* memory : Graveyard()) ::operator delete(memory);
    Graveyard().clear();
  }

 private:
  static std::vector<void*>& Graveyard() {
    static std::vector<void*> graveyard;
    return graveyard;
  }
};

// A panel with its window and a layout, on 20 March 2024 with the month header shown.
TPoisonedPanel* MakePoisonedPanel() {
  auto* panel = new TPoisonedPanel(nullptr);
  panel->HandleNeeded();
  panel->SetBounds(0, 0, 250, 177);
  panel->SetShowWeeks(true);
  panel->SetShowDate(true);
  Select(*panel, {2024, 3, 20});
  return panel;
}

// A press in the middle of the cell of a day of March 2024.
void PressDay(TCalenPnl& panel, int day) {
  const TRect r = panel.GetRectFromIndex(panel.GetMonthBegin() + day - 1);
  panel.MouseDown(mbLeft, {}, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

struct TChangeCase {
  const char* Name;
  std::function<void(TCalenPnl&)> Change;
  TYmd Seen;         // the date the handler sees
  bool SeesOldGrid;  // whether the grid is still March 2024's then
};

std::ostream& operator<<(std::ostream& os, const TChangeCase& c) {
  return os << c.Name;
}

const TChangeCase kChanges[] = {
    {"SetCalendarDate",
     [](TCalenPnl& p) {
       p.SetCalendarDate(Serial({2024, 4, 2}));
     },
     {2024, 4, 2},
     false},
    {"SetMonth", [](TCalenPnl& p) { p.SetMonth(5); }, {2024, 5, 20}, true},
    {"SetDay", [](TCalenPnl& p) { p.SetDay(3); }, {2024, 3, 3}, true},
    {"SetYear", [](TCalenPnl& p) { p.SetYear(2025); }, {2025, 3, 20}, true},
    {"PressOnADay", [](TCalenPnl& p) { PressDay(p, 11); }, {2024, 3, 11}, true},
    {"PrevMonthButton", [](TCalenPnl& p) { p.DecMonth(&p); }, {2024, 2, 20}, false},
    {"NextMonthButton", [](TCalenPnl& p) { p.IncMonth(&p); }, {2024, 4, 20}, false},
    {"NarrowingTheRange",
     [](TCalenPnl& p) {
       p.SetMinDate(Serial({2024, 4, 1}));
     },
     {2024, 4, 1},
     false},
};

class DestroyingHandler : public ::testing::TestWithParam<TChangeCase> {
 protected:
  void TearDown() override { TPoisonedPanel::FreeAll(); }
};

// The operation ends as soon as the handler has destroyed the panel; the handler still saw the
// new date on the grid the order of events gives it.
TEST_P(DestroyingHandler, EndsTheOperationAtOnce) {
  TPoisonedPanel* panel = MakePoisonedPanel();
  const auto march = panel->GetDateCells();
  int events = 0;
  panel->SetOnDateChange([&](TObject* sender) {
    ++events;
    EXPECT_EQ(panel->Selected(), GetParam().Seen);
    EXPECT_EQ(panel->GetDateCells() == march, GetParam().SeesOldGrid);
    delete static_cast<TPoisonedPanel*>(sender);
  });
  GetParam().Change(*panel);
  EXPECT_EQ(events, 1);
}

INSTANTIATE_TEST_SUITE_P(Changes, DestroyingHandler, ::testing::ValuesIn(kChanges),
                         testutil::ParamName());

class MovingHandler : public ::testing::TestWithParam<TChangeCase> {};

// A handler that always moves the date one day on: its own change is made in full, with the
// grid and a repaint, but raises no second event while the first runs.
TEST_P(MovingHandler, MovesOnceMoreWithoutANestedEvent) {
  auto panel = MakePanel({2024, 3, 20});
  int events = 0;
  panel->SetOnDateChange([&](TObject*) {
    ++events;
    panel->SetCalendarDate(panel->GetCalendarDate() + 1);
  });
  panel->Paints = 0;
  GetParam().Change(*panel);
  EXPECT_EQ(events, 1);

  TYmd expected = GetParam().Seen;
  Word y = 0, m = 0, d = 0;
  DecodeDate(Serial(expected) + 1, y, m, d);
  expected = {y, m, d};
  EXPECT_EQ(panel->Selected(), expected);
  TCalenPnl fresh(nullptr);
  fresh.SetShowWeeks(true);
  fresh.SetCalendarDate(Serial(expected));
  EXPECT_EQ(panel->GetDateCells(), fresh.GetDateCells());
  EXPECT_GE(panel->Paints, 1);

  // The next change raises the event again.
  panel->SetDay(1);
  EXPECT_EQ(events, 2);
  EXPECT_EQ(panel->Selected(), (TYmd{y, m, 2}));
}

INSTANTIATE_TEST_SUITE_P(Changes, MovingHandler, ::testing::ValuesIn(kChanges),
                         testutil::ParamName());

// A handler that replaces itself keeps running on its own state to the end.
TEST(DateChangeHandler, MayReplaceItself) {
  auto panel = MakePanel({2024, 3, 20});
  std::string seen;
  const std::string note(100, 'x');  // kept on the heap by the handler's copy
  panel->SetOnDateChange([&panel, &seen, note](TObject*) {
    panel->SetOnDateChange(nullptr);
    seen = note;
  });
  panel->SetDay(5);
  EXPECT_EQ(seen, note);
  EXPECT_FALSE(panel->GetOnDateChange());
}

// An exception from the handler leaves the operation; the event is raised again afterwards.
TEST(DateChangeHandler, AnExceptionEndsTheOperationButNotTheEvent) {
  auto panel = MakePanel({2024, 3, 20});
  int events = 0;
  panel->SetOnDateChange([&](TObject*) {
    if (++events == 1) throw std::runtime_error("handler");
  });
  EXPECT_THROW(panel->SetDay(5), std::runtime_error);
  EXPECT_EQ(panel->Selected(), (TYmd{2024, 3, 5}));
  panel->SetDay(6);
  EXPECT_EQ(events, 2);
}

}  // namespace
