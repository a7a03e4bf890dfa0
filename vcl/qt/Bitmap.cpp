#include "calpanel/vcl/qt/Bitmap.h"

#include "calpanel/vcl/qt/Color.h"

namespace vcl {

TBitmap::TBitmap() : FImpl(std::make_unique<TBitmapImpl>()) {}

TBitmap::~TBitmap() = default;

void TBitmap::LoadFromResourceName(HMODULE instance, const std::string& name) {
  const std::string_view data = FindResourceData(instance, name);
  QImage image;
  if (!image.loadFromData(reinterpret_cast<const uchar*>(data.data()),
                          static_cast<int>(data.size()), "BMP"))
    throw EInvalidGraphic("Resource " + name + " of module " + instance->Name +
                          " is not a valid bitmap");
  FImpl->Image = std::move(image);
}

void TBitmap::Assign(const TPersistent& source) {
  const auto* bitmap = dynamic_cast<const TBitmap*>(&source);
  if (!bitmap) return TPersistent::Assign(source);
  FImpl->Image = bitmap->FImpl->Image;
}

int TBitmap::GetWidth() const {
  return FImpl->Image.width();
}

int TBitmap::GetHeight() const {
  return FImpl->Image.height();
}

TColor TBitmap::GetPixel(int x, int y) const {
  if (!FImpl->Image.valid(x, y)) return -1;
  return ToTColor(FImpl->Image.pixel(x, y));
}

}  // namespace vcl
