// The navigation keys: a table of moves with the date reached, the beeps and the redraw, run on
// both week conventions with and without Shift, Ctrl and Alt; the refusals on every day at the
// ends of the range; and the keys the panel ignores.
#include <gtest/gtest.h>

#include "InputFixture.h"
#include "tests/common/ParamName.h"

namespace {

using namespace inputtest;

constexpr TRedraw None = TRedraw::None, Cells = TRedraw::TwoCells, Whole = TRedraw::Whole;

struct TKeyCase {
  TYmd From;
  Word Key;
  TYmd To;  // the date after the key; From when the key is refused
  int Beeps;
  TRedraw Redraw;
};

const char* KeyName(Word key) {
  switch (key) {
    case VK_PRIOR:
      return "PageUp";
    case VK_NEXT:
      return "PageDown";
    case VK_END:
      return "End";
    case VK_HOME:
      return "Home";
    case VK_LEFT:
      return "Left";
    case VK_UP:
      return "Up";
    case VK_RIGHT:
      return "Right";
    case VK_DOWN:
      return "Down";
  }
  return "other";
}

void PrintTo(const TKeyCase& c, std::ostream* os) {
  *os << c.From << " " << KeyName(c.Key) << " -> " << c.To;
  if (c.Beeps > 0) *os << ", " << c.Beeps << (c.Beeps == 1 ? " beep" : " beeps");
  *os << ", " << Name(c.Redraw);
}

const TKeyCase kKeyCases[] = {
    // Arrows within the month and across month and year ends.
    {{2024, 3, 2}, VK_LEFT, {2024, 3, 1}, 0, Cells},
    {{2024, 3, 1}, VK_LEFT, {2024, 2, 29}, 0, Whole},
    {{2024, 1, 1}, VK_LEFT, {2023, 12, 31}, 0, Whole},
    {{2023, 12, 31}, VK_RIGHT, {2024, 1, 1}, 0, Whole},
    {{2024, 2, 28}, VK_RIGHT, {2024, 2, 29}, 0, Cells},
    {{2023, 2, 28}, VK_RIGHT, {2023, 3, 1}, 0, Whole},
    {{2024, 3, 10}, VK_DOWN, {2024, 3, 17}, 0, Cells},
    {{2024, 3, 28}, VK_DOWN, {2024, 4, 4}, 0, Whole},
    {{2023, 12, 28}, VK_DOWN, {2024, 1, 4}, 0, Whole},
    {{2024, 3, 15}, VK_UP, {2024, 3, 8}, 0, Cells},
    {{2024, 1, 3}, VK_UP, {2023, 12, 27}, 0, Whole},
    {{2024, 3, 5}, VK_UP, {2024, 2, 27}, 0, Whole},
    // The first day of the range.
    {{1, 1, 1}, VK_LEFT, {1, 1, 1}, 1, None},
    {{1, 1, 2}, VK_LEFT, {1, 1, 1}, 0, Cells},
    {{1, 1, 1}, VK_UP, {1, 1, 1}, 1, None},
    {{1, 1, 7}, VK_UP, {1, 1, 7}, 1, None},
    {{1, 1, 8}, VK_UP, {1, 1, 1}, 0, Cells},
    {{1, 1, 31}, VK_PRIOR, {1, 1, 31}, 1, None},
    {{1, 1, 1}, VK_END, {1, 1, 1}, 1, None},
    {{1, 12, 31}, VK_END, {1, 12, 31}, 1, None},
    {{1, 1, 1}, VK_RIGHT, {1, 1, 2}, 0, Cells},
    {{1, 1, 1}, VK_DOWN, {1, 1, 8}, 0, Cells},
    {{1, 1, 31}, VK_NEXT, {1, 2, 28}, 0, Whole},
    {{1, 1, 1}, VK_HOME, {2, 1, 1}, 0, Whole},
    // The last day of the range.
    {{9999, 12, 31}, VK_RIGHT, {9999, 12, 31}, 1, None},
    {{9999, 12, 30}, VK_RIGHT, {9999, 12, 31}, 0, Cells},
    {{9999, 12, 25}, VK_DOWN, {9999, 12, 25}, 1, None},
    {{9999, 12, 31}, VK_DOWN, {9999, 12, 31}, 1, None},
    {{9999, 12, 24}, VK_DOWN, {9999, 12, 31}, 0, Cells},
    {{9999, 12, 1}, VK_NEXT, {9999, 12, 1}, 1, None},
    {{9999, 12, 31}, VK_HOME, {9999, 12, 31}, 1, None},
    {{9999, 1, 1}, VK_HOME, {9999, 1, 1}, 1, None},
    {{9999, 12, 31}, VK_LEFT, {9999, 12, 30}, 0, Cells},
    {{9999, 12, 31}, VK_UP, {9999, 12, 24}, 0, Cells},
    {{9999, 12, 31}, VK_PRIOR, {9999, 11, 30}, 0, Whole},
    {{9999, 12, 31}, VK_END, {9998, 12, 31}, 0, Whole},
    // Page Up: the same day, or as far before the end of the shorter previous month.
    {{2023, 3, 15}, VK_PRIOR, {2023, 2, 15}, 0, Whole},
    {{2023, 3, 31}, VK_PRIOR, {2023, 2, 28}, 0, Whole},
    {{2023, 3, 30}, VK_PRIOR, {2023, 2, 27}, 0, Whole},
    {{2023, 3, 29}, VK_PRIOR, {2023, 2, 26}, 0, Whole},
    {{2024, 3, 30}, VK_PRIOR, {2024, 2, 28}, 0, Whole},
    {{2024, 3, 31}, VK_PRIOR, {2024, 2, 29}, 0, Whole},
    {{2023, 5, 31}, VK_PRIOR, {2023, 4, 30}, 0, Whole},
    {{2024, 1, 15}, VK_PRIOR, {2023, 12, 15}, 0, Whole},
    {{1, 2, 28}, VK_PRIOR, {1, 1, 28}, 0, Whole},
    // Page Down.
    {{2023, 1, 31}, VK_NEXT, {2023, 2, 28}, 0, Whole},
    {{2023, 1, 30}, VK_NEXT, {2023, 2, 27}, 0, Whole},
    {{2024, 1, 29}, VK_NEXT, {2024, 2, 29}, 0, Whole},
    {{2024, 1, 30}, VK_NEXT, {2024, 2, 28}, 0, Whole},
    {{2023, 8, 31}, VK_NEXT, {2023, 9, 30}, 0, Whole},
    {{2023, 12, 15}, VK_NEXT, {2024, 1, 15}, 0, Whole},
    {{9999, 11, 30}, VK_NEXT, {9999, 12, 30}, 0, Whole},
    // End: one year back, the leap day passed over counted.
    {{2024, 3, 10}, VK_END, {2023, 3, 10}, 0, Whole},
    {{2024, 3, 1}, VK_END, {2023, 3, 1}, 0, Whole},
    {{2024, 2, 29}, VK_END, {2023, 3, 1}, 0, Whole},
    {{2024, 4, 10}, VK_END, {2023, 4, 10}, 0, Whole},
    {{2025, 2, 15}, VK_END, {2024, 2, 15}, 0, Whole},
    {{2025, 2, 28}, VK_END, {2024, 2, 28}, 0, Whole},
    {{2025, 3, 1}, VK_END, {2024, 3, 1}, 0, Whole},
    {{2, 1, 2}, VK_END, {1, 1, 2}, 0, Whole},
    // Home: one year forward. From 1 March of the year before a leap year the 365 days end
    // on 29 February; the correction carries the move on to 1 March.
    {{2024, 2, 15}, VK_HOME, {2025, 2, 15}, 0, Whole},
    {{2024, 2, 29}, VK_HOME, {2025, 3, 1}, 0, Whole},
    {{2023, 3, 10}, VK_HOME, {2024, 3, 10}, 0, Whole},
    {{2023, 4, 1}, VK_HOME, {2024, 4, 1}, 0, Whole},
    {{2023, 2, 28}, VK_HOME, {2024, 2, 28}, 0, Whole},
    {{9998, 12, 31}, VK_HOME, {9999, 12, 31}, 0, Whole},
    {{2023, 3, 1}, VK_HOME, {2024, 3, 1}, 0, Whole},
    {{2099, 3, 1}, VK_HOME, {2100, 3, 1}, 0, Whole},
    {{2103, 3, 1}, VK_HOME, {2104, 3, 1}, 0, Whole},
};

class KeyMove : public testing::TestWithParam<std::tuple<TKeyCase, bool, bool>> {};

TEST_P(KeyMove, ReachesTheDateWithItsBeepsAndRedraw) {
  const auto& [c, german, modifiers] = GetParam();
  auto panel = MakePanel(c.From, {.GermanDate = german});
  const int oldIndex = panel->GetCurIndex();
  const int oldPrevIndex = panel->GetPrevIndex();
  const auto oldCells = panel->GetDateCells();
  TInputProbe probe(*panel);
  int inherited = 0;
  panel->OnKeyDown = [&](TObject*, Word&, TShiftState) { ++inherited; };

  Word key = c.Key;
  panel->KeyDown(key, modifiers ? TShiftState{ssShift, ssCtrl, ssAlt} : TShiftState{});

  EXPECT_EQ(key, c.Key);
  EXPECT_EQ(panel->Selected(), c.To);
  EXPECT_EQ(panel->GetCalendarDate(), Serial(c.To));
  EXPECT_EQ(probe.Beeps(), c.Beeps);
  EXPECT_EQ(probe.Events(), 0);
  EXPECT_EQ(inherited, 0);
  EXPECT_EQ(panel->GetCurIndex(), panel->GetMonthBegin() + c.To.Day - 1);
  EXPECT_EQ(panel->GetDateCell(panel->GetCurIndex()), "+" + IntToStr(c.To.Day));
  if (c.Beeps > 0) {
    EXPECT_EQ(panel->GetCurIndex(), oldIndex);
    EXPECT_EQ(panel->GetPrevIndex(), oldPrevIndex);
    EXPECT_EQ(panel->GetDateCells(), oldCells);
  }
  ExpectRedraw(*panel, probe, c.Redraw, oldIndex, panel->GetCurIndex());
}

std::string KeyMoveName(const testing::TestParamInfo<KeyMove::ParamType>& info) {
  const auto& [c, german, modifiers] = info.param;
  return testutil::TestName(testing::PrintToString(c) + (german ? " weeks from Monday" : "") +
                            (modifiers ? " with Shift Ctrl Alt" : ""));
}

INSTANTIATE_TEST_SUITE_P(Table, KeyMove,
                         testing::Combine(testing::ValuesIn(kKeyCases), testing::Bool(),
                                          testing::Bool()),
                         KeyMoveName);

// Page Up in January of year 1, Page Down in December 9999, End in year 1 and Home in 9999 are
// refused on every day: one beep, nothing moved, nothing drawn.
TEST(KeyRefusal, EveryDayOfTheEdgeMonthOrYear) {
  struct {
    Word Key;
    TYmd First;
    int Days;
  } spans[] = {
      {VK_PRIOR, {1, 1, 1}, 31},
      {VK_NEXT, {9999, 12, 1}, 31},
      {VK_END, {1, 1, 1}, 365},
      {VK_HOME, {9999, 1, 1}, 365},
  };
  for (const auto& span : spans) {
    auto panel = MakePanel(span.First);
    for (int i = 0; i < span.Days; ++i) {
      Word y = 0, m = 0, d = 0;
      DecodeDate(Serial(span.First) + i, y, m, d);
      const TYmd day{y, m, d};
      Select(*panel, day);
      TInputProbe probe(*panel);
      Word key = span.Key;
      panel->KeyDown(key, {});
      ASSERT_EQ(panel->Selected(), day) << "key " << span.Key;
      ASSERT_EQ(probe.Beeps(), 1) << day << " key " << span.Key;
      ASSERT_EQ(panel->Paints, 0);
      ASSERT_TRUE(probe.Drawn.empty());
    }
  }
}

// Codes other than 33 to 40 change nothing, beep nowhere and reach no inherited handler.
TEST(OtherKeys, AreIgnoredSilently) {
  auto panel = MakePanel({2024, 3, 20});
  int inherited = 0;
  panel->OnKeyDown = [&](TObject*, Word&, TShiftState) { ++inherited; };
  TInputProbe probe(*panel);
  std::vector<Word> codes = {32, 41, 0xFFFF, 256 + VK_LEFT, 65536 - 256 + VK_DOWN};
  for (Word code = 0; code < 256; ++code)
    if (code < VK_PRIOR || code > VK_DOWN) codes.push_back(code);
  for (Word code : codes) {
    Word key = code;
    panel->KeyDown(key, {ssShift});
    EXPECT_EQ(key, code);
  }
  EXPECT_EQ(panel->Selected(), (TYmd{2024, 3, 20}));
  EXPECT_EQ(probe.Beeps(), 0);
  EXPECT_EQ(panel->Paints, 0);
  EXPECT_TRUE(probe.Drawn.empty());
  EXPECT_EQ(inherited, 0);
}

// A panel whose repaint fails.
class TFailingPanel : public TCountingPanel {
 public:
  using TCountingPanel::TCountingPanel;
  void Paint() override {
    if (Fail) throw Exception("paint failed");
    TCountingPanel::Paint();
  }
  bool Fail = false;
};

// Page Up and Page Down answer an error in their repaint with one beep and keep the move; the
// other keys have no guarded block.
TEST(KeyGuard, MonthKeysBeepOnAFailedRepaint) {
  TFailingPanel panel(nullptr);
  panel.HandleNeeded();
  panel.SetBounds(0, 0, 250, 177);
  Select(panel, {2023, 1, 31});
  TInputProbe probe(panel);
  panel.Fail = true;
  Word key = VK_NEXT;
  EXPECT_NO_THROW(panel.KeyDown(key, {}));
  EXPECT_EQ(panel.Selected(), (TYmd{2023, 2, 28}));
  EXPECT_EQ(probe.Beeps(), 1);
  key = VK_PRIOR;
  EXPECT_NO_THROW(panel.KeyDown(key, {}));
  EXPECT_EQ(panel.Selected(), (TYmd{2023, 1, 28}));
  EXPECT_EQ(probe.Beeps(), 2);
  key = VK_HOME;
  EXPECT_THROW(panel.KeyDown(key, {}), Exception);
  EXPECT_EQ(panel.Selected(), (TYmd{2024, 1, 28}));
  EXPECT_EQ(probe.Beeps(), 2);
}

// A run of arrow moves within a month draws two cells per step and never paints.
TEST(ArrowRun, WithinTheMonthDrawsTwoCellsPerStep) {
  auto panel = MakePanel({2024, 3, 1}, {.GermanDate = true});
  for (int day = 2; day <= 31; ++day) {
    const int oldIndex = panel->GetCurIndex();
    TInputProbe probe(*panel);
    Word key = VK_RIGHT;
    panel->KeyDown(key, {});
    ASSERT_EQ(panel->GetDay(), day);
    ExpectRedraw(*panel, probe, TRedraw::TwoCells, oldIndex, panel->GetCurIndex());
  }
}

}  // namespace

