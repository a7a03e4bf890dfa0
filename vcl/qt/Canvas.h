// The canvas backend: QPainter on a control's retained surface.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <optional>

#include "vcl/Graphics.h"

namespace vcl {

class TCanvasImpl {
 public:
  TCanvasImpl(QImage& surface, const QWidget& widget) : FSurface(surface), FWidget(widget) {}
  ~TCanvasImpl() { End(); }

  // The painter on the surface, begun on first use; nullptr while the surface is empty.
  QPainter* Painter();
  // Ends the painter so the surface can be shown or replaced.
  void End();
  QColor Resolve(TColor color) const;
  // The Qt font and its metrics for a platform font, cached while it stays the same.
  const QFont& FontFor(const TFont& font);
  const QFontMetrics& Metrics() const { return *FMetrics; }
  const QImage& Surface() const { return FSurface; }

 private:
  QImage& FSurface;
  const QWidget& FWidget;
  QPainter FPainter;
  std::optional<TFont> FFontKey;  // the font FFont was made from
  QFont FFont;
  std::optional<QFontMetrics> FMetrics;
};

}  // namespace vcl
