// A disabled widget paints its texts in the palette's disabled colours and refuses the focus,
// keys, clicks and its month buttons, without a beep.
#include "TextContrast.h"
#include "WidgetFixture.h"

namespace {

using namespace widgettest;

class Disabled : public WidgetWindow {
 protected:
  Disabled() { calendar->setShowDate(true); }
  // Grabs the panel's window anew on each call, so the colours are those of the current enabled
  // state. GetMonthBegin() is the index of day 1, so day 18 lies 17 cells after it.
  CellColours day(int day) {
    const Calpnl::TCalenPnl& panel = *calendar->panel();
    return ColoursIn(panelWindow()->grab().toImage(),
                     panel.GetRectFromIndex(panel.GetMonthBegin() + day - 1));
  }
  QColor colour(QPalette::ColorGroup group) const {
    return calendar->palette().color(group, QPalette::WindowText);
  }
};

TEST_F(Disabled, TextsTakeTheDisabledColoursAndComeBack) {
  // With one colour for both groups, text that ignores the disabled state could still pass the
  // checks below.
  ASSERT_NE(colour(QPalette::Disabled), colour(QPalette::Active));
  const vcl::TColor enabled = day(18).Text;
  calendar->setEnabled(false);
  EXPECT_EQ(day(18).Text, Rgb(colour(QPalette::Disabled).rgb()));
  EXPECT_EQ(day(16).Text, Rgb(colour(QPalette::Disabled).rgb()));  // a Saturday, purple before
  calendar->setEnabled(true);
  EXPECT_EQ(day(18).Text, enabled);
}

TEST_F(Disabled, RefusesFocusKeysClicksAndButtonsWithoutABeep) {
  calendar->setEnabled(false);
  BeepCounter beeps;
  QSignalSpy changes(calendar, &CalendarPanel::selectedDateChanged);
  calendar->setFocus(Qt::OtherFocusReason);
  // focusWidget() may be null, for which isAncestorOf() gives false, so having no focus at all
  // passes too.
  EXPECT_FALSE(calendar->isAncestorOf(QApplication::focusWidget()));
  // Keys go straight to the panel's window, as no focus would lead them there. Right alone would
  // give 11 March, PageDown alone 10 April.
  QTest::keyClick(panelWindow(), Qt::Key_Right);
  QTest::keyClick(panelWindow(), Qt::Key_PageDown);
  QTest::mouseClick(panelWindow(), Qt::LeftButton, {}, DayCentre(*calendar, 20));
  QTest::mouseClick(vcl::HostWidgetOf(*calendar->panel()->GetNextMonthButton()), Qt::LeftButton);
  EXPECT_EQ(calendar->selectedDate(), QDate(2024, 3, 10));
  // Catches a date that moved and came back, which the comparison above would miss.
  EXPECT_EQ(changes.count(), 0);
  EXPECT_EQ(beeps.count, 0);
}

}  // namespace
