// The popup of the date field: opened by the button, Alt+Down and F4; a click on a day or
// Return takes the date and closes it, Escape and a click outside close it and keep the date,
// "No date" and Delete empty the field where that is allowed.
#include <QAccessible>
#include <QMetaEnum>
#include <QProcess>
#include <QPushButton>

#include "DateEditFixture.h"
#include "tests/common/ParamName.h"
#include "tests/common/Warnings.h"

namespace {

using namespace dateedittest;

struct Opener {
  const char* name;
  void (*open)(DateEditOnX&);
};

class Opening : public DateEditOnX, public testing::WithParamInterface<Opener> {};

TEST_P(Opening, ShowsTheFieldsDateWithTheKeys) {
  GetParam().open(*this);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(popup()));
  EXPECT_EQ(edit->calendar()->selectedDate(), QDate(2024, 3, 10));
  EXPECT_EQ(QApplication::focusWidget(), edit->calendar()->focusProxy());
  EXPECT_EQ(QApplication::activePopupWidget(), popup());
  key(Qt::Key_Right);  // the keys move the calendar's date, not the field's
  EXPECT_EQ(edit->calendar()->selectedDate(), QDate(2024, 3, 11));
  EXPECT_EQ(edit->date(), QDate(2024, 3, 10));
  EXPECT_EQ(changed.count(), 0);
}

const Opener Openers[] = {
    {"button", [](DateEditOnX& f) { QTest::mouseClick(f.button(), Qt::LeftButton); }},
    {"alt down", [](DateEditOnX& f) { f.key(Qt::Key_Down, Qt::AltModifier); }},
    {"f4", [](DateEditOnX& f) { f.key(Qt::Key_F4); }},
};

INSTANTIATE_TEST_SUITE_P(By, Opening, testing::ValuesIn(Openers), testutil::ParamName());

using DateEditPopup = DateEditOnX;

TEST_F(DateEditPopup, AClickOnADayTakesItAndCloses) {
  open();
  clickDay(21);
  settle();
  EXPECT_FALSE(popup()->isVisible());
  EXPECT_EQ(edit->date(), QDate(2024, 3, 21));
  EXPECT_EQ(edit->lineEdit()->text(), "3/21/2024");
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed[0][0].toDate(), QDate(2024, 3, 21));
  EXPECT_EQ(finished.count(), 1);
  EXPECT_TRUE(QTest::qWaitFor([this] { return edit->lineEdit()->hasFocus(); }));
}

// A press on the day names, above the days, takes nothing.
TEST_F(DateEditPopup, PressesBesideTheDaysTakeNothing) {
  open();
  const Calpnl::TCalenPnl& panel = *edit->calendar()->panel();
  const vcl::TRect grid = panel.GetGridRect();
  QTest::mouseClick(edit->calendar()->focusProxy(), Qt::LeftButton, {},
                    {(grid.Left + grid.Right) / 2, grid.Top - panel.GetRowHeight() / 2});
  settle();
  EXPECT_TRUE(popup()->isVisible());
  EXPECT_EQ(edit->date(), QDate(2024, 3, 10));
  EXPECT_EQ(changed.count(), 0);
}

class PickByKeys : public DateEditOnX, public testing::WithParamInterface<Qt::Key> {};

