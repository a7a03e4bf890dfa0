// Controls, windowed controls and the control that paints itself.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calpanel/vcl/Classes.h"
#include "calpanel/vcl/Graphics.h"
#include "calpanel/vcl/Types.h"

namespace vcl {

enum class TMouseButton { mbLeft, mbRight, mbMiddle };
inline constexpr TMouseButton mbLeft = TMouseButton::mbLeft;
inline constexpr TMouseButton mbRight = TMouseButton::mbRight;
inline constexpr TMouseButton mbMiddle = TMouseButton::mbMiddle;

enum class TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateItem>;
inline constexpr TShiftStateItem ssShift = TShiftStateItem::ssShift;
inline constexpr TShiftStateItem ssAlt = TShiftStateItem::ssAlt;
inline constexpr TShiftStateItem ssCtrl = TShiftStateItem::ssCtrl;
inline constexpr TShiftStateItem ssLeft = TShiftStateItem::ssLeft;
inline constexpr TShiftStateItem ssRight = TShiftStateItem::ssRight;
inline constexpr TShiftStateItem ssMiddle = TShiftStateItem::ssMiddle;
inline constexpr TShiftStateItem ssDouble = TShiftStateItem::ssDouble;

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
inline constexpr TAlign alNone = TAlign::alNone;
inline constexpr TAlign alTop = TAlign::alTop;
inline constexpr TAlign alBottom = TAlign::alBottom;
inline constexpr TAlign alLeft = TAlign::alLeft;
inline constexpr TAlign alRight = TAlign::alRight;
inline constexpr TAlign alClient = TAlign::alClient;

enum class TDragMode { dmManual, dmAutomatic };
inline constexpr TDragMode dmManual = TDragMode::dmManual;
inline constexpr TDragMode dmAutomatic = TDragMode::dmAutomatic;

enum class TDragState { dsDragEnter, dsDragLeave, dsDragMove };

// A mouse cursor: the standard ones are negative, 0 is the control's default.
using TCursor = int;
inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crNone = -1;
inline constexpr TCursor crArrow = -2;
inline constexpr TCursor crCross = -3;
inline constexpr TCursor crIBeam = -4;
inline constexpr TCursor crSizeNS = -7;
inline constexpr TCursor crSizeWE = -9;
inline constexpr TCursor crHourGlass = -11;
inline constexpr TCursor crDrag = -12;
inline constexpr TCursor crNoDrop = -13;
inline constexpr TCursor crHandPoint = -21;

using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;
using TDragDropEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y)>;
using TDragOverEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y,
                                          TDragState State, bool& Accept)>;
using TEndDragEvent = std::function<void(TObject* Sender, TObject* Target, int X, int Y)>;

class TWinControl;
class TPopupMenu;
class TAccessibleTable;

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* AOwner);
  ~TControl() override;
  static TComponentClass ClassInfo();
  TComponentClass ClassType() const override { return ClassInfo(); }

  int GetLeft() const { return FLeft; }
  int GetTop() const { return FTop; }
  int GetWidth() const { return FWidth; }
  int GetHeight() const { return FHeight; }
  void SetLeft(int value) { SetBounds(value, FTop, FWidth, FHeight); }
  void SetTop(int value) { SetBounds(FLeft, value, FWidth, FHeight); }
  void SetWidth(int value) { SetBounds(FLeft, FTop, value, FHeight); }
  void SetHeight(int value) { SetBounds(FLeft, FTop, FWidth, value); }
  // Width and height 0..MaxExtent; others raise ERangeError and change nothing.
  virtual void SetBounds(int left, int top, int width, int height);
  // The client area in client coordinates: (0, 0, Width, Height).
  virtual TRect GetClientRect() const { return {0, 0, FWidth, FHeight}; }

  bool GetVisible() const { return FVisible; }
  void SetVisible(bool value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool value);

  TWinControl* GetParent() const { return FParent; }
  virtual void SetParent(TWinControl* parent);

  const std::string& GetHint() const { return FHint; }
  void SetHint(const std::string& value);
  // Setting ShowHint stops taking it from the parent.
  bool GetShowHint() const { return FShowHint; }
  void SetShowHint(bool value);
  bool GetParentShowHint() const { return FParentShowHint; }
  void SetParentShowHint(bool value);
  // ShowHint as it applies: the parent's while ParentShowHint is on.
  bool EffectiveShowHint() const;

  TColor GetColor() const { return FColor; }
  void SetColor(TColor value);
  bool GetParentColor() const { return FParentColor; }
  void SetParentColor(bool value);
  TFont& GetFont() { return FFont; }
  const TFont& GetFont() const { return FFont; }
  void SetFont(const TFont& value) { FFont.Assign(value); }
  bool GetParentFont() const { return FParentFont; }
  void SetParentFont(bool value);

  // Kept for stored forms and designers; the platform does not lay out, drag or change the
  // mouse cursor by them yet.
  TAlign GetAlign() const { return FAlign; }
  void SetAlign(TAlign value) { FAlign = value; }
  TCursor GetCursor() const { return FCursor; }
  void SetCursor(TCursor value) { FCursor = value; }
  TCursor GetDragCursor() const { return FDragCursor; }
  void SetDragCursor(TCursor value) { FDragCursor = value; }
  TDragMode GetDragMode() const { return FDragMode; }
  void SetDragMode(TDragMode value) { FDragMode = value; }
  // Three-dimensional look; setting it stops taking it from the parent.
  bool GetCtl3D() const { return FCtl3D; }
  void SetCtl3D(bool value);
  bool GetParentCtl3D() const { return FParentCtl3D; }
  void SetParentCtl3D(bool value);
  // The context menu; cleared when the menu is destroyed.
  TPopupMenu* GetPopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(TPopupMenu* value);

  TNotifyEvent OnClick, OnDblClick, OnResize;
  TMouseEvent OnMouseDown, OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TDragDropEvent OnDragDrop;
  TDragOverEvent OnDragOver;
  TEndDragEvent OnEndDrag;

  // Overridable input handlers; the inherited ones raise the events.
  virtual void Click();
  virtual void DblClick();
  virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseMove(TShiftState Shift, int X, int Y);
  // A turn of the mouse wheel, WheelDelta in eighths of a degree (120 a notch, upwards
  // positive); true when the control used it, else it goes on to the parent.
  virtual bool DoMouseWheel(TShiftState Shift, int WheelDelta, int X, int Y);

 protected:
  // Called when bounds, visibility, hint or colours change, for a backend to follow.
  virtual void Changed() {}
  // The parent's font or colour or hint setting has changed.
  virtual void ParentChanged();
  void Notification(TComponent* component, TOperation operation) override;

 private:
  friend class TWinControl;
  void ChildrenParentChanged();
  int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
  bool FVisible = true;
  bool FEnabled = true;
  TWinControl* FParent = nullptr;
  std::string FHint;
  bool FShowHint = false;
  bool FParentShowHint = true;
  TColor FColor = clBtnFace;
  bool FParentColor = false;
  TFont FFont;
  bool FParentFont = true;
  TAlign FAlign = alNone;
  TCursor FCursor = crDefault;
  TCursor FDragCursor = crDrag;
  TDragMode FDragMode = dmManual;
  bool FCtl3D = true;
  bool FParentCtl3D = true;
  TPopupMenu* FPopupMenu = nullptr;
};

