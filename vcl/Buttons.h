// The push button with a bitmap glyph.
#pragma once

#include <optional>

#include "calpanel/vcl/Controls.h"

namespace vcl {

class TBitBtn : public TWinControl {
 public:
  explicit TBitBtn(TComponent* AOwner);
  ~TBitBtn() override;
  static TComponentClass ClassInfo();
  TComponentClass ClassType() const override { return ClassInfo(); }

  // The glyph; the colour of its bottom left pixel shows the button face.
  TBitmap& GetGlyph() { return FGlyph; }
  void SetGlyph(const TBitmap& value);
  // The colour the glyph's shape is shown in, its face pixels left clear; a system colour is
  // taken from the button's palette as it is drawn, its disabled form while the button is
  // disabled. None shows the glyph's own colours.
  const std::optional<TColor>& GetGlyphColor() const { return FGlyphColor; }
  void SetGlyphColor(std::optional<TColor> value);

 protected:
  std::unique_ptr<THostBridge> CreateHost() override;

 private:
  TBitmap FGlyph;
  std::optional<TColor> FGlyphColor;
};

}  // namespace vcl