TEST_P(PickByKeys, TheKeysMoveAndReturnTakes) {
  open();
  key(Qt::Key_Right);
  key(Qt::Key_Down);
  key(Qt::Key_PageDown);
  key(GetParam());
  settle();
  EXPECT_FALSE(popup()->isVisible());
  EXPECT_EQ(edit->date(), QDate(2024, 4, 18));
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(finished.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, PickByKeys, testing::Values(Qt::Key_Return, Qt::Key_Enter),
                         [](const testing::TestParamInfo<Qt::Key>& info) {
                           return std::string(info.param == Qt::Key_Return ? "Return" : "Enter");
                         });

// The popup's calendar takes single dates whatever mode a program asks of it, so that the keys
// and a click pick the field's date.
struct ModeCase {
  const char* name;
  calpanel::CalendarPanel::SelectionMode mode;
  bool byProperty;
};

class PopupMode : public DateEditOnX, public testing::WithParamInterface<ModeCase> {};

TEST_P(PopupMode, OtherModesAreRefusedAndTheKeysStillPick) {
  calpanel::CalendarPanel* calendar = edit->calendar();
  QSignalSpy modeChanged(calendar, &calpanel::CalendarPanel::selectionModeChanged);
  {
    const testutil::Warnings warnings;
    if (GetParam().byProperty)
      calendar->setProperty("selectionMode", GetParam().mode);
    else
      calendar->setSelectionMode(GetParam().mode);
    ASSERT_EQ(warnings.Taken().size(), 1);
    const QString warning = warnings.Taken().first();
    EXPECT_TRUE(warning.contains("selectionMode")) << warning.toStdString();
    EXPECT_TRUE(warning.contains(
        QMetaEnum::fromType<calpanel::CalendarPanel::SelectionMode>().valueToKey(GetParam().mode)))
        << warning.toStdString();
  }
  EXPECT_EQ(calendar->selectionMode(), calpanel::CalendarPanel::SingleSelection);
  EXPECT_EQ(modeChanged.count(), 0);
  open();
  key(Qt::Key_Right);
  key(Qt::Key_Return);
  settle();
  EXPECT_EQ(edit->date(), QDate(2024, 3, 11));
  open();
  clickDay(20);
  settle();
  EXPECT_EQ(edit->date(), QDate(2024, 3, 20));
}

const ModeCase ModeCases[] = {
    {"NoSelection", calpanel::CalendarPanel::NoSelection, false},
    {"RangeSelection", calpanel::CalendarPanel::RangeSelection, false},
    {"NoSelectionAsAProperty", calpanel::CalendarPanel::NoSelection, true},
    {"RangeSelectionAsAProperty", calpanel::CalendarPanel::RangeSelection, true},
};

INSTANTIATE_TEST_SUITE_P(Modes, PopupMode, testing::ValuesIn(ModeCases), testutil::ParamName());

TEST_F(DateEditPopup, EscapeClosesAndKeepsTheDate) {
  open();
  key(Qt::Key_Right);
  key(Qt::Key_PageDown);
  key(Qt::Key_Escape);
  settle();
  EXPECT_FALSE(popup()->isVisible());
  EXPECT_EQ(edit->date(), QDate(2024, 3, 10));
  EXPECT_EQ(changed.count(), 0);
  EXPECT_EQ(finished.count(), 0);
  open();  // it shows the field's date again
  EXPECT_EQ(edit->calendar()->selectedDate(), QDate(2024, 3, 10));
}

TEST_F(DateEditPopup, AClickOutsideClosesAndKeepsTheDate) {
  open();
  key(Qt::Key_Right);
  QTest::mouseClick(other, Qt::LeftButton);
  settle();
  EXPECT_FALSE(popup()->isVisible());
  EXPECT_EQ(edit->date(), QDate(2024, 3, 10));
  EXPECT_EQ(changed.count(), 0);
}

// The press that closes the popup on its own button does not open it again.
TEST_F(DateEditPopup, TheButtonClosesAnOpenPopup) {
  open();
  QTest::mouseClick(button(), Qt::LeftButton);
  settle();
  EXPECT_FALSE(popup()->isVisible());
}

// The X server's own events, from xdotool: its pointer grab for the popup included.
class DateEditXdotool : public DateEditOnX {
 protected:
  // The pointer first, and the press once Qt has seen it arrive.
  static void clickAt(QPoint global) {
    ASSERT_EQ(QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(global.x()),
                                            QString::number(global.y())}),
              0);
    QTest::qWait(50);
    ASSERT_EQ(QProcess::execute("xdotool", {"click", "1"}), 0);
  }
};

TEST_F(DateEditXdotool, ClicksOnADayAndOutside) {
  open();
  const QWidget* days = edit->calendar()->focusProxy();
  clickAt(days->mapToGlobal(widgettest::DayCentre(*edit->calendar(), 14)) *
          days->devicePixelRatio());
  EXPECT_TRUE(QTest::qWaitFor([this] { return edit->date() == QDate(2024, 3, 14); }));
  EXPECT_FALSE(popup()->isVisible());

  open();
  clickAt(other->mapToGlobal(other->rect().center()) * other->devicePixelRatio());
  EXPECT_TRUE(QTest::qWaitFor([this] { return !popup()->isVisible(); }));
  EXPECT_EQ(edit->date(), QDate(2024, 3, 14));
  EXPECT_EQ(changed.count(), 1);
}

using DateEditEmpty = DateEditOnX;

TEST_F(DateEditEmpty, NoDateAndDeleteEmptyTheFieldWhereAllowed) {
  const auto noDate = [this] {
    for (auto* b : popup()->findChildren<QPushButton*>())
      if (b->text() == "No date") return b;
    return static_cast<QPushButton*>(nullptr);
  };
  open();
  ASSERT_NE(noDate(), nullptr);
  EXPECT_FALSE(noDate()->isVisible());
  key(Qt::Key_Delete);  // not allowed: nothing happens
  settle();
  EXPECT_TRUE(popup()->isVisible());
  EXPECT_EQ(edit->date(), QDate(2024, 3, 10));
  key(Qt::Key_Escape);

  edit->setAllowEmpty(true);
  open();
  ASSERT_TRUE(noDate()->isVisible());
  QTest::mouseClick(noDate(), Qt::LeftButton);
  settle();
  EXPECT_FALSE(popup()->isVisible());
  EXPECT_FALSE(edit->date().isValid());
  EXPECT_EQ(edit->lineEdit()->text(), "");
  EXPECT_EQ(edit->lineEdit()->placeholderText(), "No date");
  ASSERT_EQ(changed.count(), 1);
  EXPECT_FALSE(changed[0][0].toDate().isValid());

  // Empty, the popup shows today; Delete there leaves the field empty, and changes nothing.
  open();
  EXPECT_EQ(edit->calendar()->selectedDate(), QDate::currentDate());
  key(Qt::Key_Delete);
  settle();
  EXPECT_FALSE(popup()->isVisible());
  EXPECT_EQ(changed.count(), 1);
}

