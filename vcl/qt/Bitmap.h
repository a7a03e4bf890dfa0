// Bitmaps over Qt: the decoded picture is a QImage.
#pragma once

#include <QImage>

#include "calpanel/vcl/Graphics.h"

namespace vcl {

// The bitmap's picture; a null image while the bitmap is empty.
const QImage& QImageOf(const TBitmap& bitmap);

}  // namespace vcl
