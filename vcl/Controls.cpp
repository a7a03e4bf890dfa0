/*
 * Holds the state of controls and carries it to their backend windows. A setter stores its value
 * and calls Changed where the window must follow; a windowed control then makes its window, if its
 * parent has one, and copies its whole state there. Until then the fields alone hold the state.
 * Font, colour and 3D look are copied down the tree through ParentChanged, while ShowHint is
 * looked up through the parents. Self-painting controls draw into a surface kept by their window,
 * and showing it is a separate step.
 */
#include "calpanel/vcl/Controls.h"

#include <algorithm>
#include <utility>

#include "calpanel/vcl/Menus.h"
#include "calpanel/vcl/Platform.h"

namespace vcl {

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {
  FFont.OnChange = [this] {
    // A change to the font object itself counts as the control's own choice, so it stops following
    // the parent, and children that follow this control are updated.
    FParentFont = false;
    Changed();
    ChildrenParentChanged();
  };
}

TControl::~TControl() {
  // The handler captures this, so it is cut before the control's members go.
  FFont.OnChange = nullptr;
  if (FParent) FParent->RemoveControl(this);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  CheckRange("Width", width, 0, MaxExtent);
  CheckRange("Height", height, 0, MaxExtent);
  if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
  const bool resized = width != FWidth || height != FHeight;
  FLeft = left;
  FTop = top;
  FWidth = width;
  FHeight = height;
  Changed();
  // Raised last, when the new bounds are stored and passed on, and not for a mere move.
  if (resized && OnResize) OnResize(this);
}

void TControl::SetVisible(bool value) {
  if (value == FVisible) return;
  FVisible = value;
  Changed();
}

void TControl::SetEnabled(bool value) {
  if (value == FEnabled) return;
  FEnabled = value;
  Changed();
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == FParent) return;
  if (FParent) FParent->RemoveControl(this);
  FParent = parent;
  if (FParent) {
    FParent->InsertControl(this);
    // The control is in the new parent's list before it takes over inherited values, and Changed
    // comes after both. With a null parent, Changed still takes an existing window off the old
    // parent's.
    ParentChanged();
  }
  Changed();
}

void TControl::SetHint(const std::string& value) {
  if (value == FHint) return;
  FHint = value;
  Changed();
}

void TControl::SetShowHint(bool value) {
  FParentShowHint = false;
  if (value == FShowHint) return;
  FShowHint = value;
  Changed();
}

void TControl::SetParentShowHint(bool value) {
  if (value == FParentShowHint) return;
  FParentShowHint = value;
  ParentChanged();
  Changed();
}

bool TControl::EffectiveShowHint() const {
  // Climbs while ParentShowHint is on and ends at the first control that has it off or has no
  // parent, whose own value counts.
  return FParentShowHint && FParent ? FParent->EffectiveShowHint() : FShowHint;
}

void TControl::SetColor(TColor value) {
  // Cleared even when the colour stays the same: setting the current colour pins it against later
  // changes of the parent.
  FParentColor = false;
  if (value == FColor) return;
  FColor = value;
  Changed();
  ChildrenParentChanged();
}

void TControl::SetParentColor(bool value) {
  if (value == FParentColor) return;
  FParentColor = value;
  // Switched on, this takes the parent's colour at once; switched off, the last inherited colour
  // stays.
  ParentChanged();
}

void TControl::SetParentFont(bool value) {
  if (value == FParentFont) return;
  FParentFont = value;
  ParentChanged();
}

void TControl::SetCtl3D(bool value) {
  FParentCtl3D = false;
  if (value == FCtl3D) return;
  FCtl3D = value;
  ChildrenParentChanged();
}

void TControl::SetParentCtl3D(bool value) {
  if (value == FParentCtl3D) return;
  FParentCtl3D = value;
  ParentChanged();
}

void TControl::SetPopupMenu(TPopupMenu* value) {
  if (value == FPopupMenu) return;
  // Both link calls accept null, so setting the first menu or clearing the last needs no special
  // case.
  RemoveFreeNotification(FPopupMenu);
  FPopupMenu = value;
  FreeNotification(FPopupMenu);
}