TEST_F(DateEditEmpty, TheProgramMayEmptyTheFieldAlways) {
  ASSERT_FALSE(edit->allowEmpty());
  edit->setDate(QDate());
  EXPECT_FALSE(edit->date().isValid());
  EXPECT_EQ(edit->lineEdit()->text(), "");
  EXPECT_EQ(changed.count(), 1);
  edit->setDate(QDate());
  EXPECT_EQ(changed.count(), 1);
}

TEST_F(DateEditEmpty, DeletedTextEmptiesTheFieldOnlyWhereAllowed) {
  type("");
  key(Qt::Key_Return);
  EXPECT_EQ(edit->refusal(), "A date is needed");
  EXPECT_EQ(edit->date(), QDate(2024, 3, 10));
  key(Qt::Key_Tab);  // leaving puts the date back
  EXPECT_EQ(edit->lineEdit()->text(), "3/10/2024");
  EXPECT_EQ(changed.count(), 0);

  edit->setAllowEmpty(true);
  edit->setFocus();
  type("");
  key(Qt::Key_Return);
  EXPECT_EQ(edit->refusal(), "");
  EXPECT_FALSE(edit->date().isValid());
  EXPECT_EQ(changed.count(), 1);
}

// The range is the calendar's: its days outside cannot be picked, and a narrower range moves
// the date, from either side.
using DateEditRange = DateEditOnX;

TEST_F(DateEditRange, DaysOutsideTheRangeCannotBePicked) {
  edit->setDateRange(QDate(2024, 3, 5), QDate(2024, 3, 20));
  open();
  clickDay(25);
  settle();
  EXPECT_TRUE(popup()->isVisible());
  key(Qt::Key_Return);
  settle();
  EXPECT_EQ(edit->date(), QDate(2024, 3, 10));
  EXPECT_EQ(changed.count(), 0);
}

TEST_F(DateEditRange, ANarrowerRangeMovesTheDate) {
  edit->setMinimumDate(QDate(2024, 3, 15));
  EXPECT_EQ(edit->date(), QDate(2024, 3, 15));
  edit->calendar()->setMaximumDate(QDate(2024, 3, 1));  // the minimum follows it down
  EXPECT_EQ(edit->maximumDate(), QDate(2024, 3, 1));
  EXPECT_EQ(edit->date(), QDate(2024, 3, 1));
  EXPECT_EQ(changed.count(), 2);
  edit->setDate(QDate(2025, 1, 1));  // moved to the nearer end
  EXPECT_EQ(edit->date(), QDate(2024, 3, 1));
  edit->clearMinimumDate();
  edit->clearMaximumDate();
  EXPECT_EQ(edit->minimumDate(), QDate(1, 1, 1));
  EXPECT_EQ(edit->maximumDate(), QDate(9999, 12, 31));
}

// The popup is a window of its own, which inherits neither from the field.
TEST_F(DateEditPopup, TheCalendarTakesTheFieldsLocaleAndDirection) {
  edit->setLocale(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(edit->calendar()->locale(), QLocale(QLocale::German, QLocale::Germany));
  edit->setLayoutDirection(Qt::RightToLeft);
  EXPECT_TRUE(edit->calendar()->isRightToLeft());
  open();
  const QRect field(edit->mapToGlobal(QPoint(0, 0)), edit->size());
  EXPECT_EQ(popup()->frameGeometry().right(), field.right()) << "its right edge at the field's";
}

TEST_F(DateEditPopup, AccessibleNamesOfTheFieldAndItsButton) {
  QAccessibleInterface* field = QAccessible::queryAccessibleInterface(edit->lineEdit());
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->role(), QAccessible::EditableText);
  EXPECT_EQ(field->text(QAccessible::Name), "Date");
  EXPECT_EQ(field->text(QAccessible::Value), "3/10/2024");
  QAccessibleInterface* opener = QAccessible::queryAccessibleInterface(button());
  ASSERT_NE(opener, nullptr);
  EXPECT_EQ(opener->role(), QAccessible::Button);
  EXPECT_EQ(opener->text(QAccessible::Name), "Open the calendar");
}

}  // namespace
