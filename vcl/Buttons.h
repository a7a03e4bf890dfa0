// The push button with a bitmap glyph.
#pragma once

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

 protected:
  std::unique_ptr<THostBridge> CreateHost() override;

 private:
  TBitmap FGlyph;
};

}  // namespace vcl
