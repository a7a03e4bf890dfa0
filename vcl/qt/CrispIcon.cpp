#include "calpanel/vcl/qt/CrispIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

namespace vcl {

namespace {

class TCrispIconEngine : public QIconEngine {
 public:
  explicit TCrispIconEngine(const QImage& picture) : FPicture(picture) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1);
  }
  // The picture at the device size asked for: Qt asks for the logical size times the ratio.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal) override {
    QPixmap pixmap =
        QPixmap::fromImage(FPicture.scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation));
    if (mode == QIcon::Disabled && qApp) {
      QStyleOption option;
      option.palette = QApplication::palette();
      pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
    }
    return pixmap;
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
    QPixmap pixmap = scaledPixmap(rect.size() * ratio, mode, state, ratio);
    pixmap.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect.topLeft(), pixmap);
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    return FPicture.size().scaled(size, Qt::KeepAspectRatio).boundedTo(size);
  }
  QIconEngine* clone() const override { return new TCrispIconEngine(FPicture); }

 private:
  QImage FPicture;
};

}  // namespace

QIcon CrispIcon(const QImage& picture) {
  return QIcon(new TCrispIconEngine(picture));
}

QImage TransparentGlyph(const QImage& glyph) {
  QImage image = glyph.convertToFormat(QImage::Format_ARGB32);
  const QRgb face = image.pixel(0, image.height() - 1);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == face) image.setPixel(x, y, qRgba(0, 0, 0, 0));
  return image;
}

}  // namespace vcl
