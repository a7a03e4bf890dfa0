// Days a decoration makes unavailable, refused by keys, presses and setters with the warning
// beep; and the provider, asked once for each shown month's dates and again when refreshed.
#include <functional>
#include <vector>

#include "InputFixture.h"

namespace {

using namespace inputtest;

TDayDecoration Unavailable() {
  TDayDecoration d;
  d.Selectable = false;
  return d;
}

struct RefusalCase {
  const char* name;
  std::function<void(TCountingPanel&)> input;
};

class UnavailableDay : public testing::TestWithParam<RefusalCase> {};

// 20 March 2024 selected; 21 March, and 20 April (a month not shown), cannot be chosen.
TEST_P(UnavailableDay, IsRefusedWithTheBeep) {
  auto panel = MakePanel({2024, 3, 20});
  panel->SetDayDecoration(Serial({2024, 3, 21}), Unavailable());
  panel->SetDayDecoration(Serial({2024, 4, 20}), Unavailable());
  panel->Refresh();
  TInputProbe probe(*panel);
  GetParam().input(*panel);
  EXPECT_EQ(panel->Selected(), (TYmd{2024, 3, 20}));
  EXPECT_EQ(probe.Beeps(), 1);
  EXPECT_EQ(probe.Events(), 0);
  EXPECT_TRUE(panel->IsCellUnavailable(panel->GetMonthGrid().First + 20));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, UnavailableDay,
    testing::Values(RefusalCase{"RightKey",
                                [](TCountingPanel& p) {
                                  Word key = VK_RIGHT;
                                  p.KeyDown(key, {});
                                }},
                    RefusalCase{"Press",
                                [](TCountingPanel& p) {
                                  const TRect r = p.GetRectFromIndex(p.GetMonthGrid().First + 20);
                                  p.MouseDown(mbLeft, {}, (r.Left + r.Right) / 2,
                                              (r.Top + r.Bottom) / 2);
                                }},
                    RefusalCase{"SetDay", [](TCountingPanel& p) { p.SetDay(21); }},
                    RefusalCase{"SetCalendarDate",
                                [](TCountingPanel& p) {
                                  p.SetCalendarDate(Serial({2024, 3, 21}));
                                }},
                    RefusalCase{"SetMonthToAnUnavailableDay",
                                [](TCountingPanel& p) { p.SetMonth(4); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The provider: asked once for every date the grid shows when a month is first shown, not on
// paints or moves within the month, again after RefreshDecorations.
TEST(DecorationProvider, IsAskedOncePerShownMonth) {
  auto panel = MakePanel({2024, 3, 20});
  std::vector<TDateTime> asked;
  panel->SetDecorationProvider([&asked](TDateTime date) -> std::optional<TDayDecoration> {
    asked.push_back(date);
    if (date == Serial({2024, 3, 22}) || date == Serial({2024, 4, 10})) return Unavailable();
    return std::nullopt;
  });
  std::vector<TDateTime> shown;
  for (int index = 1; index <= 42; ++index)
    if (panel->GetMonthGrid().Cells[index].Kind != calendar::TCellKind::Empty)
      shown.push_back(*panel->GetCellDate(index));
  EXPECT_EQ(asked, shown) << "the shown dates, each once";
  TInputProbe probe(*panel);
  panel->Refresh();
  Word key = VK_LEFT;
  panel->KeyDown(key, {});
  EXPECT_EQ(asked.size(), shown.size()) << "paints and moves within the month ask nothing";
  panel->SetDay(22);
  EXPECT_EQ(probe.Beeps(), 1) << "the provided unavailable day is refused";
  asked.clear();
  panel->SetMonth(4);
  panel->Refresh();
  panel->Refresh();
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.front(), *panel->GetCellDate(1)) << "April's grid";
  const std::size_t april = asked.size();
  panel->RefreshDecorations(Serial({2025, 1, 1}), Serial({2025, 1, 31}));
  EXPECT_EQ(asked.size(), april) << "a range not shown asks nothing";
  panel->RefreshDecorations(Serial({2024, 4, 10}), Serial({2024, 4, 10}));
  EXPECT_EQ(asked.size(), 2 * april);
  EXPECT_TRUE(panel->IsCellUnavailable(panel->GetMonthGrid().First + 9));
  panel->SetDecorationProvider(nullptr);
  EXPECT_FALSE(panel->IsCellUnavailable(panel->GetMonthGrid().First + 9));
}

// Without the week column the grid shows the month's days alone, and they are asked for.
TEST(DecorationProvider, IsAskedForTheMonthsDaysWithoutTheWeekColumn) {
  TPanelOptions options;
  options.ShowWeeks = false;
  auto panel = MakePanel({2024, 3, 20}, options);
  int asked = 0;
  panel->SetDecorationProvider([&asked](TDateTime) {
    ++asked;
    return std::optional<TDayDecoration>(Unavailable());
  });
  EXPECT_EQ(asked, 31);
  EXPECT_TRUE(panel->IsCellUnavailable(panel->GetMonthGrid().First + 19));
}

// A date set by the program wins over the provider's.
TEST(DecorationProvider, ASetDateWinsOverTheProvider) {
  auto panel = MakePanel({2024, 3, 20});
  panel->SetDecorationProvider(
      [](TDateTime) { return std::optional<TDayDecoration>(Unavailable()); });
  TDayDecoration set;
  set.Description = "Booked";
  panel->SetDayDecoration(Serial({2024, 3, 5}), set);
  const int first = panel->GetMonthGrid().First;
  EXPECT_FALSE(panel->IsCellUnavailable(first + 4));
  EXPECT_TRUE(panel->IsCellUnavailable(first + 5));
  const TAccessibleTable* table = panel->GetAccessibleTable();
  const int index = first + 4;
  EXPECT_EQ(table->CellDescription((index - 1) / 7, (index - 1) % 7), "Booked");
}

// What a provider may do to the panel while it is being asked, on its first call.
struct ReentryCase {
  const char* name;
  std::function<void(TCalenPnl&)> act;
  TYmd shown;          // the selected date afterwards
  bool endsTheAsking;  // the first round ends after the act; one round for the new grid follows
};

class ProviderReentry : public testing::TestWithParam<ReentryCase> {};

// Nothing loops or reads freed memory (the sanitizers watch); once the dust settles the panel
// shows the provider's answers for the month it shows, asked once more at most.
TEST_P(ProviderReentry, EndsTheAskingSoundly) {
  auto panel = MakePanel({2024, 3, 20});
  int calls = 0;
  bool acted = false;
  TCalenPnl& p = *panel;
  panel->SetDecorationProvider([&](TDateTime date) -> std::optional<TDayDecoration> {
    ++calls;
    EXPECT_TRUE(p.IsAskingProvider());
    if (!acted) {
      acted = true;
      GetParam().act(p);
    }
    TDayDecoration d;
    d.Description = vcl::FormatDateTime("yyyy-mm-dd", date);
    return d;
  });
  EXPECT_FALSE(panel->IsAskingProvider());
  EXPECT_EQ(panel->Selected(), GetParam().shown);
  int shown = 0;
  for (int index = 1; index <= 42; ++index) {
    const std::optional<TDateTime> date = panel->GetCellDate(index);
    if (!date) continue;
    ++shown;
    const TDayDecoration* d = panel->GetCellDecoration(index);
    ASSERT_NE(d, nullptr) << "cell " << index;
    if (panel->GetDayDecoration(*date)) continue;  // a date set wins
    EXPECT_EQ(d->Description, vcl::FormatDateTime("yyyy-mm-dd", *date)) << "cell " << index;
  }
  EXPECT_EQ(calls, GetParam().endsTheAsking ? 1 + shown : shown);
  panel->Refresh();
  EXPECT_EQ(calls, GetParam().endsTheAsking ? 1 + shown : shown) << "a paint asks nothing more";
}

TDayDecoration Booked() {
  TDayDecoration d;
  d.Description = "Booked";
  return d;
}

INSTANTIATE_TEST_SUITE_P(
    Acts, ProviderReentry,
    testing::Values(
        ReentryCase{"RefreshesTheDecorations",
                    [](TCalenPnl& p) { p.RefreshDecorations(); },
                    {2024, 3, 20},
                    false},
        ReentryCase{"RefreshesARange",
                    [](TCalenPnl& p) {
                      p.RefreshDecorations(Serial({2024, 3, 1}), Serial({2024, 3, 31}));
                    },
                    {2024, 3, 20},
                    false},
        ReentryCase{"PaintsThePanel", [](TCalenPnl& p) { p.Refresh(); }, {2024, 3, 20}, false},
        ReentryCase{"ShowsTheNextMonth", [](TCalenPnl& p) { p.SetMonth(4); }, {2024, 4, 20}, true},
        ReentryCase{"TogglesTheWeekColumn",
                    [](TCalenPnl& p) { p.SetShowWeeks(!p.GetShowWeeks()); },
                    {2024, 3, 20},
                    true},
        ReentryCase{"SetsADecorationOfTheMonth",
                    [](TCalenPnl& p) {
                      p.SetDayDecoration(Serial({2024, 3, 5}), Booked());
                    },
                    {2024, 3, 20},
                    false},
        ReentryCase{"ClearsEveryDecorationSet",
                    [](TCalenPnl& p) {
                      p.SetDayDecoration(Serial({2024, 3, 6}), Booked());
                      p.GetCellDecoration(1);
                      p.ClearDayDecorations();
                    },
                    {2024, 3, 20},
                    false},
        ReentryCase{"GivesItselfAgain",
                    [](TCalenPnl& p) {
                      const TCalenPnl::TDecorationProvider self = p.GetDecorationProvider();
                      p.SetDecorationProvider(self);
                    },
                    {2024, 3, 20},
                    true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
