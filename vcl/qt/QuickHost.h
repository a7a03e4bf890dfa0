// The Qt Quick side of a control that paints itself: an item that shows the control's retained
// surface, in the device pixels of the item's window, as a texture of the scene graph, and
// hands Qt Quick's keys and taps to the control. Buttons standing on the control get no widgets
// here: the item draws them over the surface and a tap presses them.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QLocale>
#include <QQuickItem>
#include <memory>

#include "calpanel/vcl/Backend.h"
#include "calpanel/vcl/Controls.h"

namespace vcl {

class TQuickBridge;

class TQuickHostItem : public QQuickItem {
  Q_OBJECT
  QML_ANONYMOUS  // an Item to QML's tools, for the types that derive from it
      public : explicit TQuickHostItem(QQuickItem* parent = nullptr);
  ~TQuickHostItem() override;

  // The window of a control that this item shows, for the control's CreateHost. The item
  // outlives the window (it owns the control).
  std::unique_ptr<THostBridge> MakeWindow(TCustomControl& control);
  // The control whose window this item is; nullptr before it has one and after it has gone.
  TCustomControl* Control() const;
  // The locale the control's names follow: the program's default one unless a derived item
  // has its own.
  virtual QLocale ItemLocale() const { return QLocale(); }

 protected:
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;
  void updatePolish() override;
  QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void hoverMoveEvent(QHoverEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  friend class TQuickBridge;
  // Asks for the surface to be shown anew, painted first when Paint is due.
  void Schedule();
  // Follows the window's screen, whose ratio the surface is painted at.
  void FollowWindow(QQuickWindow* window);
  void ShowAccessible();
  TQuickBridge* FBridge = nullptr;
  QMetaObject::Connection FScreenChange;
};

}  // namespace vcl
