#include "vcl/qt/Canvas.h"

#include <cmath>

#include "vcl/Windows.h"
#include "vcl/qt/HostBridge.h"

namespace vcl {

QPainter* TCanvasImpl::Painter() {
  if (FSurface.isNull()) return nullptr;
  if (!FPainter.isActive()) FPainter.begin(&FSurface);
  return &FPainter;
}

void TCanvasImpl::End() {
  if (FPainter.isActive()) FPainter.end();
}

QColor TCanvasImpl::Resolve(TColor color) const { return ResolveColor(color, FWidget.palette()); }

const QFont& TCanvasImpl::FontFor(const TFont& font) {
  if (!FFontKey || !(*FFontKey == font)) {
    FFontKey.emplace();
    FFontKey->Assign(font);
    FFont = ToQFont(font);
    FMetrics.emplace(FFont);
  }
  return FFont;
}

TCanvas::TCanvas(std::unique_ptr<TCanvasImpl> impl) : FImpl(std::move(impl)) {}

TCanvas::~TCanvas() = default;

void TCanvas::FillRect(const TRect& rect) {
  Record({TCanvasOp::TKind::Fill, rect, Brush.Color, {}, 0, {}, 0});
  if (Brush.Style != TBrushStyle::bsSolid || rect.Right <= rect.Left || rect.Bottom <= rect.Top)
    return;
  if (QPainter* p = FImpl->Painter())
    p->fillRect(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()), FImpl->Resolve(Brush.Color));
}

void TCanvas::MoveTo(int x, int y) { FPenPos = {x, y}; }

void TCanvas::LineTo(int x, int y) {
  const TPoint from = FPenPos;
  FPenPos = {x, y};
  Record({TCanvasOp::TKind::Line, {from.X, from.Y, x, y}, Pen.Color, {}, 0, {}, 0});
  QPainter* p = FImpl->Painter();
  if (!p || from == FPenPos) return;
  const QColor color = FImpl->Resolve(Pen.Color);
  // The pixels from a up to, but not including, b, as a half-open range [lo, hi).
  const auto span = [](int a, int b) { return a <= b ? std::pair{a, b} : std::pair{b + 1, a + 1}; };
  if (from.Y == y) {
    const auto [lo, hi] = span(from.X, x);
    p->fillRect(QRect(lo, y, hi - lo, 1), color);
  } else if (from.X == x) {
    const auto [lo, hi] = span(from.Y, y);
    p->fillRect(QRect(x, lo, 1, hi - lo), color);
  } else {
    const int dx = x - from.X, dy = y - from.Y;
    const int n = std::max(std::abs(dx), std::abs(dy));
    const auto at = [n](int origin, int d, int step) {
      return origin + static_cast<int>(std::lround(static_cast<double>(d) * step / n));
    };
    for (int i = 0; i < n; ++i) p->fillRect(QRect(at(from.X, dx, i), at(from.Y, dy, i), 1, 1), color);
  }
}

TColor TCanvas::GetPixel(int x, int y) const {
  const QImage& s = FImpl->Surface();
  if (!s.valid(x, y)) return -1;
  const QRgb c = s.pixel(x, y);
  return RGB(qRed(c), qGreen(c), qBlue(c));
}

int DrawText(HDC dc, const std::string& text, int count, const TRect& rect, unsigned flags) {
  TCanvas& canvas = *dc;
  TCanvasImpl& impl = canvas.Impl();
  const std::string shown = count < 0 ? text : Utf8Left(text, count);
  canvas.Record({TCanvasOp::TKind::Text, rect, canvas.Font.GetColor(), shown, flags,
                 canvas.Font.GetStyle(),
                 canvas.Brush.Style == TBrushStyle::bsSolid ? canvas.Brush.Color : -1});
  const QFont& font = impl.FontFor(canvas.Font);
  const QFontMetrics& fm = impl.Metrics();
  const QString s = QString::fromStdString(shown);
  const int w = fm.horizontalAdvance(s);
  const int h = fm.ascent() + fm.descent();
  QPainter* p = impl.Painter();
  if (!p) return h;

  int x = rect.Left;
  if (flags & DT_CENTER)
    x = (rect.Left + rect.Right - w) / 2;
  else if (flags & DT_RIGHT)
    x = rect.Right - w;
  int y = rect.Top;
  if ((flags & DT_SINGLELINE) && (flags & DT_VCENTER))
    y = rect.Top + (rect.Bottom - rect.Top) / 2 - h / 2;
  else if ((flags & DT_SINGLELINE) && (flags & DT_BOTTOM))
    y = rect.Bottom - h;

  const bool clip = !(flags & DT_NOCLIP);
  if (clip) p->setClipRect(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()));
  if (canvas.Brush.Style == TBrushStyle::bsSolid)
    p->fillRect(QRect(x, y, w, h), impl.Resolve(canvas.Brush.Color));
  p->setFont(font);
  p->setPen(impl.Resolve(canvas.Font.GetColor()));
  p->drawText(x, y + fm.ascent(), s);
  if (clip) p->setClipping(false);
  return h;
}

}  // namespace vcl
