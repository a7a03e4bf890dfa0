#include "calpanel/vcl/qt/Bitmap.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <string>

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

// The images are never changed once made, so the same data shares one: each calendar made
// loads the same two glyphs. The few most recent are kept, by their bytes.
std::shared_ptr<const TBitmapImage> TQtPlatform::DecodeBitmap(std::string_view data) {
  struct TDecoded {
    std::string Data;
    std::shared_ptr<const TBitmapImage> Image;
  };
  static constexpr std::size_t MaxKept = 8;
  static std::mutex mutex;
  static std::deque<TDecoded> kept;  // most recent first
  const std::lock_guard lock(mutex);
  const auto found = std::find_if(kept.begin(), kept.end(),
                                  [&](const TDecoded& decoded) { return decoded.Data == data; });
  if (found != kept.end()) return found->Image;
  QImage image;
  if (!image.loadFromData(reinterpret_cast<const uchar*>(data.data()),
                          static_cast<int>(data.size()), "BMP"))
    return nullptr;
  if (kept.size() == MaxKept) kept.pop_back();
  kept.push_front({std::string(data), std::make_shared<TQtBitmap>(std::move(image))});
  return kept.front().Image;
}

const QImage& QImageOf(const TBitmap& bitmap) {
  static const QImage none;
  const auto* image = dynamic_cast<const TQtBitmap*>(bitmap.Image());
  return image ? image->Image : none;
}

}  // namespace vcl