void TControl::Notification(TComponent* component, TOperation operation) {
  if (operation == TOperation::opRemove && component == FPopupMenu) FPopupMenu = nullptr;
}

void TControl::ChildrenParentChanged() {
  if (auto* self = dynamic_cast<TWinControl*>(this))
    for (TControl* child : self->FControls) child->ParentChanged();
}

// Each value is taken and passed on only if it differs, so the cascade ends where nothing changes.
// A new form colour reaches a panel with ParentColor on and then the panel's children; a panel
// with it off shields its whole subtree. The font needs no explicit pass to the children, because
// its change handler has already made it.
void TControl::ParentChanged() {
  if (!FParent) return;
  if (FParentCtl3D && FCtl3D != FParent->GetCtl3D()) {
    FCtl3D = FParent->GetCtl3D();
    ChildrenParentChanged();
  }
  if (FParentFont && !(FFont == FParent->GetFont())) {
    FFont.Assign(FParent->GetFont());  // Its change handler clears ParentFont: set it again.
    FParentFont = true;
  }
  if (FParentColor && FColor != FParent->GetColor()) {
    FColor = FParent->GetColor();
    Changed();
    ChildrenParentChanged();
  }
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) {
  if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}

bool TControl::DoMouseWheel(TShiftState, int, int, int) {
  return false;
}

// Windowed controls.

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

// Children leave first, so no window is destroyed under them by the window system. A windowed
// child this control owns goes with it: its window is destroyed where it stands, not moved out
// first, as moving a window out of a shown one costs a walk over all that one's windows (for
// many controls in one window, quadratic). Other children leave with their windows.
TWinControl::~TWinControl() {
  while (!FControls.empty()) {
    TControl* child = FControls.back();
    auto* owned = child->GetOwner() == this ? dynamic_cast<TWinControl*>(child) : nullptr;
    if (!owned) {
      // SetParent takes the child off FControls through RemoveControl, which is what moves the
      // loop on.
      child->SetParent(nullptr);
      continue;
    }
    FControls.pop_back();
    // The child object lives on until ~TComponent deletes what this control owns. With FParent
    // cleared, its destructor does not reach back into FControls, which is gone by then.
    owned->FParent = nullptr;
    owned->FHost.reset();
  }
  FHost.reset();
}

bool TWinControl::HandleAllocated() const {
  return FHost && FHost->Exists();
}

THostBridge* TWinControl::Bridge() const {
  return HandleAllocated() ? FHost.get() : nullptr;
}

// A parent's window is made first, so the new window stands on it. A window the window system
// has destroyed is made anew.
void TWinControl::HandleNeeded() {
  if (HandleAllocated()) return;
  // FHost is set before the parent's window is asked for: making that window calls Changed on its
  // children, this control among them, which must find a window here and not make a second.
  FHost = CreateHost();
  UpdateWindow(GetParent() ? &GetParent()->Window() : nullptr);
  for (TControl* child : FControls) child->Changed();  // windowed or shown on this window
}

std::unique_ptr<THostBridge> TWinControl::CreateHost() {
  return Platform().MakeWindow(*this);
}

THostBridge& TWinControl::Window() {
  HandleNeeded();
  return *FHost;
}

// A control gets its window once its parent has one.
void TWinControl::Changed() {
  const bool parentHasWindow = GetParent() && GetParent()->HandleAllocated();
  if (!HandleAllocated() && parentHasWindow) HandleNeeded();
  if (!HandleAllocated()) return;
  UpdateWindow(parentHasWindow ? GetParent()->FHost.get() : nullptr);
}

// Copies everything each time, so callers need not say what changed. The parent window is set
// first because SetShown depends on it, and bounds precede showing. A control with neither a
// parent window nor top-level standing stays hidden instead of appearing as a window of its own.
void TWinControl::UpdateWindow(THostBridge* parentWindow) {
  FHost->SetParentWindow(parentWindow);
  FHost->SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight());
  FHost->SetEnabled(GetEnabled());
  FHost->SetToolTip(EffectiveShowHint() ? GetHint() : std::string());
  FHost->SetShown(GetVisible() && (FHost->HasParentWindow() || IsTopLevelWindow()));
  FHost->FollowControl();
}

