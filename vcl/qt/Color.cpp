/*
 * Maps platform colours to Qt ones through a palette and keeps the system colours already
 * resolved. Follow drops them when the palette differs. Known does not check that, so Follow must
 * run before it.
 */
#include "calpanel/vcl/qt/Color.h"

#include <algorithm>

namespace vcl {

QColor ResolveColor(TColor color, const QPalette& palette) {
  if (!IsSystemColor(color)) return ToQColor(color);
  switch (SystemColor(color & 0xFF)) {
    case clWindow:
      return palette.color(QPalette::Base);
    case clWindowText:
      return palette.color(QPalette::WindowText);
    case clBtnFace:
      return palette.color(QPalette::Button);
    case clBtnShadow:
      return palette.color(QPalette::Dark);
    case clBtnText:
      return palette.color(QPalette::ButtonText);
    case clHighlight:
      return palette.color(QPalette::Highlight);
    case clHighlightText:
      return palette.color(QPalette::HighlightedText);
    case clBtnHighlight:
      return palette.color(QPalette::Light);
    // System colours without a case of their own get the window background.
    default:
      return palette.color(QPalette::Window);
  }
}

void TSystemColors::Follow(const QPalette& palette) {
  // One palette gives other colours in another group, so the key alone is not enough.
  if (palette.cacheKey() == FPaletteKey && palette.currentColorGroup() == FGroup) return;
  FPaletteKey = palette.cacheKey();
  FGroup = palette.currentColorGroup();
  FCount = 0;
}

TDrawColor TSystemColors::Known(TColor color, const QPalette& palette) {
  const auto known = FResolved.begin() + static_cast<std::ptrdiff_t>(FCount);
  const auto found = std::find_if(FResolved.begin(), known,
                                  [color](const TResolved& r) { return r.Color == color; });
  if (found != known) return found->Drawn;
  const TDrawColor drawn(ResolveColor(color, palette));
  // With 8 kept, a ninth colour is still resolved, but anew at each call.
  if (FCount < MaxResolved) FResolved[FCount++] = {color, drawn};
  return drawn;
}

}  // namespace vcl
