#include "vcl/ExtCtrls.h"

#include <algorithm>

#include "vcl/Windows.h"

namespace vcl {

namespace {

// One ring per pixel of width: top and left edges in the top colour, bottom and right in the
// bottom colour; the rectangle shrinks by the width. Rings stop where the rectangle ends, so a
// frame is never wider than half of it, however wide it is set.
void Frame3D(TCanvas& canvas, TRect& rect, TColor top, TColor bottom, int width) {
  const int rings = std::min(width, (std::max(std::min(rect.Width(), rect.Height()), 0) + 1) / 2);
  for (int i = 0; i < rings; ++i) {
    canvas.Pen.Color = top;
    canvas.MoveTo(rect.Left, rect.Bottom - 1);
    canvas.LineTo(rect.Left, rect.Top);
    canvas.LineTo(rect.Right - 1, rect.Top);
    canvas.Pen.Color = bottom;
    canvas.LineTo(rect.Right - 1, rect.Bottom - 1);
    canvas.LineTo(rect.Left - 1, rect.Bottom - 1);
    rect = {rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1};
  }
}

void Bevel(TCanvas& canvas, TRect& rect, TBevelCut cut, int width) {
  if (cut == bvNone) return;
  const TColor lit = cut == bvLowered ? clBtnShadow : clBtnHighlight;
  const TColor dark = cut == bvLowered ? clBtnHighlight : clBtnShadow;
  if (cut == bvSpace)
    Frame3D(canvas, rect, clBtnFace, clBtnFace, width);
  else
    Frame3D(canvas, rect, lit, dark, width);
}

}  // namespace

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner) {
  SetBounds(0, 0, 185, 41);
}

void TCustomPanel::SetBevelOuter(TBevelCut value) {
  if (value == FBevelOuter) return;
  FBevelOuter = value;
  Refresh();
}

void TCustomPanel::SetBevelInner(TBevelCut value) {
  if (value == FBevelInner) return;
  FBevelInner = value;
  Refresh();
}

void TCustomPanel::SetFrameValue(const char* name, int& field, int value) {
  CheckRange(name, value, 0, MaxFrameWidth);
  if (value == field) return;
  field = value;
  Refresh();
}

void TCustomPanel::SetBevelWidth(int value) {
  SetFrameValue("BevelWidth", FBevelWidth, value);
}

void TCustomPanel::SetBorderWidth(int value) {
  SetFrameValue("BorderWidth", FBorderWidth, value);
}

void TCustomPanel::SetBorderStyle(TBorderStyle value) {
  if (value == FBorderStyle) return;
  FBorderStyle = value;
  Refresh();
}

void TCustomPanel::SetCaption(const std::string& value) {
  if (value == FCaption) return;
  FCaption = value;
  Refresh();
}

void TCustomPanel::Paint() {
  TCanvas& canvas = GetCanvas();
  TRect rect = GetClientRect();
  if (FBorderStyle == bsSingle) Frame3D(canvas, rect, clBlack, clBlack, 1);
  Bevel(canvas, rect, FBevelOuter, FBevelWidth);
  Frame3D(canvas, rect, GetColor(), GetColor(), FBorderWidth);
  Bevel(canvas, rect, FBevelInner, FBevelWidth);
  canvas.Brush.Color = GetColor();
  canvas.Brush.Style = TBrushStyle::bsSolid;
  canvas.FillRect(rect);
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.Font.Assign(GetFont());
  if (!FCaption.empty())
    DrawText(canvas.Handle(), FCaption, -1, rect, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
}

}  // namespace vcl