void TWinControl::Refresh() {
  if (HandleAllocated()) FHost->Repaint();
}

void TWinControl::InsertControl(TControl* control) {
  FControls.push_back(control);
}

// Leaves the control's FParent as it is; the caller resets it or is destroying the control.
void TWinControl::RemoveControl(TControl* control) {
  FControls.erase(std::remove(FControls.begin(), FControls.end(), control), FControls.end());
}

int TWinControl::GetTabOrder() const {
  if (!GetParent()) return -1;
  // Tab order is the position among windowed siblings in the parent's list; controls without a
  // window are not counted.
  int order = 0;
  for (TControl* c : GetParent()->FControls) {
    if (c == this) return order;
    if (dynamic_cast<TWinControl*>(c)) ++order;
  }
  return -1;
}

void TWinControl::SetTabOrder(int value) {
  TWinControl* parent = GetParent();
  if (!parent || value < 0) return;
  auto& list = parent->FControls;
  // Taken out first, so its old place does not count. With windowed A, plain L, windowed B and C,
  // giving C order 1 leaves A, L, B; the loop passes A as 0, skips L and stops at B, giving A, L,
  // C, B. A value past the end puts the control last.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  // Insert before the windowed sibling that now has that tab position.
  auto it = list.begin();
  for (int order = 0; it != list.end(); ++it) {
    if (!dynamic_cast<TWinControl*>(*it)) continue;
    if (order++ == value) break;
  }
  list.insert(it, this);
}

void TWinControl::KeyDown(Word& Key, TShiftState Shift) {
  if (OnKeyDown) OnKeyDown(this, Key, Shift);
}

// Controls that paint themselves.

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner) {}

TCustomControl::~TCustomControl() = default;

std::unique_ptr<THostBridge> TCustomControl::CreateHost() {
  return Platform().MakePaintedWindow(*this);
}

TSurfaceHost* TCustomControl::Surface() const {
  // Bridge, unlike Window, does not make a window, so asking for the surface has no side effect.
  THostBridge* bridge = Bridge();
  return bridge ? bridge->Surface() : nullptr;
}

TCanvas& TCustomControl::GetCanvas() {
  if (FPaintCanvas) return *FPaintCanvas;
  TSurfaceHost* surface = Window().Surface();
  if (!surface) throw Exception("The window of " + ClassName() + " keeps no surface to draw on");
  TCanvas& canvas = surface->Canvas();
  // Remembered only while Paint runs; at other times each call asks the window again.
  if (FPainting) FPaintCanvas = &canvas;
  return canvas;
}

void TCustomControl::PaintSurface() {
  TSurfaceHost* surface = Surface();
  if (!surface) return;
  surface->PrepareSurface(GetWidth(), GetHeight());
  // Restores the state in its destructor, so PaintDone also runs when Paint throws. A nested run
  // starts without a remembered canvas and gives the outer run its own back.
  struct TPainting {
    TCustomControl& Control;
    TSurfaceHost& Surface;
    const bool Outer = std::exchange(Control.FPainting, true);
    TCanvas* const OuterCanvas = std::exchange(Control.FPaintCanvas, nullptr);
    ~TPainting() {
      Control.FPainting = Outer;
      Control.FPaintCanvas = OuterCanvas;
      Surface.PaintDone();
    }
  } painting{*this, *surface};
  Paint();
}

void TCustomControl::Refresh() {
  TSurfaceHost* surface = Surface();
  // When DeferPaint returns true, nothing is painted or shown by this call.
  if (!surface || surface->DeferPaint()) return;
  PaintSurface();
  surface->ShowRects({GetClientRect()});
}

void TCustomControl::ShowRects(const std::vector<TRect>& rects) {
  if (TSurfaceHost* surface = Surface()) surface->ShowRects(rects);
}

}  // namespace vcl
