#include "calpanel/vcl/qt/HostBridge.h"

#include <QApplication>
#include <algorithm>

#include "calpanel/vcl/qt/Canvas.h"
#include "calpanel/vcl/qt/HostWidget.h"
#include "calpanel/vcl/qt/Platform.h"
#include "calpanel/vcl/qt/WindowSurface.h"

namespace vcl {

QPoint HostPosition(int left, int top) {
  const auto clamp = [](int v) { return std::clamp(v, -32768, 32767); };
  return {clamp(left), clamp(top)};
}

void RequireApplication() {
  // A QGuiApplication alone (a Qt Quick program) has no widgets.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
    throw Exception("No application: a window needs the QApplication to exist");
}

QFont ToQFont(const TFont& font) {
  QFont f(QString::fromStdString(font.GetName()));
  // A negative height is the character height in pixels; a positive one the cell height,
  // which for the faces here is close to the same pixel size.
  const int height = font.GetHeight();
  f.setPixelSize(height == 0 ? 11 : (height < 0 ? -height : height));
  f.setBold(font.GetStyle().Contains(fsBold));
  f.setItalic(font.GetStyle().Contains(fsItalic));
  f.setUnderline(font.GetStyle().Contains(fsUnderline));
  f.setStrikeOut(font.GetStyle().Contains(fsStrikeOut));
  return f;
}

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  TShiftState s;
  if (modifiers & Qt::ShiftModifier) s.Include(ssShift);
  if (modifiers & Qt::AltModifier) s.Include(ssAlt);
  if (modifiers & Qt::ControlModifier) s.Include(ssCtrl);
  if (buttons & Qt::LeftButton) s.Include(ssLeft);
  if (buttons & Qt::RightButton) s.Include(ssRight);
  if (buttons & Qt::MiddleButton) s.Include(ssMiddle);
  return s;
}

std::optional<TMouseButton> MouseButtonOf(Qt::MouseButton button) {
  if (button == Qt::LeftButton) return mbLeft;
  if (button == Qt::RightButton) return mbRight;
  if (button == Qt::MiddleButton) return mbMiddle;
  return std::nullopt;
}

TWidgetBridge::TWidgetBridge(TWinControl& control, QWidget* widget)
    : FControl(control), FWidget(widget) {}

TWidgetBridge::~TWidgetBridge() {
  delete FWidget.data();
}

void TWidgetBridge::SetParentWindow(THostBridge* parent) {
  if (!FWidget) return;
  const auto* bridge = dynamic_cast<TWidgetBridge*>(parent);
  QWidget* wanted = bridge ? bridge->Widget() : nullptr;
  // Without a parent control the window stays where a program has put it (in a layout, in a
  // widget of its own); it only leaves the window of a parent control it no longer has.
  if (FWidget->parentWidget() != wanted &&
      (wanted || qobject_cast<THostWidget*>(FWidget->parentWidget())))
    FWidget->setParent(wanted);
}

void TWidgetBridge::SetBounds(int left, int top, int width, int height) {
  if (FWidget) FWidget->setGeometry(QRect(HostPosition(left, top), QSize(width, height)));
}

void TWidgetBridge::SetEnabled(bool enabled) {
  if (FWidget) FWidget->setEnabled(enabled);
}

void TWidgetBridge::SetToolTip(const std::string& text) {
  if (FWidget) FWidget->setToolTip(QString::fromStdString(text));
}

void TWidgetBridge::SetShown(bool shown) {
  if (FWidget && FWidget->isVisibleTo(FWidget->parentWidget()) != shown) FWidget->setVisible(shown);
}

bool TWidgetBridge::HasParentWindow() const {
  return FWidget && FWidget->parentWidget();
}

void TWidgetBridge::Repaint() {
  if (FWidget) FWidget->repaint();
}

TSurfaceBridge::TSurfaceBridge(TCustomControl& control, QWidget* widget)
    : TWidgetBridge(control, widget) {
  auto impl =
      std::make_unique<TCanvasImpl>([widget]() -> const QPalette& { return widget->palette(); });
  FImpl = impl.get();
  FCanvas = std::make_unique<TCanvas>(std::move(impl));
}

TSurfaceBridge::~TSurfaceBridge() {
  FlushCanvas();
  if (FShared && FShared->Owner == this) FShared->Owner = nullptr;
}

TCanvas& TSurfaceBridge::Canvas() {
  // A picture once painted is painted again, so that drawing outside a paint (the two-cell
  // redraw) and reading pixels find it whole. A program that draws or reads gets its repaints at
  // once from then on.
  FDeferring = false;
  if (FPaintPending || (FShared && !HoldsPicture()))
    static_cast<TCustomControl&>(FControl).PaintSurface();
  return *FCanvas;
}

const QImage& TSurfaceBridge::Image() const {
  return FImpl->Surface();
}

const TDeviceScale& TSurfaceBridge::Scale() const {
  return FImpl->Scale();
}

TDeviceScale TSurfaceBridge::WindowScale() const {
  return TDeviceScale(Widget() ? Widget()->devicePixelRatioF() : 1);
}

