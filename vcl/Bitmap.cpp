// Bitmaps: the picture decoded by the platform, shared by the bitmaps assigned from it.
#include "calpanel/vcl/Platform.h"

namespace vcl {

// Holds a decoded picture by a shared pointer to const: loading replaces the pointer, assigning
// shares it, and an empty bitmap measures 0 by 0.
TBitmap::TBitmap() = default;

TBitmap::~TBitmap() = default;

void TBitmap::LoadFromResourceName(HMODULE instance, const std::string& name) {
  std::shared_ptr<const TBitmapImage> image =
      Platform().DecodeBitmap(FindResourceData(instance, name));
  // Thrown before FImage is touched, so a failed load keeps the old picture.
  if (!image)
    throw EInvalidGraphic("Resource " + name + " of module " + instance->Name +
                          " is not a valid bitmap");
  FImage = std::move(image);
}

void TBitmap::Assign(const TPersistent& source) {
  const auto* bitmap = dynamic_cast<const TBitmap*>(&source);
  if (!bitmap) return TPersistent::Assign(source);
  FImage = bitmap->FImage;
}

int TBitmap::GetWidth() const {
  return FImage ? FImage->Width() : 0;
}

int TBitmap::GetHeight() const {
  return FImage ? FImage->Height() : 0;
}

TColor TBitmap::GetPixel(int x, int y) const {
  // Without a picture both sizes are 0, so any position returns here and FImage is not
  // dereferenced.
  if (x < 0 || y < 0 || x >= GetWidth() || y >= GetHeight()) return -1;
  return FImage->Pixel(x, y);
}

void TBitmap::SaveToPngFile(const std::string& path) const {
  if (!FImage || !FImage->SaveToPngFile(path))
    throw Exception("Cannot write the bitmap to " + path);
}

}  // namespace vcl
