#include "calpanel/vcl/qt/Color.h"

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
    default:
      return palette.color(QPalette::Window);
  }
}

}  // namespace vcl
