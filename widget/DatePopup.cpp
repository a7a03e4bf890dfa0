#include "DatePopup.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "calpanel/CalendarPanel.h"

namespace calpanel {

DatePopup::DatePopup(QWidget* field)
    : QFrame(field, Qt::Popup),
      m_calendar(new CalendarPanel),
      m_noDate(new QPushButton(tr("No date"))) {
  setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
  m_calendar->setShowDate(true);             // the month header and its buttons
  m_calendar->m_singleSelectionOnly = true;  // a field takes one date, by the keys too
  m_noDate->setFocusPolicy(Qt::NoFocus);     // the keys stay with the calendar
  m_noDate->setFlat(true);
  m_noDate->hide();
  connect(m_noDate, &QPushButton::clicked, this, [this] { take(QDate()); });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->setSpacing(0);
  layout->addWidget(m_calendar, 1);
  layout->addWidget(m_noDate);
  // A click on a day, a double click, Return or Enter.
  connect(m_calendar, &CalendarPanel::clicked, this, &DatePopup::take);
  connect(m_calendar, &CalendarPanel::activated, this, &DatePopup::take);
}

void DatePopup::setAllowEmpty(bool allow) {
  m_noDate->setVisible(allow);
}

void DatePopup::take(QDate date) {
  hide();
  QMetaObject::invokeMethod(
      this, [this, date] { emit picked(date); }, Qt::QueuedConnection);
}

// Escape and Delete; the calendar's Return and Enter come here too, after activated.
void DatePopup::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      return hide();
    case Qt::Key_Delete:
      if (m_noDate->isVisible()) take(QDate());
      return;
    default:
      QFrame::keyPressEvent(event);
  }
}

}  // namespace calpanel
