#include "vcl/qt/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "vcl/Windows.h"
#include "vcl/qt/HostBridge.h"
#include "vcl/qt/TextCache.h"

namespace vcl {

namespace {

QRect ToQRect(const TRect& r) {
  return QRect(r.Left, r.Top, r.Width(), r.Height());
}

// Four pixels a store where it can.
void FillRow(QRgb* row, int count, QRgb pixel) {
  const QRgb four[4] = {pixel, pixel, pixel, pixel};
  for (; count >= 4; count -= 4, row += 4) std::memcpy(row, four, sizeof four);
  std::fill_n(row, count, pixel);
}

// The rows of an image from a first pixel on, for writing; the image is detached once.
class TRows {
 public:
  TRows(QImage& image, int x, int y)
      : FStride(static_cast<std::size_t>(image.bytesPerLine()) / sizeof(QRgb)),
        FFirst(reinterpret_cast<QRgb*>(image.bits()) + static_cast<std::size_t>(y) * FStride +
               static_cast<std::size_t>(x)) {}
  QRgb* operator[](int row) const { return FFirst + static_cast<std::size_t>(row) * FStride; }

 private:
  std::size_t FStride;
  QRgb* FFirst;
};

}  // namespace

QPainter* TCanvasImpl::Painter() {
  if (FSurface.isNull()) return nullptr;
  if (!FPainter.isActive()) {
    FPainter.begin(&FSurface);
    FPenColor.reset();
  }
  return &FPainter;
}

void TCanvasImpl::End() {
  if (FPainter.isActive()) FPainter.end();
}

QColor TCanvasImpl::Resolve(TColor color) const {
  return ResolveColor(color, FWidget.palette());
}

// Writing the pixels is safe only while no copy shares them (the painter's among them); it
// gives the painter's pixels for opaque fills and for tiles made on the same format.
bool TCanvasImpl::Writable(const QRect& rect) const {
  return FSurface.format() == QImage::Format_RGB32 && FSurface.isDetached() &&
         FSurface.rect().contains(rect);
}

void TCanvasImpl::Fill(const QRect& rect, const QColor& color) {
  if (!rect.isEmpty()) FillDevice(FScale.Rect(rect), color);
}

void TCanvasImpl::FillDevice(const QRect& rect, const QColor& color) {
  if (rect.isEmpty() || FSurface.isNull()) return;
  const QRect r = rect & FSurface.rect();
  if (r.isEmpty()) return;
  if (color.alpha() != 255 || !Writable(r)) return Painter()->fillRect(r, color);
  const TRows rows(FSurface, r.left(), r.top());
  const QRgb pixel = color.rgba();
  for (int y = 0; y < r.height(); ++y) FillRow(rows[y], r.width(), pixel);
}

void TCanvasImpl::Blit(const QImage& image, const QPoint& at) {
  const auto bytes = static_cast<std::size_t>(image.width()) * sizeof(QRgb);
  const TRows rows(FSurface, at.x(), at.y());
  const uchar* source = image.constBits();
  for (int y = 0; y < image.height(); ++y, source += image.bytesPerLine())
    std::memcpy(rows[y], source, bytes);
}

void TCanvasImpl::SetPenColor(QPainter& painter, const QColor& color) {
  if (FPenColor == color) return;
  painter.setPen(color);
  FPenColor = color;
}

TCanvas::TCanvas(std::unique_ptr<TCanvasImpl> impl) : FImpl(std::move(impl)) {}

TCanvas::~TCanvas() = default;

void TCanvas::FillRect(const TRect& rect) {
  Record({TCanvasOp::TKind::Fill, rect, Brush.Color, {}, 0, {}, 0});
  if (Brush.Style != TBrushStyle::bsSolid || rect.Right <= rect.Left || rect.Bottom <= rect.Top)
    return;
  FImpl->Fill(ToQRect(rect), FImpl->Resolve(Brush.Color));
}

void TCanvas::MoveTo(int x, int y) {
  FPenPos = {x, y};
}

void TCanvas::LineTo(int x, int y) {
  const TPoint from = FPenPos;
  FPenPos = {x, y};
  Record({TCanvasOp::TKind::Line, {from.X, from.Y, x, y}, Pen.Color, {}, 0, {}, 0});
  if (from == FPenPos) return;
  const QColor color = FImpl->Resolve(Pen.Color);
  // The pixels from a up to, but not including, b, as a half-open range [lo, hi).
  const auto span = [](int a, int b) { return a <= b ? std::pair{a, b} : std::pair{b + 1, a + 1}; };
  if (from.Y == y) {
    const auto [lo, hi] = span(from.X, x);
    FImpl->Fill(QRect(lo, y, hi - lo, 1), color);
  } else if (from.X == x) {
    const auto [lo, hi] = span(from.Y, y);
    FImpl->Fill(QRect(x, lo, 1, hi - lo), color);
  } else {
    const int dx = x - from.X, dy = y - from.Y;
    const int n = std::max(std::abs(dx), std::abs(dy));
    const auto at = [n](int origin, int d, int step) {
      return origin + static_cast<int>(std::lround(static_cast<double>(d) * step / n));
    };
    for (int i = 0; i < n; ++i)
      FImpl->Fill(QRect(at(from.X, dx, i), at(from.Y, dy, i), 1, 1), color);
  }
}

TColor TCanvas::GetPixel(int x, int y) const {
  const QImage& s = FImpl->Surface();
  const TDeviceScale& scale = FImpl->Scale();
  if (!s.valid(scale.Edge(x), scale.Edge(y))) return -1;
  return ToTColor(s.pixel(scale.Edge(x), scale.Edge(y)));
}

int DrawText(HDC dc, const std::string& text, int count, const TRect& rect, unsigned flags) {
  TCanvas& canvas = *dc;
  TCanvasImpl& impl = canvas.Impl();
  const std::string shown = count < 0 ? text : Utf8Left(text, count);
  const bool opaque = canvas.Brush.Style == TBrushStyle::bsSolid;
  if (canvas.Observed())  // spares the copy of the text in a paint nobody watches
    canvas.Record({TCanvasOp::TKind::Text, rect, canvas.Font.GetColor(), shown, flags,
                   canvas.Font.GetStyle(), opaque ? canvas.Brush.Color : -1});
  TTextCache& cache = TTextCache::Shared();
  const TFontFace& face = cache.Face(canvas.Font, impl.Scale());
  const int h = face.Ascent + face.Descent;
  const bool clip = !(flags & DT_NOCLIP);
  // A clipped text in an empty rectangle shows nothing.
  if (impl.Surface().isNull() || (clip && (rect.Width() <= 0 || rect.Height() <= 0))) return h;
  TLaidText& laid = cache.Lay(face, shown);

  // Whole pixels, as the window system places text (C division, toward zero).
  const int w = laid.Width;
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

  // From here on in device pixels.
  const TDeviceScale& scale = face.Scale;
  const QRect bounds = scale.Rect(ToQRect(rect));
  const QRect box = scale.Rect(QRect(x, y, w, h));
  const QPoint origin(box.left(), box.top() + scale.Length(face.Ascent));
  // Until it is probed (a text drawn for the first time), the ink may reach anywhere.
  const std::optional<QRect> ink =
      laid.Ink ? std::optional(laid.Ink->translated(origin)) : std::nullopt;
  const QColor pen = impl.Resolve(canvas.Font.GetColor());
  if (opaque) {
    const QColor brush = impl.Resolve(canvas.Brush.Color);
    // Glyphs inside an uncut opaque box give the same pixels wherever the box stands.
    const bool whole = ink && !box.isEmpty() && (ink->isEmpty() || box.contains(*ink)) &&
                       (!clip || bounds.contains(box));
    if (whole && brush.alpha() == 255 && impl.Writable(box)) {
      impl.Blit(cache.Tile(face, laid, box.size(), pen, brush), box.topLeft());
      return h;
    }
    impl.FillDevice(clip ? box & bounds : box, brush);
  }
  if (ink && ink->isEmpty()) return h;
  QPainter& p = *impl.Painter();
  // Clipping costs time; it is needed only when some glyph may reach beyond the rectangle.
  const bool cut = clip && !(ink && bounds.contains(*ink));
  if (cut) p.setClipRect(bounds);
  impl.SetPenColor(p, pen);
  DrawRuns(p, laid, origin, scale.Ratio());
  if (cut) p.setClipping(false);
  return h;
}

}  // namespace vcl
