#include "calpanel/vcl/qt/HostBridge.h"

#include <QApplication>
#include <algorithm>

#include "calpanel/vcl/qt/Canvas.h"
#include "calpanel/vcl/qt/HostWidget.h"
#include "calpanel/vcl/qt/Platform.h"

namespace vcl {

QPoint HostPosition(int left, int top) {
  const auto clamp = [](int v) { return std::clamp(v, -32768, 32767); };
  return {clamp(left), clamp(top)};
}

void RequireApplication() {
  if (!qApp) throw Exception("No application: a window needs the QApplication to exist");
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
  auto impl = std::make_unique<TCanvasImpl>(FImage, *widget);
  FImpl = impl.get();
  FCanvas = std::make_unique<TCanvas>(std::move(impl));
}

TSurfaceBridge::~TSurfaceBridge() {
  FlushCanvas();
}

const TDeviceScale& TSurfaceBridge::Scale() const {
  return FImpl->Scale();
}

TDeviceScale TSurfaceBridge::WindowScale() const {
  return TDeviceScale(Widget() ? Widget()->devicePixelRatioF() : 1);
}

bool TSurfaceBridge::SurfaceFits(int width, int height) const {
  const TDeviceScale scale = WindowScale();
  const QSize size = scale.Size(width, height);
  return Scale() == scale && (FImage.isNull() ? size.isEmpty() : FImage.size() == size);
}

void TSurfaceBridge::SetBounds(int left, int top, int width, int height) {
  TWidgetBridge::SetBounds(left, top, width, height);
  if (!SurfaceFits(width, height)) FStale = true;
}

void TSurfaceBridge::PrepareSurface(int width, int height) {
  FStale = false;
  FImpl->BeginPaint();
  if (SurfaceFits(width, height)) return;
  FlushCanvas();
  const TDeviceScale scale = WindowScale();
  const QSize size = scale.Size(width, height);
  FImage = size.isEmpty() ? QImage() : QImage(size, QImage::Format_RGB32);
  FImpl->SetScale(scale);
}

void TSurfaceBridge::ShowRects(const std::vector<TRect>& rects) {
  QWidget* w = Widget();
  if (!w) return;
  FShowOnly = true;
  for (const TRect& r : rects) w->update(QRect(r.Left, r.Top, r.Width(), r.Height()));
}

bool TSurfaceBridge::TakePaintNeeded() {
  // A window that went to a screen of another ratio is painted anew at that ratio.
  const bool needed =
      !FShowOnly || FStale || !SurfaceFits(FControl.GetWidth(), FControl.GetHeight());
  FShowOnly = false;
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

QWidget* HostWidgetOf(TWinControl& control) {
  const auto* bridge = dynamic_cast<TWidgetBridge*>(&control.Window());
  return bridge ? bridge->Widget() : nullptr;
}

}  // namespace vcl
