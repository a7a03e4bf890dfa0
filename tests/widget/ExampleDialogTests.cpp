// The example program's dialog: the label follows clicks and keys, Escape and OK close it, a
// double click picks a day, its range mode shows both ends, and resized it is painted all over.
#include <QLabel>
#include <QLocale>

#include "../common/Unpainted.h"
#include "CalendarDialog.h"
#include "WidgetFixture.h"

namespace {

using namespace widgettest;

// Each test starts with 10 March 2024 selected in an active window; the tests send keys to the
// dialog's focusWidget(), so activation has to come first.
class ExampleDialog : public testing::Test {
 protected:
  ExampleDialog() {
    dialog.calendar()->setSelectedDate(QDate(2024, 3, 10));
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
  }
  QString label() const { return dialog.label()->text(); }
  // Formats with the default locale, so the expected text follows the machine's language settings.
  static QString shown(QDate date) { return QLocale().toString(date, QLocale::LongFormat); }

  CalendarDialog dialog;
};

TEST_F(ExampleDialog, TheLabelFollowsClicksAndKeys) {
  EXPECT_EQ(label(), shown({2024, 3, 10}));
  QTest::mouseClick(dialog.calendar()->focusProxy(), Qt::LeftButton, {},
                    DayCentre(*dialog.calendar(), 21));
  EXPECT_EQ(label(), shown({2024, 3, 21}));
  // Down moves one week, from 21 to 28 March; PageDown then keeps the day and moves to 28 April.
  QTest::keyClick(dialog.focusWidget(), Qt::Key_Down);
  EXPECT_EQ(label(), shown({2024, 3, 28}));
  QTest::keyClick(dialog.focusWidget(), Qt::Key_PageDown);
  EXPECT_EQ(label(), shown({2024, 4, 28}));
}

TEST_F(ExampleDialog, EscapeCancelsAndReturnAccepts) {
  QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  // Rejected is also the result of a dialog nobody has answered, so only the hidden window proves
  // that Escape acted.
  EXPECT_FALSE(dialog.isVisible());
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  // Return goes to the widget with the focus, so the calendar takes it first.
  dialog.calendar()->setFocus();
  QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(ExampleDialog, ResizedTheCalendarIsPaintedAllOver) {
  for (const QSize size : {QSize(420, 380), QSize(260, 300), QSize(600, 240)}) {
    dialog.resize(size);
    // Pending layout and paint events run before the widths are compared and the pixels counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.calendar()->panel()->GetWidth(), dialog.calendar()->width());
    EXPECT_EQ(testutil::UnpaintedPixels(*dialog.calendar()), 0)
        << size.width() << "x" << size.height();
  }
}

TEST_F(ExampleDialog, ADoubleClickOnADayPicksItOnce) {
  QSignalSpy finished(&dialog, &QDialog::finished);
  QWidget* window = dialog.calendar()->focusProxy();
  // Sent to the top-level window, so Qt finds the child under the position itself; the day's
  // centre is therefore mapped from the grid's coordinates to the dialog's.
  QTest::mouseDClick(dialog.windowHandle(), Qt::LeftButton, {},
                     window->mapTo(&dialog, DayCentre(*dialog.calendar(), 21)));
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // The presses of one double click must not close the dialog twice.
  EXPECT_EQ(finished.count(), 1);
  EXPECT_EQ(dialog.calendar()->selectedDate(), QDate(2024, 3, 21));
}

// The dialog's range mode: the label shows both ends, Return accepts with the range kept.
TEST(ExampleRangeDialog, ShowsTheRangeAndReturnKeepsIt) {
  CalendarDialog dialog(nullptr, CalendarPanel::RangeSelection);
  dialog.calendar()->setSelectedDate({2024, 3, 10});
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  dialog.calendar()->setFocus();
  // Each Shift+Right moves the end one day while 10 March stays the start: three keys reach 13
  // March, which is 4 days with both ends counted.
  for (int i = 0; i < 3; ++i)
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Right, Qt::ShiftModifier);
  const QLocale locale;
  EXPECT_EQ(dialog.label()->text(),
            QString("%1 to %2, 4 days")
                .arg(locale.toString(QDate(2024, 3, 10), QLocale::ShortFormat),
                     locale.toString(QDate(2024, 3, 13), QLocale::ShortFormat)));
  QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // Accepting must not collapse the range to a single day.
  EXPECT_EQ(dialog.calendar()->selectionStart(), QDate(2024, 3, 10));
  EXPECT_EQ(dialog.calendar()->selectionEnd(), QDate(2024, 3, 13));
}

}  // namespace
