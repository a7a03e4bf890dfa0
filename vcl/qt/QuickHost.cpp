#include "calpanel/vcl/qt/QuickHost.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineF>
#include <QPainter>
#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QStyleHints>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "calpanel/vcl/Buttons.h"
#include "calpanel/vcl/qt/Bitmap.h"
#include "calpanel/vcl/qt/Canvas.h"
#include "calpanel/vcl/qt/Color.h"
#include "calpanel/vcl/qt/CrispIcon.h"
#include "calpanel/vcl/qt/HostBridge.h"
#include "calpanel/vcl/qt/HostWidget.h"
#include "calpanel/vcl/qt/QuickAccessible.h"
#include "calpanel/vcl/qt/WindowLocale.h"

namespace vcl {

class TQuickButton;

// The window of the control shown by a TQuickHostItem: its retained surface, and the buttons
// that stand on it.
class TQuickBridge final : public THostBridge,
                           public TSurfaceHost,
                           public TButtonHosting,
                           public TWindowLocale {
 public:
  TQuickBridge(TCustomControl& control, TQuickHostItem& item);
  ~TQuickBridge() override;

  TCustomControl& Control() const { return FControl; }
  // The item places itself in its scene; the control's bounds follow the item's size.
  void SetParentWindow(THostBridge*) override {}
  void SetBounds(int, int, int width, int height) override {
    if (!SurfaceFits(width, height)) Schedule();
  }
  void SetEnabled(bool) override {}
  void SetToolTip(const std::string&) override {}
  void SetShown(bool) override {}
  bool HasParentWindow() const override { return true; }
  bool Exists() const override { return true; }
  void Repaint() override {
    FPaintDue = true;
    Schedule();
  }
  TSurfaceHost* Surface() override { return this; }
  QLocale WindowLocale() const override { return FItem.ItemLocale(); }

  TCanvas& Canvas() override { return *FCanvas; }
  void PrepareSurface(int width, int height) override;
  void ShowRects(const std::vector<TRect>&) override {
    FUploadDue = true;
    Schedule();
  }

  std::unique_ptr<THostBridge> MakeButtonWindow(TBitBtn& button) override;
  void Remove(TQuickButton& button);
  void Schedule() { FItem.Schedule(); }
  // The button shown at a client point; nullptr where there is none.
  TQuickButton* ButtonAt(const QPoint& point) const;

  // On the GUI thread, before the scene graph takes the pictures: runs Paint when it is due.
  void Polish();
  // On the render thread, the GUI thread waiting: the surface and the buttons as nodes.
  QSGNode* UpdateNode(QSGNode* node);
  TQuickButton* FPressed = nullptr;  // the button a press went to, until its release
  bool FDoublePressed = false;       // the last press was the second of a double click
  // Whether a press is the second of a double click: Qt says so of the mouse's presses; the
  // presses Qt Quick makes of touch taps, and those a program sends, are judged as Qt judges
  // the mouse's, by the time and distance since the press before.
  bool SecondPress(const QMouseEvent& event);

 private:
  TDeviceScale WindowScale() const;
  bool SurfaceFits(int width, int height) const;
  QRectF LogicalRect(const QRect& device) const;

  TCustomControl& FControl;
  TQuickHostItem& FItem;
  QImage FImage;
  QPalette FPalette;
  TCanvasImpl* FImpl = nullptr;  // the backend of the canvas, which owns it
  std::unique_ptr<TCanvas> FCanvas;
  std::vector<TQuickButton*> FButtons;
  struct TPress {
    QPointF Position;
    Qt::MouseButton Button = Qt::NoButton;
  };
  std::optional<TPress> FLastPress;  // a press that may begin a double click
  QElapsedTimer FSinceLastPress;
  bool FPaintDue = true;
  bool FUploadDue = true;
};

// A button standing on a TQuickBridge's control, drawn by the item as a raised face with its
// glyph, sunken while pressed.
class TQuickButton final : public THostBridge {
 public:
  TQuickButton(TBitBtn& button, TQuickBridge& host) : FButton(button), FHost(&host) {}
  ~TQuickButton() override {
    if (FHost) FHost->Remove(*this);
  }

  void SetParentWindow(THostBridge* parent) override { Follow(FOnHost, parent == FHost); }
  void SetBounds(int left, int top, int width, int height) override {
    Follow(FBounds, QRect(left, top, width, height));
  }
  void SetEnabled(bool enabled) override { Follow(FEnabled, enabled); }
  void SetToolTip(const std::string&) override {}
  void SetShown(bool shown) override { Follow(FShown, shown); }
  bool HasParentWindow() const override { return FOnHost; }
  bool Exists() const override { return true; }
  void FollowControl() override {
    const QImage& glyph = QImageOf(FButton.GetGlyph());
    const qint64 key = glyph.isNull() ? 0 : glyph.cacheKey();
    if (key == FGlyphKey) return;
    FGlyphKey = key;
    FGlyph = glyph.isNull() ? QImage() : TransparentGlyph(glyph);
    Changed();
  }
  void Repaint() override { Changed(); }

