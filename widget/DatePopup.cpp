#include "DatePopup.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "calpanel/CalendarPanel.h"
#include "calpanel/panel/Calpnl.h"

namespace calpanel {

DatePopup::DatePopup(QWidget* field)
    : QFrame(field, Qt::Popup),
      m_calendar(new CalendarPanel),
      m_noDate(new QPushButton(tr("No date"))) {
  setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
  m_calendar->setShowDate(true);          // the month header and its buttons
  m_noDate->setFocusPolicy(Qt::NoFocus);  // the keys stay with the calendar
  m_noDate->setFlat(true);
  m_noDate->hide();
  connect(m_noDate, &QPushButton::clicked, this, [this] { take(QDate()); });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->setSpacing(0);
  layout->addWidget(m_calendar, 1);
  layout->addWidget(m_noDate);
  m_calendar->focusProxy()->installEventFilter(this);
}

void DatePopup::setAllowEmpty(bool allow) {
  m_noDate->setVisible(allow);
}

void DatePopup::take(QDate date) {
  hide();
  QMetaObject::invokeMethod(
      this, [this, date] { emit picked(date); }, Qt::QueuedConnection);
}

// The keys the calendar leaves alone come here.
void DatePopup::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return take(m_calendar->selectedDate());
    case Qt::Key_Escape:
      return hide();
    case Qt::Key_Delete:
      if (m_noDate->isVisible()) take(QDate());
      return;
    default:
      QFrame::keyPressEvent(event);
  }
}

// A press on a day selects it; released on the same day, it takes it.
bool DatePopup::eventFilter(QObject*, QEvent* event) {
  const Calpnl::TCalenPnl& panel = *m_calendar->panel();
  if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
    return false;
  const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
  const int cell = panel.GetIndexFromPoint(at.x(), at.y());
  if (event->type() == QEvent::MouseButtonPress) {
    m_pressedCell = cell;
    return false;
  }
  if (cell == m_pressedCell && cell == panel.GetCurIndex() &&
      Calpnl::TCalenPnl::PointInRect(panel.GetGridRect(), at.x(), at.y()))
    take(m_calendar->selectedDate());
  m_pressedCell = -1;
  return false;
}

}  // namespace calpanel
