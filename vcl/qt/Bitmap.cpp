#include "calpanel/vcl/qt/Bitmap.h"

#include "calpanel/vcl/qt/Color.h"
#include "calpanel/vcl/qt/Platform.h"

namespace vcl {

namespace {

class TQtBitmap : public TBitmapImage {
 public:
  explicit TQtBitmap(QImage image) : Image(std::move(image)) {}
  int Width() const override { return Image.width(); }
  int Height() const override { return Image.height(); }
  TColor Pixel(int x, int y) const override { return ToTColor(Image.pixel(x, y)); }
  bool SaveToPngFile(const std::string& path) const override {
    return Image.save(QString::fromStdString(path), "PNG");
  }
  const QImage Image;
};

}  // namespace

std::shared_ptr<const TBitmapImage> TQtPlatform::DecodeBitmap(std::string_view data) {
  QImage image;
  if (!image.loadFromData(reinterpret_cast<const uchar*>(data.data()),
                          static_cast<int>(data.size()), "BMP"))
    return nullptr;
  return std::make_shared<TQtBitmap>(std::move(image));
}

const QImage& QImageOf(const TBitmap& bitmap) {
  static const QImage none;
  const auto* image = dynamic_cast<const TQtBitmap*>(bitmap.Image());
  return image ? image->Image : none;
}

}  // namespace vcl
