// Presses and double clicks on the 250 x 177 panel with the month header and the week column:
// grid 35..245 x 46..172, cells 30 x 21. September 2024 begins on a Sunday, so with weeks from
// Sunday cell 1 holds day 1, day 30 is cell 30, cells 31..35 hold days of October and row 6 is
// blank.
#include <gtest/gtest.h>

#include "InputFixture.h"
#include "tests/common/ParamName.h"

namespace {

using namespace inputtest;

const TYmd kStart{2024, 9, 15};  // cell 15

// The centre of a grid cell on this panel.
TPoint Centre(int index) {
  return {35 + (index - 1) % 7 * 30 + 15, 46 + (index - 1) / 7 * 21 + 10};
}

struct TPressCase {
  const char* Where;
  TPoint At;
  int Day;  // the day of September selected; 0 when the press does nothing
};

void PrintTo(const TPressCase& c, std::ostream* os) {
  *os << c.Where << " (" << c.At.X << ", " << c.At.Y << ")";
}

const TPressCase kPresses[] = {
    {"cell 1 by its top left pixel", {36, 47}, 1},
    {"the column line at 65, which belongs to column 1", {65, 47}, 1},
    {"the first pixel of column 2", {66, 47}, 2},
    {"the top of grid row 2", {36, 67}, 8},
    {"the last day", Centre(30), 30},
    {"the selected day", Centre(15), 15},
    {"the left edge of the grid", {35, 50}, 0},
    {"the right edge of the grid", {245, 100}, 0},
    {"the top edge of the grid", {100, 46}, 0},
    {"the bottom edge of the grid", {100, 172}, 0},
    {"a day of October", Centre(31), 0},
    {"a blank cell", Centre(36), 0},
    {"the last cell, blank", {244, 171}, 0},
    {"the week column", {20, 100}, 0},
    {"the month header", {125, 12}, 0},
    {"the day names", {125, 35}, 0},
    {"outside the panel", {400, 400}, 0},
};

class Press : public testing::TestWithParam<std::tuple<TPressCase, TMouseButton, TShiftState>> {};

TEST_P(Press, SelectsOnlyADayOfTheShownMonth) {
  const auto& [c, button, shift] = GetParam();
  auto panel = MakePanel(kStart);
  const int oldIndex = panel->GetCurIndex();
  TInputProbe probe(*panel);

  panel->MouseDown(button, shift, c.At.X, c.At.Y);

  EXPECT_EQ(panel->GetMouseX(), c.At.X);
  EXPECT_EQ(panel->GetMouseY(), c.At.Y);
  EXPECT_EQ(probe.Beeps(), 0);
  if (c.Day == 0) {
    EXPECT_EQ(panel->Selected(), kStart);
    EXPECT_EQ(panel->GetCurIndex(), oldIndex);
    EXPECT_EQ(probe.Events(), 0);
    ExpectRedraw(*panel, probe, TRedraw::None, 0, 0);
  } else {
    EXPECT_EQ(panel->Selected(), (TYmd{2024, 9, c.Day}));
    EXPECT_EQ(panel->GetCurIndex(), c.Day);
    EXPECT_EQ(panel->GetPrevIndex(), oldIndex);
    EXPECT_EQ(probe.EventDates, (std::vector<TYmd>{{2024, 9, c.Day}}));
    ExpectRedraw(*panel, probe, TRedraw::TwoCells, oldIndex, c.Day);
  }
}

std::string PressName(const testing::TestParamInfo<Press::ParamType>& info) {
  const auto& [c, button, shift] = info.param;
  const char* buttonName = button == mbLeft ? "left" : button == mbRight ? "right" : "middle";
  return testutil::TestName(std::string(c.Where) + " " + buttonName +
                            (shift.Empty() ? "" : " with Shift Ctrl Alt"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Press,
    testing::Combine(testing::ValuesIn(kPresses), testing::Values(mbLeft, mbRight, mbMiddle),
                     testing::Values(TShiftState{}, TShiftState{ssShift, ssCtrl, ssAlt})),
    PressName);

// OnMouseDown runs first and sees the old date; OnDateChange sees the new one with its cell
// already drawn bold.
TEST(PressOrder, MouseDownHandlerBeforeTheMoveDateChangeAfterTheDrawing) {
  auto panel = MakePanel(kStart);
  TInputProbe probe(*panel);
  std::vector<std::string> seen;
  panel->OnMouseDown = [&](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
    EXPECT_EQ(sender, panel.get());
    EXPECT_EQ(button, mbRight);
    EXPECT_EQ(shift, TShiftState{ssRight});
    EXPECT_EQ((TPoint{x, y}), Centre(20));
    EXPECT_EQ(panel->Selected(), kStart);
    EXPECT_TRUE(probe.Drawn.empty());
    seen.push_back("mouse down");
  };
  panel->SetOnDateChange([&](TObject*) {
    EXPECT_EQ(panel->Selected(), (TYmd{2024, 9, 20}));
    EXPECT_TRUE(probe.DrewBold(20));
    seen.push_back("date change");
  });
  panel->MouseDown(mbRight, {ssRight}, Centre(20).X, Centre(20).Y);
  EXPECT_EQ(seen, (std::vector<std::string>{"mouse down", "date change"}));
}

TEST(PressOrder, MouseUpOnlyRaisesOnMouseUp) {
  auto panel = MakePanel(kStart);
  TInputProbe probe(*panel);
  int ups = 0;
  panel->OnMouseUp = [&](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
    EXPECT_EQ(sender, panel.get());
    EXPECT_EQ(button, mbMiddle);
    EXPECT_EQ(shift, TShiftState{ssCtrl});
    EXPECT_EQ((TPoint{x, y}), Centre(3));
    ++ups;
  };
  panel->MouseUp(mbMiddle, {ssCtrl}, Centre(3).X, Centre(3).Y);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(panel->Selected(), kStart);
  EXPECT_EQ(panel->GetMouseX(), 0);  // a release is no press
  EXPECT_EQ(probe.Events(), 0);
  ExpectRedraw(*panel, probe, TRedraw::None, 0, 0);
}

// With weeks from Monday 1 September 2024 moves to the last column, cell 7.
TEST(PressConvention, WeeksFromMondayPlaceTheDaysAfresh) {
  auto panel = MakePanel(kStart, {.GermanDate = true});
  TInputProbe probe(*panel);
  panel->MouseDown(mbLeft, {}, Centre(1).X, Centre(1).Y);  // 26 August
  EXPECT_EQ(panel->Selected(), kStart);
  panel->MouseDown(mbLeft, {}, Centre(7).X, Centre(7).Y);
  EXPECT_EQ(panel->Selected(), (TYmd{2024, 9, 1}));
  panel->MouseDown(mbLeft, {}, Centre(36).X, Centre(36).Y);
  EXPECT_EQ(panel->Selected(), (TYmd{2024, 9, 30}));
  EXPECT_EQ(probe.Events(), 2);
}

// A double click counts where its first press lay inside the grid, edges and cells without a
// day of the month included.
struct TDoubleCase {
  const char* Where;
  TPoint At;
  bool Raised;
};

void PrintTo(const TDoubleCase& c, std::ostream* os) {
  *os << c.Where;
}

const TDoubleCase kDoubles[] = {
    {"a day", Centre(10), true},
    {"a blank cell", Centre(40), true},
    {"a day of October", Centre(33), true},
    {"the left edge of the grid", {35, 50}, true},
    {"the bottom right corner of the grid", {245, 172}, true},
    {"the week column", {20, 100}, false},
    {"the month header", {125, 12}, false},
    {"the day names", {125, 35}, false},
    {"below the grid", {125, 174}, false},
};

class DoubleClick : public testing::TestWithParam<TDoubleCase> {};

TEST_P(DoubleClick, RaisesOnDblClickOnlyInsideTheGrid) {
  const TDoubleCase& c = GetParam();
  auto panel = MakePanel(kStart);
  int doubles = 0;
  panel->OnDblClick = [&](TObject* sender) {
    EXPECT_EQ(sender, panel.get());
    ++doubles;
  };
  // As the platform delivers it: first press, double click, second press.
  panel->MouseDown(mbLeft, {ssLeft}, c.At.X, c.At.Y);
  panel->DblClick();
  panel->MouseDown(mbLeft, {ssLeft, ssDouble}, c.At.X, c.At.Y);
  EXPECT_EQ(doubles, c.Raised ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, DoubleClick, testing::ValuesIn(kDoubles), testutil::ParamName());

}  // namespace
