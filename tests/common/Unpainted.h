// Counts the pixels of a widget that no paint reaches: the widget and its children are drawn,
// without any background, over a colour that nothing in the tests paints.
#pragma once

#include <QImage>
#include <QWidget>

namespace testutil {

inline int UnpaintedPixels(QWidget& widget) {
  const QRgb unpainted = qRgb(1, 254, 3);
  QImage image(widget.size(), QImage::Format_RGB32);
  image.fill(unpainted);
  widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == unpainted;
  return count;
}

}  // namespace testutil
