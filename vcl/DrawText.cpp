// DrawText as the window system does it: one line placed in whole pixels with C integer
// division, clipped to its rectangle, on an opaque box of its own extent.
#include <algorithm>

#include "calpanel/vcl/Backend.h"
#include "calpanel/vcl/Windows.h"

namespace vcl {

namespace {

TRect Intersection(const TRect& a, const TRect& b) {
  return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
}

// Whole pixels, as the window system places text (C division, toward zero).
class TDrawTextRule : public TCanvasBackend::TTextPlacer {
 public:
  TDrawTextRule(const TRect& rect, unsigned flags, bool opaque)
      : FRect(rect), FFlags(flags), FOpaque(opaque) {}

  TCanvasBackend::TTextPlacement Place(const TCanvasBackend::TTextExtent& extent) const override {
    const TRect& r = FRect;
    const int w = extent.Width, h = extent.Font.Ascent + extent.Font.Descent;
    int x = r.Left;
    if (FFlags & DT_CENTER)
      x = (r.Left + r.Right - w) / 2;
    else if (FFlags & DT_RIGHT)
      x = r.Right - w;
    int y = r.Top;
    if ((FFlags & DT_SINGLELINE) && (FFlags & DT_VCENTER))
      y = r.Top + (r.Bottom - r.Top) / 2 - h / 2;
    else if ((FFlags & DT_SINGLELINE) && (FFlags & DT_BOTTOM))
      y = r.Bottom - h;
    TCanvasBackend::TTextPlacement at;
    at.Box = {x, y, x + w, y + h};
    at.Baseline = y + extent.Font.Ascent;
    const bool clip = !(FFlags & DT_NOCLIP);
    if (clip) at.Clip = r;
    if (FOpaque) at.Fill = clip ? Intersection(at.Box, r) : at.Box;
    return at;
  }

 private:
  const TRect& FRect;
  unsigned FFlags;
  bool FOpaque;
};

}  // namespace

int DrawText(HDC dc, const std::string& text, int count, const TRect& rect, unsigned flags) {
  TCanvas& canvas = *dc;
  TCanvasBackend& backend = canvas.Backend();
  // The whole text is drawn as given, a part from a copy.
  const std::size_t size = count < 0 ? text.size() : Utf8LeftSize(text, count);
  const std::string part = size < text.size() ? text.substr(0, size) : std::string();
  const std::string& shown = size < text.size() ? part : text;
  const bool opaque = canvas.Brush.Style == TBrushStyle::bsSolid;
  if (canvas.Observed())  // spares the copy of the text in a paint nobody watches
    canvas.Record({TCanvasOp::TKind::Text, rect, canvas.Font.GetColor(), shown, flags,
                   canvas.Font.GetStyle(), opaque ? canvas.Brush.Color : -1});
  TCanvasBackend::TFontMetrics metrics;
  // A clipped text in an empty rectangle shows nothing.
  if (!backend.HasSurface() || (!(flags & DT_NOCLIP) && (rect.Width() <= 0 || rect.Height() <= 0)))
    metrics = backend.Metrics(canvas.Font);
  else
    metrics = backend
                  .DrawPlacedText(canvas.Font, shown, TDrawTextRule(rect, flags, opaque),
                                  canvas.Font.GetColor(), canvas.Brush.Color)
                  .Font;
  return metrics.Ascent + metrics.Descent;
}

}  // namespace vcl
