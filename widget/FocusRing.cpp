#include "FocusRing.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace calpanel {

FocusRing::FocusRing(QWidget& widget) : QWidget(&widget), m_widget(widget) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // The ring paints its four lines alone: a style sheet's background for QWidget would else
  // be drawn over the whole calendar beneath it.
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  connect(qApp, &QApplication::focusChanged, this, &FocusRing::follow);
}

void FocusRing::cover(QWidget& panelWindow) {
  m_panelWindow = &panelWindow;
  panelWindow.installEventFilter(this);
  follow();
}

// The ring covers the panel's window, stays above it and shows while the focus is in the widget
// (on the panel or on one of its month buttons). It reads no geometry of the widget, whose place
// may be at the ends of the coordinates.
void FocusRing::follow() {
  if (!m_panelWindow) return;
  setGeometry(QRect(QPoint(), m_panelWindow->size()));
  raise();
  const QWidget* focus = QApplication::focusWidget();
  setVisible(focus && m_widget.isAncestorOf(focus));
}

bool FocusRing::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Resize) follow();
  return false;
}

void FocusRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(Qt::NoPen);
  painter.setBrush(palette().color(QPalette::Highlight));
  const int w = width(), h = height();
  // Four one-pixel spans one pixel inside the edge, where the panel has its border.
  painter.drawRect(1, 1, w - 2, 1);
  painter.drawRect(1, h - 2, w - 2, 1);
  painter.drawRect(1, 2, 1, h - 4);
  painter.drawRect(w - 2, 2, 1, h - 4);
}

}  // namespace calpanel
