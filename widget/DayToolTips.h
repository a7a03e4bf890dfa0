// Shows the tooltip of the day under the mouse in a calendar widget's panel window.
#pragma once

#include <QObject>
#include <QPointer>

#include "calpanel/CalendarPanel.h"

namespace calpanel {

// The window may outlive the widget for a moment (see ~CalendarPanel): then it shows nothing.
class DayToolTips : public QObject {
 public:
  DayToolTips(CalendarPanel* calendar, QObject* parent) : QObject(parent), m_calendar(calendar) {}
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<CalendarPanel> m_calendar;
};

}  // namespace calpanel
