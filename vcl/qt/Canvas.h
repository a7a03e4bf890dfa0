// The canvas backend: QPainter on a control's retained surface.
#pragma once

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "vcl/Graphics.h"

namespace vcl {

// A text drawn on its opaque box in two colours: the pixels it gives wherever it is drawn.
struct TTextTile {
  QRgb Pen = 0;
  QRgb Brush = 0;
  QImage Image;
};

// A text laid out once in one font: what DrawText needs to place and draw it again.
struct TLaidText {
  int Width = 0;           // the advance width, the text's own extent
  QRect Ink;               // the pixels the glyphs touch, relative to the origin on the baseline
  QList<QGlyphRun> Runs;   // the shaped glyphs, relative to the layout's top
  qreal LayoutAscent = 0;  // the baseline's distance from the layout's top
  std::vector<TTextTile> Tiles;
};

// A font as Qt makes it, with its metrics and the texts already laid out in it.
struct TFontFace {
  std::string Name;
  int Height = 0;
  std::uint32_t Style = 0;
  QFont Font;
  int Ascent = 0;
  int Descent = 0;
  std::unordered_map<std::string, TLaidText> Texts;
  bool Matches(const TFont& font) const {
    return Height == font.GetHeight() && Style == font.GetStyle().Bits() && Name == font.GetName();
  }
};

// Draws through a QPainter, and writes opaque fills and already drawn texts straight into
// the surface where that gives the same pixels, which is many times faster.
class TCanvasImpl {
 public:
  TCanvasImpl(QImage& surface, const QWidget& widget) : FSurface(surface), FWidget(widget) {}
  ~TCanvasImpl() { End(); }

  // The painter on the surface, begun on first use and kept open until End; nullptr while
  // the surface is empty.
  QPainter* Painter();
  // Ends the painter so the surface can be shown or replaced.
  void End();
  QColor Resolve(TColor color) const;
  // Fills the rectangle, cut to the surface, with the colour.
  void Fill(const QRect& rect, const QColor& color);
  // Whether the rectangle of the surface may be written directly.
  bool Writable(const QRect& rect) const;
  // Copies an image into the surface at a writable place.
  void Blit(const QImage& image, const QPoint& at);
  // The face of a platform font (its colour plays no part), made on first use.
  TFontFace& FaceFor(const TFont& font);
  // The text laid out in the face, made on first use.
  TLaidText& Lay(TFontFace& face, const std::string& text);
  // The text drawn on its box in these colours, made on first use.
  const QImage& Tile(const TFontFace& face, TLaidText& laid, const QColor& pen,
                     const QColor& brush);
  // Sets the painter's pen colour unless it is already set.
  void SetPenColor(QPainter& painter, const QColor& color);
  const QImage& Surface() const { return FSurface; }

 private:
  QImage& FSurface;
  const QWidget& FWidget;
  QPainter FPainter;
  std::optional<QColor> FPenColor;                 // the painter's pen colour since it began
  std::vector<std::unique_ptr<TFontFace>> FFaces;  // most recently used first
};

}  // namespace vcl
