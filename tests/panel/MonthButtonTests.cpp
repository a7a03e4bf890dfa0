// The two month buttons: a click steps through the panel's key handler with Page Up or Page
// Down and then raises OnDateChange, whatever the step did.
#include <gtest/gtest.h>

#include "InputFixture.h"
#include "tests/common/ParamName.h"

namespace {

using namespace inputtest;

struct TClickCase {
  TYmd From;
  bool Next;  // NextMonthButton, else PrevMonthButton
  TYmd To;
  int Beeps;
};

void PrintTo(const TClickCase& c, std::ostream* os) {
  *os << c.From << (c.Next ? " next" : " previous") << " -> " << c.To;
}

const TClickCase kClicks[] = {
    {{1, 1, 1}, false, {1, 1, 1}, 1},           {{1, 1, 31}, false, {1, 1, 31}, 1},
    {{9999, 12, 1}, true, {9999, 12, 1}, 1},    {{9999, 12, 31}, true, {9999, 12, 31}, 1},
    {{2023, 1, 31}, true, {2023, 2, 28}, 0},    {{2024, 1, 31}, true, {2024, 2, 29}, 0},
    {{2023, 12, 15}, true, {2024, 1, 15}, 0},   {{2024, 3, 31}, false, {2024, 2, 29}, 0},
    {{2024, 1, 15}, false, {2023, 12, 15}, 0},  {{1, 1, 31}, true, {1, 2, 28}, 0},
    {{9999, 12, 31}, false, {9999, 11, 30}, 0},
};

class MonthButtonClick : public testing::TestWithParam<TClickCase> {};

// A refused step beeps once and repaints nothing; a step repaints the whole panel before the
// event, which sees the new date.
TEST_P(MonthButtonClick, StepsThenRaisesTheEventOnce) {
  const TClickCase& c = GetParam();
  auto panel = MakePanel(c.From);
  TInputProbe probe(*panel);
  TCalButton* button = c.Next ? panel->GetNextMonthButton() : panel->GetPrevMonthButton();
  ASSERT_TRUE(button->GetVisible());
  button->Click();
  EXPECT_EQ(panel->Selected(), c.To);
  EXPECT_EQ(probe.Beeps(), c.Beeps);
  EXPECT_EQ(probe.EventDates, std::vector<TYmd>{c.To});
  EXPECT_EQ(probe.EventPaints, std::vector<int>{c.Beeps > 0 ? 0 : 1});
  ExpectRedraw(*panel, probe, c.Beeps > 0 ? TRedraw::None : TRedraw::Whole, 0, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, MonthButtonClick, testing::ValuesIn(kClicks),
                         testutil::ParamName());

// A class derived from the panel sees the buttons' keys in its own key handler.
class TKeySpyPanel : public TCountingPanel {
 public:
  using TCountingPanel::TCountingPanel;
  void KeyDown(Word& Key, TShiftState Shift) override {
    Keys.push_back(Key);
    EXPECT_TRUE(Shift.Empty());
    if (PassOn) TCountingPanel::KeyDown(Key, Shift);
  }
  std::vector<Word> Keys;
  bool PassOn = true;
};

TEST(MonthButtonDerived, ClicksReachTheOverriddenKeyHandler) {
  TKeySpyPanel panel(nullptr);
  panel.HandleNeeded();
  panel.SetBounds(0, 0, 250, 177);
  panel.SetShowDate(true);
  Select(panel, {2024, 3, 31});
  TInputProbe probe(panel);

  panel.GetPrevMonthButton()->Click();
  EXPECT_EQ(panel.Selected(), (TYmd{2024, 2, 29}));
  panel.GetNextMonthButton()->Click();
  EXPECT_EQ(panel.Selected(), (TYmd{2024, 3, 29}));
  EXPECT_EQ(panel.Keys, (std::vector<Word>{VK_PRIOR, VK_NEXT}));

  // An override that keeps the key: nothing moves, and the event comes all the same.
  panel.PassOn = false;
  probe.Clear();
  panel.GetNextMonthButton()->Click();
  EXPECT_EQ(panel.Selected(), (TYmd{2024, 3, 29}));
  EXPECT_EQ(probe.Events(), 1);
  EXPECT_EQ(probe.Beeps(), 0);
  EXPECT_EQ(panel.Paints, 0);
}

}  // namespace
