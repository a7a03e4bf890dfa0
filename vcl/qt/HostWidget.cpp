#include "vcl/qt/HostWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "vcl/Windows.h"
#include "vcl/qt/HostBridge.h"

namespace vcl {

THostWidget::THostWidget(TWinControl& control, QWidget* parent)
    : QWidget(parent), FControl(control) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The control takes the keys when given the focus, but a click does not take it.
  setFocusPolicy(Qt::TabFocus);
  setMouseTracking(true);
}

void THostWidget::paintEvent(QPaintEvent* event) {
  if (!FSurface) return;
  if (FSurface->TakePaintNeeded()) FSurface->PaintSurface();
  FSurface->FlushCanvas();
  QPainter painter(this);
  for (const QRect& r : event->region()) painter.drawImage(r, FSurface->Surface(), r);
}

void THostWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  update();
}

Word VirtualKeyOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: break;
  }
  if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
    return static_cast<Word>(qtKey);  // Digits and letters share their codes.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return static_cast<Word>(112 + qtKey - Qt::Key_F1);
  return 0;
}

void THostWidget::keyPressEvent(QKeyEvent* event) {
  Word key = VirtualKeyOf(event->key());
  if (key == 0) return QWidget::keyPressEvent(event);
  FControl.KeyDown(key, ShiftStateOf(event->modifiers(), Qt::NoButton));
}

static TMouseButton ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    default: return mbLeft;
  }
}

void THostWidget::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  FControl.MouseDown(ButtonOf(event->button()), ShiftStateOf(event->modifiers(), event->buttons()),
                     p.x(), p.y());
}

void THostWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt's double-click event stands for the second press: the double click comes first,
  // then the press itself.
  FControl.DblClick();
  const QPoint p = event->position().toPoint();
  TShiftState shift = ShiftStateOf(event->modifiers(), event->buttons());
  shift.Include(ssDouble);
  FControl.MouseDown(ButtonOf(event->button()), shift, p.x(), p.y());
}

void THostWidget::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  FControl.MouseUp(ButtonOf(event->button()), ShiftStateOf(event->modifiers(), event->buttons()),
                   p.x(), p.y());
  if (event->button() == Qt::LeftButton && rect().contains(p)) FControl.Click();
}

void THostWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  FControl.MouseMove(ShiftStateOf(event->modifiers(), event->buttons()), p.x(), p.y());
}

}  // namespace vcl
