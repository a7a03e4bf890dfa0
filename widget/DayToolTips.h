// Shows the tooltip of the day under the mouse in a calendar widget's panel window.
#pragma once

#include <QObject>

namespace calpanel {

class CalendarPanel;

class DayToolTips : public QObject {
 public:
  DayToolTips(CalendarPanel& calendar, QObject* parent) : QObject(parent), m_calendar(calendar) {}
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  CalendarPanel& m_calendar;
};

}  // namespace calpanel
