#include "vcl/qt/HostBridge.h"

#include <QApplication>
#include <algorithm>

#include "vcl/qt/Canvas.h"
#include "vcl/qt/HostWidget.h"

namespace vcl {

QPoint HostPosition(const TControl& control) {
  const auto clamp = [](int v) { return std::clamp(v, -32768, 32767); };
  return {clamp(control.GetLeft()), clamp(control.GetTop())};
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

THostBridge::THostBridge(TWinControl& control, QWidget* widget)
    : FControl(control), FWidget(widget) {}

THostBridge::~THostBridge() {
  delete FWidget.data();
}

void THostBridge::Apply() {
  if (!FWidget) return;
  const TWinControl& c = FControl;
  FWidget->setGeometry(QRect(HostPosition(c), QSize(c.GetWidth(), c.GetHeight())));
  FWidget->setEnabled(c.GetEnabled());
  FWidget->setToolTip(c.EffectiveShowHint() ? QString::fromStdString(c.GetHint()) : QString());
  const bool shown = c.GetVisible() && (FWidget->parentWidget() || c.IsTopLevelWindow());
  if (FWidget->isVisibleTo(FWidget->parentWidget()) != shown) FWidget->setVisible(shown);
}

TSurfaceBridge::TSurfaceBridge(TCustomControl& control, QWidget* widget)
    : THostBridge(control, widget),
      FCanvas(std::make_unique<TCanvas>(std::make_unique<TCanvasImpl>(FSurface, *widget))) {}

TSurfaceBridge::~TSurfaceBridge() {
  FlushCanvas();
}

void TSurfaceBridge::Apply() {
  THostBridge::Apply();
  if (!SurfaceFits()) FStale = true;
}

const TDeviceScale& TSurfaceBridge::Scale() const {
  return FCanvas->Impl().Scale();
}

TDeviceScale TSurfaceBridge::WindowScale() const {
  return TDeviceScale(Widget() ? Widget()->devicePixelRatioF() : 1);
}

bool TSurfaceBridge::SurfaceFits() const {
  const TDeviceScale scale = WindowScale();
  const QSize size =
      scale.Size(std::max(FControl.GetWidth(), 0), std::max(FControl.GetHeight(), 0));
  return Scale() == scale && (FSurface.isNull() ? size.isEmpty() : FSurface.size() == size);
}

void TSurfaceBridge::EnsureSurfaceSize() {
  if (SurfaceFits()) return;
  FlushCanvas();
  const TDeviceScale scale = WindowScale();
  const QSize size =
      scale.Size(std::max(FControl.GetWidth(), 0), std::max(FControl.GetHeight(), 0));
  FSurface = size.isEmpty() ? QImage() : QImage(size, QImage::Format_RGB32);
  FCanvas->Impl().SetScale(scale);
}

void TSurfaceBridge::PaintSurface() {
  EnsureSurfaceSize();
  FStale = false;
  static_cast<TCustomControl&>(FControl).Paint();
}

void TSurfaceBridge::ShowRects(const std::vector<TRect>& rects) {
  QWidget* w = Widget();
  if (!w) return;
  FShowOnly = true;
  for (const TRect& r : rects) w->update(QRect(r.Left, r.Top, r.Width(), r.Height()));
}

bool TSurfaceBridge::TakePaintNeeded() {
  // A window that went to a screen of another ratio is painted anew at that ratio.
  const bool needed = !FShowOnly || FStale || !SurfaceFits();
  FShowOnly = false;
  return needed;
}

void TSurfaceBridge::FlushCanvas() {
  if (FCanvas) FCanvas->Impl().End();
}

// Windowed controls.

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
  // Children leave first, so no host widget is deleted under them by Qt.
  while (!FControls.empty()) FControls.back()->SetParent(nullptr);
  FHost.reset();
}

std::unique_ptr<THostBridge> TWinControl::CreateHost() {
  return std::make_unique<THostBridge>(*this, new THostWidget(*this, nullptr));
}

bool TWinControl::HandleAllocated() const {
  return FHost && FHost->Widget();
}

THostBridge* TWinControl::Bridge() const {
  return HandleAllocated() ? FHost.get() : nullptr;
}

void TWinControl::HandleNeeded() {
  if (HandleAllocated()) return;
  if (!qApp) throw Exception("No application: a window needs the QApplication to exist");
  FHost.reset();  // the bridge of a widget that Qt has deleted
  FHost = CreateHost();
  FHost->Widget()->setParent(GetParent() ? HostWidgetOf(*GetParent()) : nullptr);
  FHost->Apply();
  for (TControl* child : FControls) child->Changed();  // windowed or shown on this window
}

THostBridge& TWinControl::Window() {
  HandleNeeded();
  return *FHost;
}

QWidget* HostWidgetOf(TWinControl& control) {
  return control.Window().Widget();
}

void TWinControl::Changed() {
  const bool parentHasWindow = GetParent() && GetParent()->HandleAllocated();
  if (!HandleAllocated() && parentHasWindow) HandleNeeded();
  if (!HandleAllocated()) return;
  QWidget* widget = FHost->Widget();
  QWidget* wanted = parentHasWindow ? HostWidgetOf(*GetParent()) : nullptr;
  // Without a parent control the window stays where a program has put it (in a layout, in a
  // widget of its own); it only leaves the window of a parent control it no longer has.
  if (widget->parentWidget() != wanted &&
      (wanted || qobject_cast<THostWidget*>(widget->parentWidget())))
    widget->setParent(wanted);
  FHost->Apply();
}

void TWinControl::Refresh() {
  if (HandleAllocated()) FHost->Widget()->repaint();
}

// Controls that paint themselves.

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner) {}

TCustomControl::~TCustomControl() = default;

std::unique_ptr<THostBridge> TCustomControl::CreateHost() {
  auto* widget = new THostWidget(*this, nullptr);
  auto bridge = std::make_unique<TSurfaceBridge>(*this, widget);
  widget->SetSurface(bridge.get());
  return bridge;
}

TCanvas& TCustomControl::GetCanvas() {
  HandleNeeded();
  return static_cast<TSurfaceBridge*>(Bridge())->Canvas();
}

void TCustomControl::PaintSurface() {
  if (Bridge()) static_cast<TSurfaceBridge*>(Bridge())->PaintSurface();
}

void TCustomControl::Refresh() {
  if (!Bridge()) return;
  auto* bridge = static_cast<TSurfaceBridge*>(Bridge());
  bridge->PaintSurface();
  bridge->ShowRects({GetClientRect()});
}

void TCustomControl::ShowRects(const std::vector<TRect>& rects) {
  if (Bridge()) static_cast<TSurfaceBridge*>(Bridge())->ShowRects(rects);
}

}  // namespace vcl
