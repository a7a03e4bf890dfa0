// Where a field's popup goes, for fields at the screen's edges and corners, left to right and
// right to left.
#include <gtest/gtest.h>

#include "tests/common/ParamName.h"
#include "widget/PopupPlacement.h"

namespace {

struct PlacementCase {
  const char* name;
  QRect field;
  bool rightToLeft;
  QPoint expected;
};

const QRect Screen(0, 0, 1024, 768);
const QSize Popup(200, 180);

class PopupPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(PopupPlacement, BelowAboveAndInsideTheScreen) {
  const PlacementCase& c = GetParam();
  const QPoint at = calpanel::PopupPosition(c.field, Popup, Screen, c.rightToLeft);
  EXPECT_EQ(at, c.expected) << at.x() << "," << at.y();
  EXPECT_TRUE(Screen.contains(QRect(at, Popup)));
}

const PlacementCase PlacementTable[] = {
    {"below", {100, 100, 150, 24}, false, {100, 124}},
    {"below right to left", {100, 100, 150, 24}, true, {50, 124}},
    {"above at the bottom", {100, 700, 150, 24}, false, {100, 520}},
    {"just fits below", {100, 564, 150, 24}, false, {100, 588}},
    {"one pixel short below", {100, 565, 150, 24}, false, {100, 385}},
    {"moved left at the right edge", {900, 100, 150, 24}, false, {824, 124}},
    {"right to left at the left edge", {0, 100, 150, 24}, true, {0, 124}},
    {"above and moved left in the corner", {950, 740, 74, 24}, false, {824, 560}},
    {"field beyond the left edge", {-60, 100, 150, 24}, false, {0, 124}},
};

INSTANTIATE_TEST_SUITE_P(Fields, PopupPlacement, testing::ValuesIn(PlacementTable),
                         testutil::ParamName());

// A screen too short for either side: the side with more room, moved inside the screen.
TEST(PopupPlacementShortScreen, TakesTheRoomierSideWithinTheScreen) {
  const QRect shortScreen(0, 0, 1024, 300);
  EXPECT_EQ(calpanel::PopupPosition({100, 60, 150, 24}, Popup, shortScreen, false),
            QPoint(100, 84));
  EXPECT_EQ(calpanel::PopupPosition({100, 200, 150, 24}, Popup, shortScreen, false),
            QPoint(100, 20));
}

// Screens of a desktop need not start at the origin.
TEST(PopupPlacementShortScreen, FollowsAScreenAwayFromTheOrigin) {
  const QRect second(1024, -200, 800, 600);
  EXPECT_EQ(calpanel::PopupPosition({1500, 350, 150, 24}, Popup, second, false), QPoint(1500, 170));
}

}  // namespace
