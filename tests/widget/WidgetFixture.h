// Calendar widgets on shown windows for the widget tests, with counters of warning beeps and
// of the widget's two date signals.
#pragma once

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "calpanel/CalendarPanel.h"
#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/Windows.h"
#include "calpanel/vcl/qt/HostWidget.h"
#include "tests/common/BeepCounter.h"

namespace widgettest {

using calpanel::CalendarPanel;

using testutil::BeepCounter;

// Where a day of the shown month is, in the panel's window.
inline QPoint DayCentre(const CalendarPanel& calendar, int day) {
  const Calpnl::TCalenPnl& panel = *calendar.panel();
  const vcl::TRect r = panel.GetRectFromIndex(panel.GetMonthBegin() + day - 1);
  return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

// A shown window whose vertical layout holds one calendar widget, showing 10 March 2024.
class WidgetWindow : public testing::Test {
 protected:
  WidgetWindow() {
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(calendar);
    calendar->setSelectedDate(QDate(2024, 3, 10));
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  // The panel's own window, where its keys and presses arrive.
  QWidget* panelWindow() const { return calendar->focusProxy(); }

  QWidget window;
  QVBoxLayout* layout = new QVBoxLayout(&window);
  CalendarPanel* calendar = new CalendarPanel;  // owned by the window
};

}  // namespace widgettest
