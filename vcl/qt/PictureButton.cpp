#include "calpanel/vcl/qt/PictureButton.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>
#include <vector>

namespace vcl {

namespace {

// What a button's picture is drawn from.
struct TPictureKey {
  const QStyle* Style;
  unsigned State;
  unsigned Features;
  QSize Size;
  qreal Ratio;
  QImage::Format Format;
  qint64 Palette;
  qint64 ApplicationPalette;  // greys the disabled form of an icon
  bool IconByContent;  // Icon is the content key the button was told, else the icon's own key
  quint64 Icon;
  QSize IconSize;
  Qt::LayoutDirection Direction;
  QRgb Face;
  bool operator==(const TPictureKey&) const = default;
};

// Styles that draw a button from its option alone, with no animation between two paints.
bool StillStyle(const QStyle& style) {
  const QString name = style.name();
  return name.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 ||
         name.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0;
}

bool Whole(qreal value) {
  return std::floor(value) == value;
}

// The pictures of the process; a few states of a few buttons, so a short list.
std::vector<std::pair<TPictureKey, QImage>>& Pictures() {
  static std::vector<std::pair<TPictureKey, QImage>> pictures;
  return pictures;
}

constexpr std::size_t MaxPictures = 32;

}  // namespace

TPictureButton::TPictureButton() = default;

void TPictureButton::SetIconContentKey(quint64 key) {
  FIconKey = icon().cacheKey();
  FContentKey = key;
}

void TPictureButton::paintEvent(QPaintEvent* event) {
  QStyleOptionButton option;
  initStyleOption(&option);
  QPainter painter(this);
  // A kept picture is a copy of device pixels: it stands for the drawing only on a picture of
  // the same format, at whole device pixels, in a solid face that Qt has filled beneath.
  const QPaintDevice* device = painter.paintEngine()->paintDevice();
  const QTransform place = painter.deviceTransform();
  const qreal ratio = devicePixelRatioF();
  const QBrush face = palette().brush(backgroundRole());
  if (!device || device->devType() != QInternal::Image || !autoFillBackground() ||
      testAttribute(Qt::WA_StyleSheet) || !StillStyle(*style()) || !text().isEmpty() ||
      face.style() != Qt::SolidPattern || !face.isOpaque() || place.type() > QTransform::TxScale ||
      place.m11() != ratio || place.m22() != ratio || !Whole(ratio) || !Whole(place.dx()) ||
      !Whole(place.dy())) {
    painter.end();
    return QPushButton::paintEvent(event);
  }
  const bool byContent = FIconKey == icon().cacheKey();
  const QImage::Format format = static_cast<const QImage*>(device)->format();
  const TPictureKey key{style(),
                        option.state.toInt(),
                        option.features.toInt(),
                        size(),
                        ratio,
                        format,
                        palette().cacheKey(),
                        QApplication::palette().cacheKey(),
                        byContent,
                        byContent ? FContentKey : quint64(icon().cacheKey()),
                        option.iconSize,
                        option.direction,
                        face.color().rgba()};
  auto& pictures = Pictures();
  auto kept = std::find_if(pictures.begin(), pictures.end(),
                           [&](const auto& entry) { return entry.first == key; });
  if (kept == pictures.end()) {
    QImage picture(size() * ratio, format);
    picture.setDevicePixelRatio(ratio);
    picture.fill(face.color());
    QPainter drawing(&picture);
    initPainter(&drawing);
    drawing.setLayoutDirection(layoutDirection());
    style()->drawControl(QStyle::CE_PushButton, &option, &drawing, this);
    drawing.end();
    if (pictures.size() == MaxPictures) pictures.erase(pictures.begin());
    pictures.emplace_back(key, std::move(picture));
    kept = pictures.end() - 1;
  }
  painter.drawImage(QPoint(0, 0), kept->second);
}

}  // namespace vcl