  TBitBtn& Button() const { return FButton; }
  bool Visible() const { return FHost && FOnHost && FShown && !FBounds.isEmpty(); }
  bool Pressable() const { return Visible() && FEnabled; }
  const QRect& Bounds() const { return FBounds; }
  void SetDown(bool down) { Follow(FDown, down); }
  void Detach() { FHost = nullptr; }
  // The button's picture in device pixels of the scale.
  QImage Picture(const TDeviceScale& scale, const QPalette& palette) const;

 private:
  template <typename T>
  void Follow(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Changed();
  }
  void Changed() {
    if (FHost) FHost->ShowRects({});
  }

  TBitBtn& FButton;
  TQuickBridge* FHost;
  QRect FBounds;
  bool FOnHost = false, FShown = false, FEnabled = true, FDown = false;
  QImage FGlyph;
  qint64 FGlyphKey = 0;
};

QImage TQuickButton::Picture(const TDeviceScale& scale, const QPalette& palette) const {
  const QRect device = scale.Rect(FBounds);
  QImage image(device.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(palette.color(QPalette::Button));
  QPainter p(&image);
  // A bevel one logical pixel wide: light above and left, dark below and right; swapped while
  // the button is down.
  const int edge = std::max(1, scale.Length(1));
  const int w = image.width(), h = image.height();
  const QColor light = palette.color(QPalette::Light), dark = palette.color(QPalette::Dark);
  const QColor& topLeft = FDown ? dark : light;
  const QColor& bottomRight = FDown ? light : dark;
  p.fillRect(0, 0, w, edge, topLeft);
  p.fillRect(0, 0, edge, h, topLeft);
  p.fillRect(0, h - edge, w, edge, bottomRight);
  p.fillRect(w - edge, 0, edge, h, bottomRight);
  if (!FGlyph.isNull()) {
    // Whole device pixels per glyph pixel at whole ratios, by nearest neighbour.
    const QSize size(scale.Length(FGlyph.width()), scale.Length(FGlyph.height()));
    QPoint at((w - size.width()) / 2, (h - size.height()) / 2);
    if (FDown) at += QPoint(edge, edge);
    if (!FEnabled) p.setOpacity(0.4);
    p.drawImage(QRect(at, size), FGlyph);
  }
  return image;
}

TQuickBridge::TQuickBridge(TCustomControl& control, TQuickHostItem& item)
    : FControl(control), FItem(item), FPalette(QGuiApplication::palette()) {
  auto impl = std::make_unique<TCanvasImpl>([this]() -> const QPalette& { return FPalette; });
  FImpl = impl.get();
  FCanvas = std::make_unique<TCanvas>(std::move(impl));
}

TQuickBridge::~TQuickBridge() {
  FCanvas->Backend().Flush();
  for (TQuickButton* button : FButtons) button->Detach();
  FItem.FBridge = nullptr;
}

TDeviceScale TQuickBridge::WindowScale() const {
  return TDeviceScale(FItem.window() ? FItem.window()->effectiveDevicePixelRatio() : 1);
}

bool TQuickBridge::SurfaceFits(int width, int height) const {
  const TDeviceScale scale = WindowScale();
  const QSize size = scale.Size(width, height);
  return FImpl->Scale() == scale && (FImage.isNull() ? size.isEmpty() : FImage.size() == size);
}

QRectF TQuickBridge::LogicalRect(const QRect& device) const {
  const qreal ratio = FImpl->Scale().Ratio();
  return {device.x() / ratio, device.y() / ratio, device.width() / ratio, device.height() / ratio};
}

void TQuickBridge::PrepareSurface(int width, int height) {
  FPaintDue = false;
  FUploadDue = true;
  FPalette = QGuiApplication::palette();
  if (SurfaceFits(width, height)) return;
  FCanvas->Backend().Flush();
  const TDeviceScale scale = WindowScale();
  const QSize size = scale.Size(width, height);
  FImage = size.isEmpty() ? QImage() : QImage(size, QImage::Format_RGB32);
  FImpl->SetSurface(FImage, scale, size);
}

std::unique_ptr<THostBridge> TQuickBridge::MakeButtonWindow(TBitBtn& button) {
  auto window = std::make_unique<TQuickButton>(button, *this);
  FButtons.push_back(window.get());
  return window;
}

void TQuickBridge::Remove(TQuickButton& button) {
  std::erase(FButtons, &button);
  if (FPressed == &button) FPressed = nullptr;
  Schedule();
}

bool TQuickBridge::SecondPress(const QMouseEvent& event) {
  const QStyleHints& hints = *QGuiApplication::styleHints();
  const bool touch =
      event.device() && event.device()->type() == QInputDevice::DeviceType::TouchScreen;
  const int distance = touch ? hints.touchDoubleTapDistance() : hints.mouseDoubleClickDistance();
  // The presses Qt Quick makes of touch points are single-point events of another class, with no
  // mouse flags to read.
  const auto* mouse =
      dynamic_cast<const QMouseEvent*>(static_cast<const QSinglePointEvent*>(&event));
  const bool second = (mouse && mouse->flags().testFlag(Qt::MouseEventCreatedDoubleClick)) ||
                      (FLastPress && FLastPress->Button == event.button() &&
                       FSinceLastPress.elapsed() < hints.mouseDoubleClickInterval() &&
                       QLineF(FLastPress->Position, event.scenePosition()).length() <= distance);
  if (second) {
    FLastPress.reset();  // a third press begins another double click
  } else {
    FLastPress = TPress{event.scenePosition(), event.button()};
    FSinceLastPress.start();
  }
  return second;
}

TQuickButton* TQuickBridge::ButtonAt(const QPoint& point) const {
  for (TQuickButton* button : FButtons)
    if (button->Visible() && button->Bounds().contains(point)) return button;
  return nullptr;
}

void TQuickBridge::Polish() {
  if (FPaintDue || !SurfaceFits(FControl.GetWidth(), FControl.GetHeight())) FControl.PaintSurface();
  FCanvas->Backend().Flush();
}

// The surface is one texture, mapped texel to device pixel (its rectangle is the surface's
// device size over the ratio) and sampled by nearest neighbour, so it stays as sharp as it was
// drawn; each shown button is a texture above it.
QSGNode* TQuickBridge::UpdateNode(QSGNode* node) {
  QQuickWindow* window = FItem.window();
  if (FImage.isNull() || !window) {
    delete node;
    return nullptr;
  }
  auto* surface = static_cast<QSGImageNode*>(node);
  if (!surface) {
    surface = window->createImageNode();
    surface->setFiltering(QSGTexture::Nearest);
    surface->setOwnsTexture(true);
    FUploadDue = true;
  }
  if (!FUploadDue) return surface;
  FUploadDue = false;
  surface->setTexture(window->createTextureFromImage(FImage));
  surface->setRect(LogicalRect(FImage.rect()));
  // The buttons' nodes of the last picture go; removing a node does not delete it.
  while (QSGNode* child = surface->firstChild()) {
    surface->removeChildNode(child);
    delete child;
  }
  const TDeviceScale& scale = FImpl->Scale();
  for (TQuickButton* button : FButtons) {
    if (!button->Visible()) continue;
    auto* child = window->createImageNode();
    child->setFiltering(QSGTexture::Nearest);
    child->setOwnsTexture(true);
    child->setTexture(window->createTextureFromImage(button->Picture(scale, FPalette)));
    child->setRect(LogicalRect(scale.Rect(button->Bounds())));
    surface->appendChildNode(child);
  }
  return surface;
}

TQuickHostItem::TQuickHostItem(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
  setAcceptHoverEvents(true);
  setActiveFocusOnTab(true);
}

TQuickHostItem::~TQuickHostItem() = default;

std::unique_ptr<THostBridge> TQuickHostItem::MakeWindow(TCustomControl& control) {
  auto bridge = std::make_unique<TQuickBridge>(control, *this);
  FBridge = bridge.get();
  FollowWindow(window());
  Schedule();
  return bridge;
}

TCustomControl* TQuickHostItem::Control() const {
  return FBridge ? &FBridge->Control() : nullptr;
}

void TQuickHostItem::Schedule() {
  polish();
  update();
}

void TQuickHostItem::FollowWindow(QQuickWindow* window) {
  disconnect(FScreenChange);
  if (window)
    FScreenChange = connect(window, &QWindow::screenChanged, this, [this] { Schedule(); });
}

void TQuickHostItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  if (!FBridge || newGeometry.size() == oldGeometry.size()) return;
  const auto extent = [](qreal length) {
    return std::clamp(static_cast<int>(std::lround(length)), 0, MaxExtent);
  };
  FBridge->Control().SetBounds(0, 0, extent(newGeometry.width()), extent(newGeometry.height()));
}

// The accessible table is shown once QML has made the item (its engine gives an item it makes
// the engine's own data after the constructor, which would lose what the constructor attached),
// or once an item made in C++ is placed in a scene.
void TQuickHostItem::ShowAccessible() {
  if (FBridge && FBridge->Control().GetAccessibleTable()) ShowAccessibleTable(*this);
}

void TQuickHostItem::componentComplete() {
  QQuickItem::componentComplete();
  ShowAccessible();
}

void TQuickHostItem::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  if (change == ItemSceneChange) FollowWindow(value.window);
  if (change == ItemSceneChange && value.window && isComponentComplete()) ShowAccessible();
  if (FBridge && (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged))
    Schedule();
}

