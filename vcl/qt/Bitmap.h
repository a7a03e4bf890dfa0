// The bitmap backend: a QImage.
#pragma once

#include <QImage>

#include "vcl/Graphics.h"

namespace vcl {

class TBitmapImpl {
 public:
  QImage Image;
};

}  // namespace vcl
