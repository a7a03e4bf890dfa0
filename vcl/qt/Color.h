// Colours between the platform and Qt.
#pragma once

#include <QColor>
#include <QPalette>
#include <array>
#include <cstddef>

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

// A colour ready to draw with: as Qt paints it, and the pixel it gives where it is opaque.
struct TDrawColor {
  TDrawColor() = default;
  TDrawColor(const QColor& color) : Color(color), Pixel(color.rgba()) {}
  static TDrawColor FromRgb(TColor rgb) {
    TDrawColor drawn;
    drawn.Color = ToQColor(rgb);
    drawn.Pixel = qRgb(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
    return drawn;
  }
  bool Opaque() const { return qAlpha(Pixel) == 255; }
  QColor Color;
  QRgb Pixel = 0;
};

// System colours resolved through a palette, each looked up once while the palette keeps its
// contents and colour group (a palette's cache key changes with its contents).
class TSystemColors {
 public:
  TDrawColor Resolve(TColor color, const QPalette& palette) {
    Follow(palette);
    return Known(color, palette);
  }
  // Forgets the colours resolved when the palette is another, or altered, or in another group.
  void Follow(const QPalette& palette);
  // The colour through the palette followed last.
  TDrawColor Known(TColor color, const QPalette& palette);

 private:
  struct TResolved {
    TColor Color = 0;
    TDrawColor Drawn;
  };
  static constexpr std::size_t MaxResolved = 8;  // more system colours than a control uses
  std::array<TResolved, MaxResolved> FResolved{};
  std::size_t FCount = 0;
  qint64 FPaletteKey = 0;
  QPalette::ColorGroup FGroup = QPalette::NColorGroups;
};

}  // namespace vcl
