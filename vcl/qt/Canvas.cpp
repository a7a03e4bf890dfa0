#include "calpanel/vcl/qt/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

#include "calpanel/vcl/qt/Color.h"
#include "calpanel/vcl/qt/HostBridge.h"
#include "calpanel/vcl/qt/TextCache.h"

namespace vcl {

namespace {

QRect ToQRect(const TRect& r) {
  return QRect(r.Left, r.Top, r.Width(), r.Height());
}

// QRect's tests, inline: they run several times for each text. Empty rectangles contain and
// meet nothing.
bool Within(const QRect& inner, const QRect& outer) {
  return !inner.isEmpty() && !outer.isEmpty() && outer.left() <= inner.left() &&
         inner.right() <= outer.right() && outer.top() <= inner.top() &&
         inner.bottom() <= outer.bottom();
}
bool Meet(const QRect& a, const QRect& b) {
  return !a.isEmpty() && !b.isEmpty() && a.left() <= b.right() && b.left() <= a.right() &&
         a.top() <= b.bottom() && b.top() <= a.bottom();
}

// Four pixels a store where it can.
void FillRow(QRgb* row, int count, QRgb pixel) {
  const QRgb four[4] = {pixel, pixel, pixel, pixel};
  for (; count >= 4; count -= 4, row += 4) std::memcpy(row, four, sizeof four);
  std::fill_n(row, count, pixel);
}

// Copies a row of pixels four at a store; a text's rows are too short to be worth a call.
void CopyRow(QRgb* to, const QRgb* from, int count) {
  for (; count >= 4; count -= 4, to += 4, from += 4) std::memcpy(to, from, 4 * sizeof(QRgb));
  switch (count) {
    case 3:
      to[2] = from[2];
      [[fallthrough]];
    case 2:
      to[1] = from[1];
      [[fallthrough]];
    case 1:
      to[0] = from[0];
      break;
    default:
      break;
  }
}

// The rows of an image from a first pixel on; for writing, the image is detached once.
template <typename Pixel>
class TRows {
 public:
  template <typename Image>
  TRows(Image& image, int x, int y)
      : FStride(static_cast<std::size_t>(image.bytesPerLine()) / sizeof(QRgb)),
        FFirst(reinterpret_cast<Pixel*>(Bits(image)) + static_cast<std::size_t>(y) * FStride +
               static_cast<std::size_t>(x)) {}
  Pixel* operator[](int row) const { return FFirst + static_cast<std::size_t>(row) * FStride; }

