#include "calpanel/vcl/qt/HostWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "calpanel/vcl/Windows.h"
#include "calpanel/vcl/qt/Accessible.h"
#include "calpanel/vcl/qt/HostBridge.h"

namespace vcl {

THostWidget::THostWidget(TWinControl& control, QWidget* parent)
    : QWidget(parent), FControl(control) {
  InstallAccessibleFactory();
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The control takes the keys when given the focus, but a click does not take it.
  setFocusPolicy(Qt::TabFocus);
  setMouseTracking(true);
  setMaximumSize(MaxExtent, MaxExtent);  // the largest control there is
}

void THostWidget::paintEvent(QPaintEvent* event) {
  if (!FSurface) return;
  if (FSurface->TakePaintNeeded()) static_cast<TCustomControl&>(FControl).PaintSurface();
  FSurface->FlushCanvas();
  // The surface holds device pixels: each logical rectangle shows the device pixels it covers.
  const TDeviceScale& scale = FSurface->Scale();
  QPainter painter(this);
  for (const QRect& r : event->region()) painter.drawImage(r, FSurface->Image(), scale.Rect(r));
}

void THostWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FollowGeometry();
  update();
}

void THostWidget::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  FollowGeometry();
}

// The control's bounds follow a geometry that Qt has given the widget (a layout, the user, the
// window system); a window keeps the Left and Top the program gave it. Unchanged is the
// geometry the bridge gave, whose position is kept to the window system's coordinates.
void THostWidget::FollowGeometry() {
  TWinControl& c = FControl;
  const QRect shown(HostPosition(c.GetLeft(), c.GetTop()), QSize(c.GetWidth(), c.GetHeight()));
  if (isWindow()) {
    if (size() != shown.size()) c.SetBounds(c.GetLeft(), c.GetTop(), width(), height());
  } else if (geometry() != shown) {
    c.SetBounds(x(), y(), width(), height());
  }
}

Word VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers) {
  if ((modifiers & Qt::KeypadModifier) && qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
    return static_cast<Word>(96 + qtKey - Qt::Key_0);  // VK_NUMPAD0..VK_NUMPAD9
  // Clear is the keypad's 5 with NumLock off.
  static constexpr struct {
    int Qt;
    Word Code;
  } named[] = {
      {Qt::Key_PageUp, VK_PRIOR}, {Qt::Key_PageDown, VK_NEXT}, {Qt::Key_End, VK_END},
      {Qt::Key_Home, VK_HOME},    {Qt::Key_Left, VK_LEFT},     {Qt::Key_Up, VK_UP},
      {Qt::Key_Right, VK_RIGHT},  {Qt::Key_Down, VK_DOWN},     {Qt::Key_Backspace, 8},
      {Qt::Key_Tab, 9},           {Qt::Key_Clear, 12},         {Qt::Key_Return, 13},
      {Qt::Key_Enter, 13},        {Qt::Key_Shift, 16},         {Qt::Key_Control, 17},
      {Qt::Key_Alt, 18},          {Qt::Key_Escape, 27},        {Qt::Key_Space, 32},
      {Qt::Key_Insert, 45},       {Qt::Key_Delete, 46},
  };
  for (const auto& key : named)
    if (key.Qt == qtKey) return key.Code;
  if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
    return static_cast<Word>(qtKey);  // Digits and letters share their codes.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
    return static_cast<Word>(112 + qtKey - Qt::Key_F1);
  return 0;
}

// The control keeps the navigation keys and every key its handler consumed (set to 0); the
// others go on to the parent widget, so Escape and Return reach a dialog. A form takes the keys
// of its own window only, not those its controls pass on.
void THostWidget::keyPressEvent(QKeyEvent* event) {
  if (FControl.IsTopLevelWindow() && !hasFocus()) return event->ignore();
  event->setAccepted(DeliverKey(FControl, *event));
}

bool DeliverKey(TWinControl& control, const QKeyEvent& event) {
  Word key = VirtualKeyOf(event.key(), event.modifiers());
  if (key == 0) return false;
  const bool navigation = key >= VK_PRIOR && key <= VK_DOWN;
  control.KeyDown(key, ShiftStateOf(event.modifiers(), Qt::NoButton));
  return navigation || key == 0;
}

void THostWidget::mousePressEvent(QMouseEvent* event) {
  const auto button = MouseButtonOf(event->button());
  if (!button) return QWidget::mousePressEvent(event);
  const QPoint p = event->position().toPoint();
  FControl.MouseDown(*button, ShiftStateOf(event->modifiers(), event->buttons()), p.x(), p.y());
}

void THostWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt's double-click event stands for the second press: the double click comes first,
  // then the press itself.
  const auto button = MouseButtonOf(event->button());
  if (!button) return QWidget::mouseDoubleClickEvent(event);
  FControl.DblClick();
  const QPoint p = event->position().toPoint();
  TShiftState shift = ShiftStateOf(event->modifiers(), event->buttons());
  shift.Include(ssDouble);
  FControl.MouseDown(*button, shift, p.x(), p.y());
}

void THostWidget::mouseReleaseEvent(QMouseEvent* event) {
  const auto button = MouseButtonOf(event->button());
  if (!button) return QWidget::mouseReleaseEvent(event);
  const QPoint p = event->position().toPoint();
  FControl.MouseUp(*button, ShiftStateOf(event->modifiers(), event->buttons()), p.x(), p.y());
  if (*button == mbLeft && rect().contains(p)) FControl.Click();
}

void THostWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  FControl.MouseMove(ShiftStateOf(event->modifiers(), event->buttons()), p.x(), p.y());
}

// A wheel the control does not use goes on to the parent (a scroll area scrolls).
void THostWidget::wheelEvent(QWheelEvent* event) {
  const QPoint p = event->position().toPoint();
  const int delta = event->angleDelta().y();
  event->setAccepted(delta != 0 &&
                     FControl.DoMouseWheel(ShiftStateOf(event->modifiers(), event->buttons()),
                                           delta, p.x(), p.y()));
}

}  // namespace vcl