// A year move with its leap-day correction is one move: the grid is built once for the month
// reached, and the previous cell, year and month are those where the correction began.
TEST(KeyYearMove, BuildsTheGridOnceAndKeepsThePreviousCellOfItsLastStep) {
  struct {
    TYmd From;
    Word Key;
    TYmd LastStepFrom;
  } cases[] = {
      {{2024, 3, 1}, VK_END, {2024, 2, 29}},   {{2025, 2, 15}, VK_END, {2024, 2, 16}},
      {{2023, 3, 1}, VK_HOME, {2024, 2, 29}},  {{2023, 4, 1}, VK_HOME, {2024, 3, 31}},
      {{2023, 2, 28}, VK_HOME, {2023, 2, 28}},
  };
  for (const auto& c : cases) {
    for (const bool german : {false, true}) {
      auto panel = MakePanel(c.From, {.GermanDate = german});
      const long builds = panel->GetGridBuildCount();
      const int fromIndex = panel->GetCurIndex();
      Word key = c.Key;
      panel->KeyDown(key, {});
      EXPECT_EQ(panel->GetGridBuildCount(), builds + 1) << c.From;
      EXPECT_EQ(panel->GetPrevYear(), c.LastStepFrom.Year) << c.From;
      EXPECT_EQ(panel->GetPrevMonth(), c.LastStepFrom.Month) << c.From;
      // The cell the selection had on the day the last step began, in that day's month.
      const int lastStepIndex =
          c.LastStepFrom == c.From
              ? fromIndex
              : MakePanel(c.LastStepFrom, {.GermanDate = german})->GetCurIndex();
      EXPECT_EQ(panel->GetPrevIndex(), lastStepIndex) << c.From;
    }
  }
}
