// The bitmap backend: a QImage.
#pragma once

#include <QImage>

#include "calpanel/vcl/Graphics.h"

namespace vcl {

class TBitmapImpl {
 public:
  QImage Image;
};

}  // namespace vcl
