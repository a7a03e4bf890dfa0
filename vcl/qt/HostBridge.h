// The backend window of a windowed control: its host QWidget, kept in step with the control.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "vcl/Controls.h"
#include "vcl/qt/Color.h"
#include "vcl/qt/DeviceScale.h"

namespace vcl {

class THostBridge {
 public:
  // Takes ownership of the widget.
  THostBridge(TWinControl& control, QWidget* widget);
  virtual ~THostBridge();

  QWidget* Widget() const { return FWidget; }
  TWinControl& Control() const { return FControl; }
  // Copies bounds, visibility, enabled state, hint and palette from the control.
  virtual void Apply();

 protected:
  TWinControl& FControl;

 private:
  QPointer<QWidget> FWidget;
};

// The bridge of a control that paints itself: a retained surface of its client size in the
// device pixels of its window, and the canvas on it.
class TSurfaceBridge : public THostBridge {
 public:
  TSurfaceBridge(TCustomControl& control, QWidget* widget);
  ~TSurfaceBridge() override;

  TCanvas& Canvas() { return *FCanvas; }
  QImage& Surface() { return FSurface; }
  // The ratio the surface was made at.
  const TDeviceScale& Scale() const;
  void Apply() override;
  // Runs Paint into the surface now.
  void PaintSurface();
  // Asks the window to show these rectangles of the surface as they are.
  void ShowRects(const std::vector<TRect>& rects);
  // Called from the widget's paint event: true when Paint must run first.
  bool TakePaintNeeded();
  // Ends drawing on the surface so it can be shown.
  void FlushCanvas();

 private:
  // The scale of the window's screen now.
  TDeviceScale WindowScale() const;
  // Whether the surface has the control's size at the window's ratio.
  bool SurfaceFits() const;
  void EnsureSurfaceSize();
  QImage FSurface;
  std::unique_ptr<TCanvas> FCanvas;
  bool FShowOnly = false;
  bool FStale = true;
};

// Where a control's window stands: its position kept to the window system's 16-bit
// coordinates, beyond which nothing can be seen, so that Qt's sums of position and size stay
// inside 32 bits.
QPoint HostPosition(const TControl& control);
// The Qt font of a platform font.
QFont ToQFont(const TFont& font);
// Qt modifiers and buttons as a shift state.
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

}  // namespace vcl