void TQuickHostItem::updatePolish() {
  if (FBridge) FBridge->Polish();
}

QSGNode* TQuickHostItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
  if (!FBridge) {
    delete node;
    return nullptr;
  }
  return FBridge->UpdateNode(node);
}

void TQuickHostItem::keyPressEvent(QKeyEvent* event) {
  event->setAccepted(FBridge && DeliverKey(FBridge->Control(), *event));
}

void TQuickHostItem::mousePressEvent(QMouseEvent* event) {
  const auto button = MouseButtonOf(event->button());
  if (!FBridge || !button) return event->ignore();
  forceActiveFocus(Qt::MouseFocusReason);
  const QPoint p = event->position().toPoint();
  // Judged for every press, so that a press on a month button ends a double click on a day.
  FBridge->FDoublePressed = FBridge->SecondPress(*event);
  if (*button == mbLeft) {
    if (TQuickButton* pressed = FBridge->ButtonAt(p)) {
      if (pressed->Pressable()) {
        FBridge->FPressed = pressed;
        pressed->SetDown(true);
      }
      return;
    }
  }
  TShiftState shift = ShiftStateOf(event->modifiers(), event->buttons());
  // The second press of a double click, as the widgets' host gives it: the double click first,
  // then the press itself.
  if (FBridge->FDoublePressed) {
    const QPointer<TQuickHostItem> alive(this);  // a handler may destroy the item
    FBridge->Control().DblClick();
    if (!alive || !FBridge) return;
    shift.Include(ssDouble);
  }
  FBridge->Control().MouseDown(*button, shift, p.x(), p.y());
}

