/*
 * A line edit that holds one refusal reason and shows it as tooltip, accessible description and
 * painted frame. Focus changes and popup keys leave as signals, so DateEdit decides what they do
 * to the date.
 */
#include "DateField.h"

#include <QKeyEvent>
#include <QPainter>

namespace calpanel {

DateField::DateField(QWidget* parent) : QLineEdit(parent) {}

void DateField::setRefusal(const QString& reason) {
  // DateEdit sets the reason at each edit; an unchanged one costs no repaint or new description.
  if (reason == m_refusal) return;
  m_refusal = reason;
  setToolTip(reason);
  showDescription();
  update();
}

void DateField::setDescription(const QString& description) {
  m_description = description;
  showDescription();
}

// Tells screen readers when the description has changed.
void DateField::showDescription() {
  // A description set during a refusal is only stored, and shows once the reason is empty.
  setAccessibleDescription(m_refusal.isEmpty() ? m_description : m_refusal);
}

QColor DateField::errorColor() const {
  return palette().color(QPalette::Base).lightnessF() > 0.5 ? QColor(0xb0, 0x00, 0x20)
                                                            : QColor(0xff, 0x70, 0x70);
}

void DateField::focusInEvent(QFocusEvent* event) {
  emit entered();
  QLineEdit::focusInEvent(event);
}

void DateField::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  emit left();
}

void DateField::keyPressEvent(QKeyEvent* event) {
  const bool altDown = event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier;
  if (altDown || (event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier)) {
    emit popupAsked();
    // The base class never sees these keys.
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void DateField::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  if (m_refusal.isEmpty()) return;
  QPainter painter(this);
  painter.setPen(Qt::NoPen);
  painter.setBrush(errorColor());
  const int w = width(), h = height();
  // Two pixels along each edge.
  painter.drawRect(0, 0, w, 2);
  painter.drawRect(0, h - 2, w, 2);
  // The sides fit between the top and bottom strips: at height 24 they cover y 2 to 21.
  painter.drawRect(0, 2, 2, h - 4);
  painter.drawRect(w - 2, 2, 2, h - 4);
}

}  // namespace calpanel
