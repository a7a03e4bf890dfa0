#include "calpanel/vcl/Buttons.h"

#include "calpanel/vcl/Backend.h"

namespace vcl {

TBitBtn::TBitBtn(TComponent* AOwner) : TWinControl(AOwner) {}

TBitBtn::~TBitBtn() = default;

void TBitBtn::SetGlyph(const TBitmap& value) {
  FGlyph.Assign(value);
  Changed();
}

}  // namespace vcl
