#include "calpanel/vcl/qt/CrispIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>
#include <optional>

#include "calpanel/vcl/qt/Color.h"

namespace vcl {

namespace {

// The picture's opaque pixels in the colour, its clear ones left clear.
QImage TintedGlyph(const QImage& picture, const QColor& color) {
  QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  const QRgb rgb = color.rgba();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (const int alpha = qAlpha(image.pixel(x, y)))
        image.setPixel(x, y, qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), alpha * qAlpha(rgb) / 255));
  return image;
}

class TCrispIconEngine : public QIconEngine {
 public:
  explicit TCrispIconEngine(const QImage& picture, std::optional<TColor> color = std::nullopt,
                            const QWidget* widget = nullptr)
      : FPicture(picture), FColor(color), FWidget(widget) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1);
  }
  // The picture at the device size asked for: Qt asks for the logical size times the ratio.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal) override {
    const QImage shape = FColor ? TintedGlyph(FPicture, Color(mode)) : FPicture;
    QPixmap pixmap =
        QPixmap::fromImage(shape.scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation));
    // A system colour has its disabled form in the palette; any other picture Qt greys.
    if (mode == QIcon::Disabled && !(FColor && IsSystemColor(*FColor)) && qApp) {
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
  QIconEngine* clone() const override { return new TCrispIconEngine(FPicture, FColor, FWidget); }

 private:
  // The colour through the widget's palette as it is now (the application's once the widget is
  // gone), in the widget's colour group or, for the disabled mode, the disabled one.
  QColor Color(QIcon::Mode mode) const {
    QPalette palette = FWidget ? FWidget->palette() : QGuiApplication::palette();
    if (mode == QIcon::Disabled) palette.setCurrentColorGroup(QPalette::Disabled);
    return ResolveColor(*FColor, palette);
  }

  QImage FPicture;
  std::optional<TColor> FColor;
  QPointer<const QWidget> FWidget;
};

}  // namespace

QIcon CrispIcon(const QImage& picture) {
  return QIcon(new TCrispIconEngine(picture));
}

QIcon CrispIcon(const QImage& shape, TColor color, const QWidget& widget) {
  return QIcon(new TCrispIconEngine(shape, color, &widget));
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
