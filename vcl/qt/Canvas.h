// The canvas backend: QPainter on a control's retained surface.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QWidget>
#include <optional>

#include "vcl/Graphics.h"

namespace vcl {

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
  // Sets the painter's pen colour unless it is already set.
  void SetPenColor(QPainter& painter, const QColor& color);
  const QImage& Surface() const { return FSurface; }

 private:
  QImage& FSurface;
  const QWidget& FWidget;
  QPainter FPainter;
  std::optional<QColor> FPenColor;  // the painter's pen colour since it began
};

}  // namespace vcl
