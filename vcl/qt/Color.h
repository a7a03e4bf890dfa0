// Colours between the platform and Qt.
#pragma once

#include <QColor>
#include <QPalette>

#include "calpanel/vcl/Graphics.h"

namespace vcl {

// The Qt colour of a colour given as RGB.
inline QColor ToQColor(TColor rgb) {
  return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}
// A Qt pixel as an RGB colour (its alpha plays no part).
inline TColor ToTColor(QRgb pixel) {
  return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}
// A colour as RGB or, for a system colour, through the palette.
QColor ResolveColor(TColor color, const QPalette& palette);

}  // namespace vcl
