#include "vcl/qt/Canvas.h"

#include <QFontMetrics>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "vcl/Windows.h"
#include "vcl/qt/HostBridge.h"

namespace vcl {

namespace {

// Enough for every text a control draws again and again; a canvas fed ever new texts or
// colours starts that cache afresh instead of growing without end.
constexpr std::size_t MaxFaces = 8;
constexpr std::size_t MaxTextsPerFace = 512;
constexpr std::size_t MaxTilesPerText = 8;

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

void DrawRuns(QPainter& painter, const TLaidText& laid, int x, int baseline) {
  for (const QGlyphRun& run : laid.Runs)
    painter.drawGlyphRun(QPointF(x, baseline - laid.LayoutAscent), run);
}

// The pixels the glyphs really touch, relative to the origin on the baseline: drawn light on
// dark and dark on light, with a margin of a line height around the advance. Glyphs that
// reach past the margin give the whole probe, so that the text is never taken as inside.
QRect ProbeInk(const TLaidText& laid, int ascent, int descent) {
  const int pad = ascent + descent;
  QImage probe(laid.Width + 2 * pad, 3 * pad, QImage::Format_RGB32);
  const QRect all(-pad, -pad - ascent, probe.width(), probe.height());
  QRect ink;
  for (const auto& [ground, pen] : {std::pair{Qt::black, Qt::white}, {Qt::white, Qt::black}}) {
    probe.fill(ground);
    QPainter painter(&probe);
    painter.setPen(QColor(pen));
    DrawRuns(painter, laid, pad, pad + ascent);
    painter.end();
    const QRgb background = QColor(ground).rgb();
    for (int y = 0; y < probe.height(); ++y)
      for (int x = 0; x < probe.width(); ++x)
        if (probe.pixel(x, y) != background) ink |= QRect(x - pad, y - pad - ascent, 1, 1);
  }
  const bool reachesEdge = ink.left() == all.left() || ink.top() == all.top() ||
                           ink.right() == all.right() || ink.bottom() == all.bottom();
  return !ink.isEmpty() && reachesEdge ? all : ink;
}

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
  if (rect.isEmpty() || FSurface.isNull()) return;
  const QRect r = rect & FSurface.rect();
  if (r.isEmpty()) return;
  if (color.alpha() != 255 || !Writable(r)) return Painter()->fillRect(r, color);
  const TRows rows(FSurface, r.left(), r.top());
  for (int y = 0; y < r.height(); ++y) FillRow(rows[y], r.width(), color.rgba());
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

TFontFace& TCanvasImpl::FaceFor(const TFont& font) {
  const auto found = std::find_if(FFaces.begin(), FFaces.end(),
                                  [&font](const auto& face) { return face->Matches(font); });
  if (found != FFaces.end()) {
    std::rotate(FFaces.begin(), found, found + 1);
    return *FFaces.front();
  }
  if (FFaces.size() == MaxFaces) FFaces.pop_back();
  auto face = std::make_unique<TFontFace>();
  face->Name = font.GetName();
  face->Height = font.GetHeight();
  face->Style = font.GetStyle().Bits();
  face->Font = ToQFont(font);
  const QFontMetrics metrics(face->Font);
  face->Ascent = metrics.ascent();
  face->Descent = metrics.descent();
  FFaces.insert(FFaces.begin(), std::move(face));
  return *FFaces.front();
}

TLaidText& TCanvasImpl::Lay(TFontFace& face, const std::string& text) {
  if (const auto it = face.Texts.find(text); it != face.Texts.end()) return it->second;
  if (face.Texts.size() == MaxTextsPerFace) face.Texts.clear();
  const QString s = QString::fromStdString(text);
  TLaidText laid;
  laid.Width = QFontMetrics(face.Font).horizontalAdvance(s);
  QTextLayout layout(s, face.Font);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  laid.LayoutAscent = line.isValid() ? line.ascent() : 0;
  laid.Runs = layout.glyphRuns();
  laid.Ink = ProbeInk(laid, face.Ascent, face.Descent);
  return face.Texts.emplace(text, std::move(laid)).first->second;
}

const QImage& TCanvasImpl::Tile(const TFontFace& face, TLaidText& laid, const QColor& pen,
                                const QColor& brush) {
  for (const TTextTile& tile : laid.Tiles)
    if (tile.Pen == pen.rgba() && tile.Brush == brush.rgba()) return tile.Image;
  if (laid.Tiles.size() == MaxTilesPerText) laid.Tiles.clear();
  QImage image(laid.Width, face.Ascent + face.Descent, QImage::Format_RGB32);
  image.fill(brush);
  QPainter painter(&image);
  painter.setPen(pen);
  DrawRuns(painter, laid, 0, face.Ascent);
  painter.end();
  return laid.Tiles.emplace_back(TTextTile{pen.rgba(), brush.rgba(), std::move(image)}).Image;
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
  if (!s.valid(x, y)) return -1;
  return ToTColor(s.pixel(x, y));
}

int DrawText(HDC dc, const std::string& text, int count, const TRect& rect, unsigned flags) {
  TCanvas& canvas = *dc;
  TCanvasImpl& impl = canvas.Impl();
  const std::string shown = count < 0 ? text : Utf8Left(text, count);
  const bool opaque = canvas.Brush.Style == TBrushStyle::bsSolid;
  if (canvas.Observed())  // spares the copy of the text in a paint nobody watches
    canvas.Record({TCanvasOp::TKind::Text, rect, canvas.Font.GetColor(), shown, flags,
                   canvas.Font.GetStyle(), opaque ? canvas.Brush.Color : -1});
  TFontFace& face = impl.FaceFor(canvas.Font);
  const int h = face.Ascent + face.Descent;
  const bool clip = !(flags & DT_NOCLIP);
  // A clipped text in an empty rectangle shows nothing.
  if (impl.Surface().isNull() || (clip && (rect.Width() <= 0 || rect.Height() <= 0))) return h;
  TLaidText& laid = impl.Lay(face, shown);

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
  const int baseline = y + face.Ascent;

  const QRect bounds = ToQRect(rect);
  const QRect box(x, y, w, h);
  const QRect ink = laid.Ink.translated(x, baseline);
  const QColor pen = impl.Resolve(canvas.Font.GetColor());
  if (opaque) {
    const QColor brush = impl.Resolve(canvas.Brush.Color);
    // Glyphs inside an uncut opaque box give the same pixels wherever the box stands.
    const bool whole =
        !box.isEmpty() && (ink.isEmpty() || box.contains(ink)) && (!clip || bounds.contains(box));
    if (whole && brush.alpha() == 255 && impl.Writable(box)) {
      impl.Blit(impl.Tile(face, laid, pen, brush), box.topLeft());
      return h;
    }
    impl.Fill(clip ? box & bounds : box, brush);
  }
  if (ink.isEmpty()) return h;
  QPainter& p = *impl.Painter();
  // Clipping costs time; it is needed only when some glyph reaches beyond the rectangle.
  const bool cut = clip && !bounds.contains(ink);
  if (cut) p.setClipRect(bounds);
  impl.SetPenColor(p, pen);
  DrawRuns(p, laid, x, baseline);
  if (cut) p.setClipping(false);
  return h;
}

}  // namespace vcl
