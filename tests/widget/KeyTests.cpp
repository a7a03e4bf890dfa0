// Focus and keys in a dialog: the eight navigation keys move the date, Escape and Return reach
// the dialog, other keys go on to it, Tab and a click move the focus, and the focus shows.
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "WidgetFixture.h"
#include "calpanel/vcl/qt/DeviceScale.h"
#include "tests/common/ParamName.h"

namespace {

using namespace widgettest;

// Counts the key presses that reach a widget, other than those of the modifier keys.
class KeyCounter : public QObject {
 public:
  explicit KeyCounter(QWidget& widget) { widget.installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() != Qt::Key_Shift)
      ++Presses;
    return false;
  }
  int Presses = 0;
};

// A dialog with the calendar, a line edit and OK (the default button) and Cancel; the calendar
// has the focus and shows 10 March 2024.
class DialogKeys : public testing::Test {
 protected:
  DialogKeys() {
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(calendar);
    layout->addWidget(edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    calendar->setShowDate(true);  // the month buttons are no candidates for the default button
    calendar->setSelectedDate(QDate(2024, 3, 10));
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    calendar->setFocus(Qt::OtherFocusReason);
  }
  QWidget* focused() const { return dialog.focusWidget(); }
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(focused(), key, modifiers);
  }

  QDialog dialog;
  CalendarPanel* calendar = new CalendarPanel;  // owned by the dialog
  QLineEdit* edit = new QLineEdit;
};

struct KeyCase {
  const char* Name;
  Qt::Key Key;
  QDate To;
};

class NavigationKeys : public DialogKeys, public testing::WithParamInterface<KeyCase> {};

TEST_P(NavigationKeys, MoveTheDateAndStayWithThePanel) {
  KeyCounter reaching(dialog);
  press(GetParam().Key);
  EXPECT_EQ(calendar->selectedDate(), GetParam().To);
  EXPECT_EQ(reaching.Presses, 0);
  EXPECT_TRUE(dialog.isVisible());
}

const KeyCase navigation[] = {
    {"Left", Qt::Key_Left, {2024, 3, 9}},      {"Right", Qt::Key_Right, {2024, 3, 11}},
    {"Up", Qt::Key_Up, {2024, 3, 3}},          {"Down", Qt::Key_Down, {2024, 3, 17}},
    {"PageUp", Qt::Key_PageUp, {2024, 2, 10}}, {"PageDown", Qt::Key_PageDown, {2024, 4, 10}},
    {"End", Qt::Key_End, {2023, 3, 10}},       {"Home", Qt::Key_Home, {2025, 3, 10}},
};
INSTANTIATE_TEST_SUITE_P(Keys, NavigationKeys, testing::ValuesIn(navigation),
                         testutil::ParamName());

TEST_F(DialogKeys, TheFocusIsOnThePanel) {
  EXPECT_EQ(calendar->focusPolicy(), Qt::StrongFocus);
  EXPECT_TRUE(calendar->hasFocus());
  EXPECT_EQ(focused(), calendar->focusProxy());
}

TEST_F(DialogKeys, EscapeClosesTheDialog) {
  press(Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(DialogKeys, ReturnPressesTheDefaultButton) {
  press(Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(calendar->selectedDate(), QDate(2024, 3, 10));
}

TEST_F(DialogKeys, OtherKeysGoOnToTheDialog) {
  KeyCounter reaching(dialog);
  for (Qt::Key key : {Qt::Key_Space, Qt::Key_A, Qt::Key_7, Qt::Key_F2, Qt::Key_Delete}) press(key);
  press(Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(reaching.Presses, 5);
  EXPECT_EQ(calendar->selectedDate(), QDate(2024, 3, 9));
  EXPECT_TRUE(dialog.isVisible());
}

// The calendar is one Tab stop: Tab goes on to the next widget, past the month buttons, and
// Shift+Tab comes back.
TEST_F(DialogKeys, TabMovesTheFocusOnAndBack) {
  press(Qt::Key_Tab);
  EXPECT_EQ(focused(), edit);
  press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(calendar->isAncestorOf(focused()));
}

TEST_F(DialogKeys, AClickTakesTheFocusAndTheFocusShows) {
  // The ring's logical pixel (1, 1), its first device pixel at any ratio.
  const auto ring = [this] {
    const QImage image = calendar->grab().toImage();
    const int at = vcl::TDeviceScale(image.devicePixelRatio()).Edge(1);
    return image.pixelColor(at, at);
  };
  const QColor highlight = calendar->palette().color(QPalette::Highlight);
  EXPECT_EQ(ring(), highlight);
  edit->setFocus(Qt::OtherFocusReason);
  EXPECT_NE(ring(), highlight);
  QTest::mouseClick(calendar->focusProxy(), Qt::LeftButton, {}, DayCentre(*calendar, 20));
  EXPECT_TRUE(calendar->hasFocus());
  EXPECT_EQ(calendar->selectedDate(), QDate(2024, 3, 20));
  EXPECT_EQ(ring(), highlight);
}

}  // namespace
