// The popup on the screen: below a field with room under it, above one at the screen's foot,
// moved inside at the right edge; always on the field's screen at that screen's device pixel
// ratio (the ratio runs set QT_SCALE_FACTOR).
#include <QScreen>

#include "DateEditFixture.h"
#include "tests/common/ParamName.h"

namespace {

using calpanel::DateEdit;

enum class Side { Below, Above };

struct PlaceCase {
  const char* name;
  double x, y;  // where the field goes, as parts of the room the screen leaves it
  Side side;
};

class Placement : public testing::TestWithParam<PlaceCase> {};

TEST_P(Placement, NearTheScreensEdges) {
  const PlaceCase& c = GetParam();
  DateEdit edit;
  edit.setDate(QDate(2024, 3, 10));
  edit.resize(edit.sizeHint());
  const QRect screen = edit.screen()->availableGeometry();
  const QPoint at(screen.x() + static_cast<int>(c.x * (screen.width() - edit.width())),
                  screen.y() + static_cast<int>(c.y * (screen.height() - edit.height())));
  edit.move(at);
  edit.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
  ASSERT_EQ(edit.mapToGlobal(QPoint(0, 0)), at) << "the window stands where it was put";
  edit.showPopup();
  QWidget* popup = edit.calendar()->window();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
  const QRect field(at, edit.size());
  const QRect shown = popup->frameGeometry();
  EXPECT_TRUE(screen.contains(shown));
  if (c.side == Side::Below)
    EXPECT_EQ(shown.top(), field.bottom() + 1);
  else
    EXPECT_EQ(shown.bottom() + 1, field.top());
  if (at.x() + shown.width() <= screen.x() + screen.width())
    EXPECT_EQ(shown.left(), field.left());
  else
    EXPECT_EQ(shown.right(), screen.right());
  EXPECT_EQ(popup->screen(), edit.screen());
  EXPECT_EQ(popup->devicePixelRatio(), edit.devicePixelRatio());
  EXPECT_EQ(popup->devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
}

const PlaceCase PlaceTable[] = {
    {"top left below", 0, 0, Side::Below},
    {"middle below", 0.5, 0.4, Side::Below},
    {"foot above", 0.2, 1, Side::Above},
    {"right edge moved inside", 1, 0.1, Side::Below},
    {"bottom right corner above and inside", 1, 1, Side::Above},
};

INSTANTIATE_TEST_SUITE_P(Fields, Placement, testing::ValuesIn(PlaceTable), testutil::ParamName());

}  // namespace
