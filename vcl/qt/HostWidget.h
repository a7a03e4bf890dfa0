// The QWidget that hosts a windowed control and hands Qt's events to it.
#pragma once

#include <QWidget>

#include "calpanel/vcl/Controls.h"

namespace vcl {

class TSurfaceBridge;

class THostWidget : public QWidget {
  Q_OBJECT
 public:
  THostWidget(TWinControl& control, QWidget* parent);
  // The bridge whose surface this widget shows; none for controls that do not paint.
  void SetSurface(TSurfaceBridge* surface) { FSurface = surface; }
  TWinControl& Control() const { return FControl; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void FollowGeometry();
  TWinControl& FControl;
  TSurfaceBridge* FSurface = nullptr;
};

// The Qt widget that hosts a windowed control, made if needed; any Qt program can embed it.
// nullptr when the control's window is none of Qt's (a test's fake).
QWidget* HostWidgetOf(TWinControl& control);

// The virtual-key code of a Qt key, 0 when it has none. The keypad's keys with NumLock off
// come as the navigation keys; with NumLock on its digits have codes of their own.
Word VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers);
// Hands a key press to the control; true when the control keeps the key: the navigation keys
// and every key its handler consumed (set to 0). The others go on to the parent.
bool DeliverKey(TWinControl& control, const QKeyEvent& event);

}  // namespace vcl
