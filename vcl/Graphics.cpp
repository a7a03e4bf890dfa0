/*
 * Changes a font's properties and calls its change handler once the new value is in place. Setting
 * a value the font already has calls nothing.
 */
#include "calpanel/vcl/Graphics.h"

namespace vcl {

void TFont::Changed() {
  if (OnChange) OnChange();
}

void TFont::SetName(const std::string& value) {
  if (value == FName) return;
  FName = value;
  Changed();
}

void TFont::SetHeight(int value) {
  // Checked before anything is stored, so a refused height leaves the font as it was.
  CheckRange("Font.Height", value, -MaxExtent, MaxExtent);
  if (value == FHeight) return;
  FHeight = value;
  Changed();
}

void TFont::SetStyle(TFontStyles value) {
  if (value == FStyle) return;
  FStyle = value;
  Changed();
}

void TFont::SetColor(TColor value) {
  if (value == FColor) return;
  FColor = value;
  Changed();
}

void TFont::SetCharset(Byte value) {
  if (value == FCharset) return;
  FCharset = value;
  Changed();
}

// Copies all five values before a single call of the handler, which thus sees no half-copied font.
// OnChange itself is not copied.
void TFont::Assign(const TPersistent& source) {
  const auto* font = dynamic_cast<const TFont*>(&source);
  if (!font) return TPersistent::Assign(source);
  if (*font == *this) return;
  FName = font->FName;
  FHeight = font->FHeight;
  FStyle = font->FStyle;
  FColor = font->FColor;
  FCharset = font->FCharset;
  Changed();
}

bool TFont::operator==(const TFont& other) const {
  return FName == other.FName && FHeight == other.FHeight && FStyle == other.FStyle &&
         FColor == other.FColor && FCharset == other.FCharset;
}

}  // namespace vcl