const QWidget* TSurfaceBridge::TopWindow() const {
  return Widget() ? Widget()->window() : nullptr;
}

bool TSurfaceBridge::HoldsPicture() const {
  return FShared && FShared->Owner == this && FSharedWindow == TopWindow();
}

bool TSurfaceBridge::SurfaceFits(int width, int height) const {
  const TDeviceScale scale = WindowScale();
  return FShared && Scale() == scale && FShared->Scale == scale &&
         FSize == scale.Size(width, height);
}

void TSurfaceBridge::SetBounds(int left, int top, int width, int height) {
  TWidgetBridge::SetBounds(left, top, width, height);
  if (!SurfaceFits(width, height)) FStale = true;
}

void TSurfaceBridge::TakeSurface() {
  const QWidget* window = TopWindow();
  if (!FShared || FSharedWindow != window) {
    LosePicture();
    if (FShared && FShared->Owner == this) FShared->Owner = nullptr;
    FShared = WindowSurfaceOf(window);
    FSharedWindow = window;
  }
  if (FShared->Owner == this) return;
  if (FShared->Owner) FShared->Owner->LosePicture();
  FShared->Owner = this;
}

void TSurfaceBridge::LosePicture() {
  FlushCanvas();
  FImpl->DropSurface();
}

void TSurfaceBridge::PrepareSurface(int width, int height) {
  FStale = false;
  FPaintPending = false;
  FImpl->BeginPaint();
  TakeSurface();
  const TDeviceScale scale = WindowScale();
  const QSize size = scale.Size(width, height);
  QImage& image = FShared->Image;
  // A control alone on its window keeps a surface of its own size; shared, the surface grows
  // to the largest control.
  const bool alone = FShared.use_count() == 1;
  const bool fits = FShared->Scale == scale &&
                    (alone ? (image.isNull() ? size.isEmpty() : image.size() == size)
                           : image.width() >= size.width() && image.height() >= size.height());
  if (!fits) {
    FlushCanvas();
    const QSize wanted = alone || FShared->Scale != scale ? size : size.expandedTo(image.size());
    image = wanted.isEmpty() ? QImage() : QImage(wanted, QImage::Format_RGB32);
    FShared->Scale = scale;
  }
  FSize = size;
  FImpl->SetSurface(image, scale, size);
}

void TSurfaceBridge::PaintDone() {
  FImpl->EndPaint();
}

void TSurfaceBridge::ShowRects(const std::vector<TRect>& rects) {
  QWidget* w = Widget();
  if (!w) return;
  FShowOnly = true;
  for (const TRect& r : rects) w->update(QRect(r.Left, r.Top, r.Width(), r.Height()));
}

bool TSurfaceBridge::DeferPaint() {
  QWidget* w = Widget();
  if ((!FDeferring && FBatches == 0) || !w) return false;
  FPaintPending = true;
  w->update();
  return true;
}

bool TSurfaceBridge::TakePaintNeeded() {
  // A window that went to a screen of another ratio is painted anew at that ratio, and so is
  // a picture that another control of the window has painted over.
  const bool needed = !FShowOnly || FStale || FPaintPending || !HoldsPicture() ||
                      !SurfaceFits(FControl.GetWidth(), FControl.GetHeight());
  FShowOnly = false;
  FDeferring = false;
  return needed;
}

void TSurfaceBridge::FlushCanvas() {
  if (FCanvas) FCanvas->Backend().Flush();
}

// The windows of the platform's own windowed controls.

std::unique_ptr<THostBridge> TQtPlatform::MakeWindow(TWinControl& control) {
  RequireApplication();
  return std::make_unique<TWidgetBridge>(control, new THostWidget(control, nullptr));
}

std::unique_ptr<THostBridge> TQtPlatform::MakePaintedWindow(TCustomControl& control) {
  RequireApplication();
  auto* widget = new THostWidget(control, nullptr);
  auto bridge = std::make_unique<TSurfaceBridge>(control, widget);
  widget->SetSurface(bridge.get());
  return bridge;
}

void DeferPaintsUntilPainted(TCustomControl& control) {
  if (auto* bridge = dynamic_cast<TSurfaceBridge*>(&control.Window()))
    bridge->DeferPaintsUntilPainted();
}

TRepaintBatch::TRepaintBatch(TCustomControl& control)
    : FControl(control),
      FBridge(control.HandleAllocated() ? dynamic_cast<TSurfaceBridge*>(&control.Window())
                                        : nullptr) {
  if (!FBridge) return;
  FWindow = FBridge->Widget();
  FBridge->BeginRepaintBatch();
}

TRepaintBatch::~TRepaintBatch() {
  if (FBridge && FWindow && FBridge->EndRepaintBatch()) FControl.Refresh();
}

QWidget* HostWidgetOf(TWinControl& control) {
  const auto* bridge = dynamic_cast<TWidgetBridge*>(&control.Window());
  return bridge ? bridge->Widget() : nullptr;
}

}  // namespace vcl
