/*
 * Writes the bitmap as PNG; a failed save raises an Exception naming the path.
 */
#include "calpanel/vcl/qt/Bitmap.h"

namespace vcl {

void TBitmap::SaveToPngFile(const std::string& path) const {
  if (!FImpl->Image.save(QString::fromStdString(path), "PNG"))
    throw Exception("Cannot write the bitmap to " + path);
}

}  // namespace vcl
