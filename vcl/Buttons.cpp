/*
 * Gives the push button its own kind of backend window and calls Changed after a new glyph or
 * glyph colour, so that an existing window follows.
 */
#include "calpanel/vcl/Buttons.h"

#include "calpanel/vcl/Platform.h"

namespace vcl {

TBitBtn::TBitBtn(TComponent* AOwner) : TWinControl(AOwner) {}

TBitBtn::~TBitBtn() = default;

std::unique_ptr<THostBridge> TBitBtn::CreateHost() {
  return Platform().MakeButtonWindow(*this);
}

void TBitBtn::SetGlyph(const TBitmap& value) {
  FGlyph.Assign(value);
  Changed();
}

void TBitBtn::SetGlyphColor(std::optional<TColor> value) {
  if (value == FGlyphColor) return;
  FGlyphColor = value;
  Changed();
}

}  // namespace vcl
