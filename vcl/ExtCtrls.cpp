#include "calpanel/vcl/ExtCtrls.h"

#include <algorithm>

#include "calpanel/vcl/Windows.h"

namespace vcl {

namespace {

// A frame of the given width: the top and left edges in the top colour, the bottom and right
// edges in the bottom colour, meeting on the diagonal in the top right and bottom left corners,
// as rings of one pixel drawn from the outside in would. One fill per edge and one per corner
// row, and never wider than half the rectangle, so the cost follows the rectangle's size, not
// the width asked for. The rectangle shrinks by the width drawn.
void Frame3D(TCanvas& canvas, TRect& rect, TColor top, TColor bottom, int width) {
  const int n = std::min(width, (std::max(std::min(rect.Width(), rect.Height()), 0) + 1) / 2);
  if (n <= 0) return;
  const auto fill = [&canvas](TColor color, int left, int top, int right, int bottom) {
    canvas.Brush.Color = color;
    canvas.FillRect({left, top, right, bottom});
  };
  const auto [l, t, r, b] = rect;
  canvas.Brush.Style = TBrushStyle::bsSolid;
  fill(top, l, t, r - n, t + n);
  fill(top, l, t + n, l + n, b - n);
  fill(bottom, r - n, t + n, r, b - n);
  fill(bottom, l + n, b - n, r, b);
  for (int k = 0; k < n; ++k) {
    fill(top, r - n, t + k, r - 1 - k, t + k + 1);  // the top right corner, row k
    fill(bottom, r - 1 - k, t + k, r, t + k + 1);
    fill(top, l, b - 1 - k, l + k, b - k);  // the bottom left corner, row k from the bottom
    fill(bottom, l + k, b - 1 - k, l + n, b - k);
  }
  rect = {l + n, t + n, r - n, b - n};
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
