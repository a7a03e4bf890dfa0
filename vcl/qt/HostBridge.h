// The Qt side of a windowed control: its host QWidget, and the retained surface of a control
// that paints itself.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

#include "calpanel/vcl/Backend.h"
#include "calpanel/vcl/Controls.h"
#include "calpanel/vcl/qt/Color.h"
#include "calpanel/vcl/qt/DeviceScale.h"
#include "calpanel/vcl/qt/WindowSurface.h"

namespace vcl {

class TWidgetBridge : public THostBridge {
 public:
  // Takes ownership of the widget.
  TWidgetBridge(TWinControl& control, QWidget* widget);
  ~TWidgetBridge() override;

  QWidget* Widget() const { return FWidget; }
  TWinControl& Control() const { return FControl; }
  void SetParentWindow(THostBridge* parent) override;
  void SetBounds(int left, int top, int width, int height) override;
  void SetEnabled(bool enabled) override;
  void SetToolTip(const std::string& text) override;
  void SetShown(bool shown) override;
  bool HasParentWindow() const override;
  bool Exists() const override { return FWidget; }
  void Repaint() override;

 protected:
  TWinControl& FControl;

 private:
  QPointer<QWidget> FWidget;
};

class TCanvasImpl;

// The window of a control that paints itself, with the canvas on the surface it shares with
// the other painted controls of its top-level window (vcl/qt/WindowSurface.h), in the device
// pixels of the window.
class TSurfaceBridge : public TWidgetBridge, public TSurfaceHost, private TSurfaceUser {
 public:
  TSurfaceBridge(TCustomControl& control, QWidget* widget);
  ~TSurfaceBridge() override;

  TSurfaceHost* Surface() override { return this; }
  // The canvas, on the control's picture: painted anew first when another control of the
  // window has painted over it.
  TCanvas& Canvas() override;
  // The surface the control's picture is on.
  const QImage& Image() const;
  // The ratio the surface was made at.
  const TDeviceScale& Scale() const;
  void SetBounds(int left, int top, int width, int height) override;
  void PrepareSurface(int width, int height) override;
  void PaintDone() override;
  void ShowRects(const std::vector<TRect>& rects) override;
  bool DeferPaint() override;
  // Until the widget is first painted or the canvas is asked for, repaints wait for that paint
  // (see DeferPaint).
  void DeferPaintsUntilPainted() { FDeferring = true; }
  // Repaints asked for between the two wait for the end of the outermost, which tells whether
  // one is due.
  void BeginRepaintBatch() { ++FBatches; }
  bool EndRepaintBatch() { return --FBatches == 0 && FPaintPending && !FDeferring; }
  // Called from the widget's paint event: true when Paint must run first.
  bool TakePaintNeeded();
  // Ends drawing on the surface so it can be shown.
  void FlushCanvas();

 private:
  // The top-level window of the widget; nullptr once the widget is gone.
  const QWidget* TopWindow() const;
  // Whether the surface of the top-level window holds this control's picture.
  bool HoldsPicture() const;
  // Takes the surface of the top-level window to paint the control's picture on.
  void TakeSurface();
  void LosePicture() override;
  // The scale of the window's screen now.
  TDeviceScale WindowScale() const;
  // Whether the surface has this logical size at the window's ratio.
  bool SurfaceFits(int width, int height) const;
  std::shared_ptr<TWindowSurface> FShared;
  const QWidget* FSharedWindow = nullptr;  // the top-level window whose surface FShared is
  QSize FSize;                             // the device size of the picture on it
  TCanvasImpl* FImpl = nullptr;            // the backend of the canvas, which owns it
  std::unique_ptr<TCanvas> FCanvas;
  bool FShowOnly = false;
  bool FStale = true;
  bool FDeferring = false;     // repaints wait for the widget's first paint
  bool FPaintPending = false;  // a repaint waits
  int FBatches = 0;            // the repaint batches begun and not ended
};

// A window that draws the buttons standing on it itself, rather than as widgets of their own: a
// Qt Quick item has no widgets to put them in.
class TButtonHosting {
 public:
  virtual std::unique_ptr<THostBridge> MakeButtonWindow(class TBitBtn& button) = 0;

 protected:
  ~TButtonHosting() = default;
};

// A control being set up before it is first shown (a widget's panel) paints once, when its
// window is first painted or its canvas is asked for, however many repaints its setters ask
// for before.
void DeferPaintsUntilPainted(TCustomControl& control);

// While it lives, the repaints of several changes to a control run as one, when it ends. A
// control destroyed meanwhile (by a handler of one of the changes) is left alone.
class TRepaintBatch {
 public:
  explicit TRepaintBatch(TCustomControl& control);
  ~TRepaintBatch();
  TRepaintBatch(const TRepaintBatch&) = delete;
  TRepaintBatch& operator=(const TRepaintBatch&) = delete;

 private:
  TCustomControl& FControl;
  TSurfaceBridge* FBridge;
  QPointer<QWidget> FWindow;  // goes with the control's window, and so with the control
};

// Where a window stands: a position kept to the window system's 16-bit coordinates, beyond
// which nothing can be seen, so that Qt's sums of position and size stay inside 32 bits.
QPoint HostPosition(int left, int top);
// Raises Exception unless the QApplication exists, which every window needs.
void RequireApplication();
// The Qt font of a platform font.
QFont ToQFont(const TFont& font);
// Qt modifiers and buttons as a shift state.
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
// The platform knows the left, right and middle buttons; presses of others are not reported.
std::optional<TMouseButton> MouseButtonOf(Qt::MouseButton button);

}  // namespace vcl
