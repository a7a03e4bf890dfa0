// The canvas backend: QPainter on a control's retained surface.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calpanel/vcl/Backend.h"
#include "calpanel/vcl/qt/Color.h"
#include "calpanel/vcl/qt/DeviceScale.h"

namespace vcl {

// Draws through a QPainter, and writes opaque fills and already drawn texts straight into
// the surface where that gives the same pixels, which is many times faster. The surface holds
// device pixels; the canvas takes logical ones and maps them by the surface's scale. The
// control's picture is the surface's top left corner of the control's device size; the
// surface may be larger (other controls share it).
struct TFontFace;

class TCanvasImpl : public TCanvasBackend {
 public:
  // The palette resolves system colours: the host widget's, or the one a Qt Quick host follows.
  using TPaletteSource = std::function<const QPalette&()>;
  explicit TCanvasImpl(TPaletteSource palette) : FPalette(std::move(palette)) {}
  ~TCanvasImpl() override;

  bool HasSurface() const override { return !FBounds.isEmpty(); }
  void FillRect(const TRect& rect, TColor color) override;
  TFontMetrics Metrics(const TFont& font) override;
  TTextExtent DrawPlacedText(const TFont& font, const std::string& text, const TTextPlacer& placer,
                             TColor pen, TColor brush) override;
  bool CopyWithin(const TRect& from, int x, int y) override;
  TColor GetPixel(int x, int y) const override;
  TColor ResolveColor(TColor color) const override { return ToTColor(Resolve(color).Pixel); }
  void Flush() override { End(); }

  const TDeviceScale& Scale() const { return FScale; }
  // The surface, in device pixels.
  const QImage& Surface() const { return *FSurface; }
  // Draws on the surface, at that ratio of its device pixels to logical ones, within the device
  // size given; on none with an empty size. Ends the drawing begun.
  void SetSurface(QImage& surface, const TDeviceScale& scale, const QSize& size);
  // Draws on no surface any more.
  void DropSurface() { SetSurface(FNone, FScale, {}); }
  // A full paint begins: the faces of the text cache not drawn with since the last one began
  // are let go, as after a change of font or scale.
  void BeginPaint();
  // The full paint has ended. Within it the palette stays as it began (nothing in a paint
  // changes it), so it is read once; outside a paint, at each system colour.
  void EndPaint() { FPaintPalette = nullptr; }

 private:
  // The painter on the surface, begun on first use and kept open until End; nullptr while
  // the surface is empty.
  QPainter* Painter();
  // Ends the painter so the surface can be shown or replaced.
  void End();
  TDrawColor Resolve(TColor color) const;
  // Fills the logical rectangle, cut to the surface, with the colour.
  void Fill(const QRect& rect, const TDrawColor& color);
  // Fills device pixels, cut to the surface.
  void FillDevice(const QRect& rect, const TDrawColor& color);
  // Whether the device rectangle of the surface may be written directly.
  bool Writable(const QRect& rect) const;
  // Copies a part of an image into the surface at a writable device place.
  void Blit(const QImage& image, const QRect& part, const QPoint& at);
  // The one colour of every device pixel of a writable rectangle; none when they differ.
  std::optional<QColor> PlainColor(const QRect& rect) const;
  // Whether the device pixels of a writable rectangle outside the box all are that pixel.
  bool PlainAround(const QRect& rect, const QRect& box, QRgb pixel) const;
  // The face of the font at the surface's scale, held by this canvas; one drawn with since the
  // last full paint began is found among those, without asking the cache.
  const TFontFace& UseFace(const TFont& font);
  // Sets the painter's pen colour unless it is already set.
  void SetPenColor(QPainter& painter, const QColor& color);

  // Notes a write to device pixels: the solid area keeps only what the write leaves whole.
  void Written(const QRect& rect);

  QImage FNone;
  QImage* FSurface = &FNone;
  // Device pixels known to hold one colour since they were filled: a fill inside them in that
  // colour (the grid's and the header's after the client area's) changes nothing and is left out.
  QRect FSolid;
  QRgb FSolidPixel = 0;
  QRect FBounds;  // the control's device pixels on the surface
  TPaletteSource FPalette;
  mutable TSystemColors FSystemColors;
  const QPalette* FPaintPalette = nullptr;  // while a full paint runs
  TDeviceScale FScale;
  QPainter FPainter;
  std::optional<QColor> FPenColor;      // the painter's pen colour since it began
  std::vector<const TFontFace*> FHeld;  // the faces it holds in the text cache
  std::vector<const TFontFace*> FUsed;  // those drawn with since the last full paint began
};

// The Qt backend of a canvas on a control's surface; raises Exception for another backend's.
TCanvasImpl& CanvasImplOf(TCanvas& canvas);

}  // namespace vcl