 private:
  static uchar* Bits(QImage& image) { return image.bits(); }
  static const uchar* Bits(const QImage& image) { return image.constBits(); }
  std::size_t FStride;
  Pixel* FFirst;
};
using TWriteRows = TRows<QRgb>;
using TReadRows = TRows<const QRgb>;

}  // namespace

TCanvasImpl::~TCanvasImpl() {
  End();
  TTextCache* cache = TTextCache::Existing();
  if (!cache || FHeld.empty() || !TTextCache::UsableHere()) return;
  for (const TFontFace* face : FHeld) cache->Release(*face);
}

const TFontFace& TCanvasImpl::UseFace(const TFont& font) {
  for (const TFontFace* used : FUsed)
    if (used->Matches(font, FScale)) return *used;
  TTextCache& cache = TTextCache::Shared();
  const TFontFace& face = cache.Face(font, FScale);
  if (std::find(FHeld.begin(), FHeld.end(), &face) == FHeld.end()) {
    cache.Hold(face);
    FHeld.push_back(&face);
  }
  FUsed.push_back(&face);
  return face;
}

void TCanvasImpl::BeginPaint() {
  FPaintPalette = &FPalette();
  FSystemColors.Follow(*FPaintPalette);
  if (!TTextCache::UsableHere()) return;
  TTextCache* cache = TTextCache::Existing();
  std::erase_if(FHeld, [&](const TFontFace* face) {
    if (std::find(FUsed.begin(), FUsed.end(), face) != FUsed.end()) return false;
    if (cache) cache->Release(*face);
    return true;
  });
  FUsed.clear();
}

void TCanvasImpl::SetSurface(QImage& surface, const TDeviceScale& scale, const QSize& size) {
  End();
  FSurface = &surface;
  FScale = scale;
  FBounds = QRect(QPoint(0, 0), size) & surface.rect();
  FSolid = QRect();
}

QPainter* TCanvasImpl::Painter() {
  if (!HasSurface()) return nullptr;
  FSolid = QRect();  // the painter may draw anywhere
  if (!FPainter.isActive()) {
    FPainter.begin(FSurface);
    FPenColor.reset();
  }
  return &FPainter;
}

void TCanvasImpl::End() {
  if (FPainter.isActive()) FPainter.end();
}

// The palette is asked only for a system colour.
TDrawColor TCanvasImpl::Resolve(TColor color) const {
  if (!IsSystemColor(color)) return TDrawColor::FromRgb(color);
  if (FPaintPalette) return FSystemColors.Known(color, *FPaintPalette);
  return FSystemColors.Resolve(color, FPalette());
}

// Writing the pixels is safe only while no copy shares them (the painter's among them); it
// gives the painter's pixels for opaque fills and for tiles made on the same format.
bool TCanvasImpl::Writable(const QRect& rect) const {
  return FSurface->format() == QImage::Format_RGB32 && FSurface->isDetached() &&
         Within(rect, FBounds);
}

void TCanvasImpl::Fill(const QRect& rect, const TDrawColor& color) {
  if (!rect.isEmpty()) FillDevice(FScale.Rect(rect), color);
}

void TCanvasImpl::FillDevice(const QRect& rect, const TDrawColor& color) {
  const QRect r = rect & FBounds;
  if (r.isEmpty()) return;
  if (!color.Opaque() || !Writable(r)) return Painter()->fillRect(r, color.Color);
  const QRgb pixel = color.Pixel;
  if (pixel == FSolidPixel && Within(r, FSolid)) return;
  const TWriteRows rows(*FSurface, r.left(), r.top());
  for (int y = 0; y < r.height(); ++y) FillRow(rows[y], r.width(), pixel);
  Written(r);
  // The larger of the two solid areas is kept.
  if (FSolid.isEmpty() || r.width() * r.height() >= FSolid.width() * FSolid.height()) {
    FSolid = r;
    FSolidPixel = pixel;
  }
}

void TCanvasImpl::Written(const QRect& rect) {
  if (Meet(FSolid, rect)) FSolid = QRect();
}

void TCanvasImpl::Blit(const QImage& image, const QRect& part, const QPoint& at) {
  Written(QRect(at, part.size()));
  const TWriteRows to(*FSurface, at.x(), at.y());
  const TReadRows from(image, part.left(), part.top());
  for (int y = 0; y < part.height(); ++y) CopyRow(to[y], from[y], part.width());
}

std::optional<QColor> TCanvasImpl::PlainColor(const QRect& rect) const {
  const TReadRows rows(std::as_const(*FSurface), rect.left(), rect.top());
  const QRgb pixel = rows[0][0];
  for (int y = 0; y < rect.height(); ++y)
    if (!std::all_of(rows[y], rows[y] + rect.width(), [pixel](QRgb p) { return p == pixel; }))
      return std::nullopt;
  return QColor::fromRgb(pixel);
}

bool TCanvasImpl::PlainAround(const QRect& rect, const QRect& box, QRgb pixel) const {
  if (Within(rect, box)) return true;
  const TReadRows rows(std::as_const(*FSurface), rect.left(), rect.top());
  const auto plain = [pixel](const QRgb* from, const QRgb* to) {
    return std::all_of(from, to, [pixel](QRgb p) { return p == pixel; });
  };
  // The columns of the box, from the rectangle's left.
  const int left = std::clamp(box.left() - rect.left(), 0, rect.width());
  const int right = std::clamp(box.right() + 1 - rect.left(), left, rect.width());
  for (int y = 0; y < rect.height(); ++y) {
    const QRgb* row = rows[y];
    const int line = rect.top() + y;
    const bool beside = line >= box.top() && line <= box.bottom();
    if (beside ? !plain(row, row + left) || !plain(row + right, row + rect.width())
               : !plain(row, row + rect.width()))
      return false;
  }
  return true;
}

void TCanvasImpl::SetPenColor(QPainter& painter, const QColor& color) {
  if (FPenColor == color) return;
  painter.setPen(color);
  FPenColor = color;
}

void TCanvasImpl::FillRect(const TRect& rect, TColor color) {
  Fill(ToQRect(rect), Resolve(color));
}

TCanvasBackend::TFontMetrics TCanvasImpl::Metrics(const TFont& font) {
  if (!TTextCache::UsableHere()) return {0, 0};
  const TFontFace& face = UseFace(font);
  return {face.Ascent, face.Descent};
}

// At a whole ratio every logical rectangle of one size covers device pixels of one size.
bool TCanvasImpl::CopyWithin(const TRect& from, int x, int y) {
  if (!HasSurface() || !FScale.Integral()) return false;
  const QRect source = FScale.Rect(ToQRect(from));
  const QRect target = FScale.Rect(QRect(x, y, from.Width(), from.Height()));
  if (source.isEmpty() || source.intersects(target) || !Writable(source) || !Writable(target))
    return false;
  Blit(*FSurface, source, target.topLeft());
  return true;
}

TColor TCanvasImpl::GetPixel(int x, int y) const {
  const QPoint p(FScale.Edge(x), FScale.Edge(y));
  if (!FBounds.contains(p)) return -1;
  return ToTColor(FSurface->pixel(p));
}

TCanvasBackend::TTextExtent TCanvasImpl::DrawPlacedText(const TFont& font, const std::string& text,
                                                        const TTextPlacer& placer, TColor pen,
                                                        TColor brush) {
  if (!TTextCache::UsableHere()) return {};
  TTextCache& cache = TTextCache::Shared();
  const TFontFace& face = UseFace(font);
  TLaidText& laid = cache.Lay(face, text);
  const TTextExtent extent{laid.Width, {face.Ascent, face.Descent}};
  const TTextPlacement at = placer.Place(extent);
  // From here on in device pixels.
  const TDeviceScale& scale = face.Scale;
  const QRect box = scale.Rect(ToQRect(at.Box));
  const QPoint origin(box.left(), box.top() + scale.Length(face.Ascent));
  // Until it is probed (a text drawn for the first time), the ink may reach anywhere.
  const std::optional<QRect> ink =
      laid.Ink ? std::optional(laid.Ink->translated(origin)) : std::nullopt;
  const std::optional<QRect> clip =
      at.Clip ? std::optional<QRect>(scale.Rect(ToQRect(*at.Clip))) : std::nullopt;
  const TDrawColor penColor = Resolve(pen);
  // Glyphs give the same pixels wherever their box stands, so a tile of them serves: a tile of
  // the box, or of the box and the ink beyond it where the probe found where that ends.
  std::optional<QRect> area;
  if (ink && !box.isEmpty()) {
    if (ink->isEmpty() || Within(*ink, box))
      area = box;
    else if (laid.InkBounded)
      area = box | *ink;
  }
  if (at.Fill) {
    const TDrawColor brushColor = Resolve(brush);
    const QRect fill = scale.Rect(ToQRect(*at.Fill));
    // On an opaque box filled where the clip lets it, with the ground beyond the box in the
    // brush colour under glyphs that reach past it, the tile's pixels are the drawn ones.
    if (area && brushColor.Opaque() && fill == (clip ? box & *clip : box)) {
      const QRect shown = clip ? *area & *clip : *area;
      if (!shown.isEmpty() && Writable(shown) && PlainAround(shown, box, brushColor.Pixel)) {
        const QImage& tile =
            cache.Tile(face, laid, area->translated(-box.topLeft()), penColor, brushColor);
        Blit(tile, shown.translated(-area->topLeft()), shown.topLeft());
        return extent;
      }
    }
    FillDevice(fill, brushColor);
  }
  if (ink && ink->isEmpty()) return extent;
  // Without a box, glyphs that fall on one colour give the pixels of their tile on that colour,
  // where the clip lets them show.
  if (!at.Fill && area) {
    const QRect shown = clip ? *ink & *clip : *ink;
    if (shown.isEmpty()) return extent;
    if (Writable(shown))
      if (const std::optional<QColor> ground = PlainColor(shown)) {
        const QImage& tile =
            cache.Tile(face, laid, area->translated(-box.topLeft()), penColor, *ground);
        Blit(tile, shown.translated(-area->topLeft()), shown.topLeft());
        return extent;
      }
  }
  QPainter& p = *Painter();
  // Clipping costs time; it is needed only when some glyph may reach beyond the rectangle.
  const bool cut = clip && !(ink && Within(*ink, *clip));
  if (cut) p.setClipRect(*clip);
  SetPenColor(p, penColor.Color);
  DrawRuns(p, laid, origin, scale.Ratio());
  if (cut) p.setClipping(false);
  return extent;
}

TCanvasImpl& CanvasImplOf(TCanvas& canvas) {
  auto* impl = dynamic_cast<TCanvasImpl*>(&canvas.Backend());
  if (!impl) throw Exception("The canvas draws through no Qt surface");
  return *impl;
}

}  // namespace vcl
