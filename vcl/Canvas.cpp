// The canvas: fills and lines as the window system draws them, over the canvas backend.
#include <algorithm>
#include <cmath>
#include <utility>

#include "calpanel/vcl/Backend.h"

namespace vcl {

TCanvas::TCanvas(std::unique_ptr<TCanvasBackend> backend) : FBackend(std::move(backend)) {}

TCanvas::~TCanvas() = default;

void TCanvas::FillRect(const TRect& rect) {
  Record({TCanvasOp::TKind::Fill, rect, Brush.Color, {}, 0, {}, 0});
  if (Brush.Style != TBrushStyle::bsSolid || rect.Right <= rect.Left || rect.Bottom <= rect.Top)
    return;
  FBackend->FillRect(rect, Brush.Color);
}

void TCanvas::MoveTo(int x, int y) {
  FPenPos = {x, y};
}

// A line leaves out its end point. Horizontal and vertical lines are filled spans; others are
// stepped one pixel at a time along their longer axis.
void TCanvas::LineTo(int x, int y) {
  const TPoint from = FPenPos;
  FPenPos = {x, y};
  Record({TCanvasOp::TKind::Line, {from.X, from.Y, x, y}, Pen.Color, {}, 0, {}, 0});
  if (from == FPenPos) return;
  // The pixels from a up to, but not including, b, as a half-open range [lo, hi).
  const auto span = [](int a, int b) { return a <= b ? std::pair{a, b} : std::pair{b + 1, a + 1}; };
  if (from.Y == y) {
    const auto [lo, hi] = span(from.X, x);
    FBackend->FillRect({lo, y, hi, y + 1}, Pen.Color);
  } else if (from.X == x) {
    const auto [lo, hi] = span(from.Y, y);
    FBackend->FillRect({x, lo, x + 1, hi}, Pen.Color);
  } else {
    const int dx = x - from.X, dy = y - from.Y;
    const int n = std::max(std::abs(dx), std::abs(dy));
    const auto at = [n](int origin, int d, int step) {
      return origin + static_cast<int>(std::lround(static_cast<double>(d) * step / n));
    };
    for (int i = 0; i < n; ++i) {
      const int px = at(from.X, dx, i), py = at(from.Y, dy, i);
      FBackend->FillRect({px, py, px + 1, py + 1}, Pen.Color);
    }
  }
}

bool TCanvas::CopyWithin(const TRect& from, int x, int y) {
  return !Observed() && FBackend->CopyWithin(from, x, y);
}

TColor TCanvas::GetPixel(int x, int y) const {
  return FBackend->GetPixel(x, y);
}

TColor TCanvas::ResolveColor(TColor color) const {
  return FBackend->ResolveColor(color);
}

}  // namespace vcl
