// The trip example's dialog: its last day is optional and never before its first, and Return
// in a field takes the field's text and ends the dialog.
#include <QLineEdit>

#include "TripDialog.h"
#include "WidgetFixture.h"
#include "calpanel/DateEdit.h"

namespace {

// Opens the trip dialog in an active window for each test, then works its two date fields through
// setters or typed keys. The fixture fixes the locale first, because the typed 3/12/2024 has to be
// read month first on whatever machine runs the test.
class ExampleTrip : public testing::Test {
 protected:
  ExampleTrip() {
    dialog.firstDay()->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    dialog.lastDay()->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
  }
  TripDialog dialog;
};

TEST_F(ExampleTrip, TheLastDayIsOptionalAndNeverBeforeTheFirst) {
  calpanel::DateEdit& first = *dialog.firstDay();
  calpanel::DateEdit& last = *dialog.lastDay();
  EXPECT_EQ(first.date(), QDate::currentDate());
  EXPECT_FALSE(last.date().isValid());
  EXPECT_TRUE(last.allowEmpty());
  first.setDate(QDate(2024, 3, 10));
  EXPECT_EQ(last.minimumDate(), QDate(2024, 3, 10));
  last.setDate(QDate(2024, 3, 14));
  // The last day, the 14th, now lies before the new minimum and has to follow to the 20th.
  first.setDate(QDate(2024, 3, 20));
  EXPECT_EQ(last.date(), QDate(2024, 3, 20)) << "moved up to the first day";
  EXPECT_TRUE(last.calendar()->showWeeks());
  EXPECT_EQ(last.calendar()->holidays(), first.calendar()->holidays());
}

TEST_F(ExampleTrip, ReturnInAFieldTakesItsTextAndAccepts) {
  dialog.firstDay()->setDate(QDate(2024, 3, 10));
  QLineEdit* field = dialog.lastDay()->lineEdit();
  field->setFocus();
  // 12 March is later than the first day, so the minimum does not interfere.
  QTest::keyClicks(field, "3/12/2024");
  // One Return has to do both: take the text as the date and accept the dialog.
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(dialog.lastDay()->date(), QDate(2024, 3, 12));
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