class THostBridge;   // vcl/Backend.h
class TSurfaceHost;  // vcl/Backend.h

// A control with a window of its own, made when it is first needed.
class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;
  static TComponentClass ClassInfo();
  TComponentClass ClassType() const override { return ClassInfo(); }

  // Whether the window exists. Qt may delete a host widget itself (a program's widget that
  // holds it goes first); the control then has no window until it needs one again.
  bool HandleAllocated() const;
  // Makes the window now if it does not exist yet.
  void HandleNeeded();
  // The window, made if needed (vcl/qt/HostWidget.h gives its Qt widget).
  THostBridge& Window();

  int ControlCount() const { return static_cast<int>(FControls.size()); }
  TControl* GetControl(int index) const { return FControls.at(static_cast<std::size_t>(index)); }

  int GetTabOrder() const;
  void SetTabOrder(int value);
  bool GetTabStop() const { return FTabStop; }
  void SetTabStop(bool value) { FTabStop = value; }
  int GetHelpContext() const { return FHelpContext; }
  void SetHelpContext(int value) { FHelpContext = value; }

  // Whether the control's window stands on its own when it has no parent (forms do).
  virtual bool IsTopLevelWindow() const { return false; }
  // What assistive technology is told about a control that shows a table; none by default.
  virtual const TAccessibleTable* GetAccessibleTable() const { return nullptr; }

  TKeyEvent OnKeyDown;
  // Kept for stored forms and designers; not raised by the platform yet.
  TNotifyEvent OnEnter, OnExit;
  // Overridable key handler; the inherited one raises OnKeyDown.
  virtual void KeyDown(Word& Key, TShiftState Shift);

  // Repaints at once when the control has a window; does nothing before.
  virtual void Refresh();

 protected:
  // Makes the backend window; overridden by controls with a native widget of their own.
  virtual std::unique_ptr<THostBridge> CreateHost();
  void Changed() override;
  // The backend window; none before it is made or after Qt has deleted its widget.
  THostBridge* Bridge() const;

 private:
  friend class TControl;
  // Puts the window on the parent's window and copies the control's state to it.
  void UpdateWindow(THostBridge* parentWindow);
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  std::vector<TControl*> FControls;
  std::unique_ptr<THostBridge> FHost;
  bool FTabStop = false;
  int FHelpContext = 0;
};

// A windowed control that paints itself through its canvas onto a retained surface.
class TCustomControl : public TWinControl {
 public:
  explicit TCustomControl(TComponent* AOwner);
  ~TCustomControl() override;
  static TComponentClass ClassInfo();
  TComponentClass ClassType() const override { return ClassInfo(); }

  // The canvas on the retained surface (exists once the control has its window).
  TCanvas& GetCanvas();
  void Refresh() override;
  // Shows the given rectangles of the surface on screen without running Paint.
  void ShowRects(const std::vector<TRect>& rects);
  // Runs Paint into the surface (a backend calls it from its paint event).
  void PaintSurface();

  virtual void Paint() {}

 protected:
  std::unique_ptr<THostBridge> CreateHost() override;

 private:
  // The surface of the window; none before the window exists.
  TSurfaceHost* Surface() const;
  // While Paint runs the surface holds the picture being drawn, so GetCanvas, once it has
  // found the canvas, need not ask the window again.
  bool FPainting = false;
  TCanvas* FPaintCanvas = nullptr;
};

}  // namespace vcl