// Qt Quick delivers the second press of a double click as a press, then the double click, which
// the press has already given. A double click that follows no second press (one a program sent
// alone) gives the double click and the press it stands for.
void TQuickHostItem::mouseDoubleClickEvent(QMouseEvent* event) {
  const auto button = MouseButtonOf(event->button());
  if (!FBridge || !button || FBridge->FPressed) return;
  if (std::exchange(FBridge->FDoublePressed, false)) return;
  const QPointer<TQuickHostItem> alive(this);
  FBridge->Control().DblClick();
  if (!alive || !FBridge) return;
  TShiftState shift = ShiftStateOf(event->modifiers(), event->buttons());
  shift.Include(ssDouble);
  const QPoint p = event->position().toPoint();
  FBridge->Control().MouseDown(*button, shift, p.x(), p.y());
}

void TQuickHostItem::mouseReleaseEvent(QMouseEvent* event) {
  const auto button = MouseButtonOf(event->button());
  if (!FBridge || !button) return event->ignore();
  const QPoint p = event->position().toPoint();
  if (TQuickButton* pressed = FBridge->FPressed; pressed && *button == mbLeft) {
    FBridge->FPressed = nullptr;
    pressed->SetDown(false);
    if (pressed->Bounds().contains(p)) pressed->Button().Click();
    return;
  }
  const QPointer<TQuickHostItem> alive(this);  // a handler may destroy the item
  TCustomControl& control = FBridge->Control();
  control.MouseUp(*button, ShiftStateOf(event->modifiers(), event->buttons()), p.x(), p.y());
  if (alive && *button == mbLeft && boundingRect().contains(event->position())) control.Click();
}

void TQuickHostItem::mouseMoveEvent(QMouseEvent* event) {
  if (!FBridge) return;
  const QPoint p = event->position().toPoint();
  if (TQuickButton* pressed = FBridge->FPressed)
    return pressed->SetDown(pressed->Bounds().contains(p));
  FBridge->Control().MouseMove(ShiftStateOf(event->modifiers(), event->buttons()), p.x(), p.y());
}

void TQuickHostItem::hoverMoveEvent(QHoverEvent* event) {
  if (!FBridge) return;
  const QPoint p = event->position().toPoint();
  FBridge->Control().MouseMove(ShiftStateOf(event->modifiers(), Qt::NoButton), p.x(), p.y());
}

void TQuickHostItem::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  const QPoint p = event->position().toPoint();
  event->setAccepted(FBridge && delta != 0 &&
                     FBridge->Control().DoMouseWheel(
                         ShiftStateOf(event->modifiers(), event->buttons()), delta, p.x(), p.y()));
}

}  // namespace vcl
