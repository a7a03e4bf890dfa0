// The label: its text shown by the platform on the parent's window while that window exists.
#include "calpanel/vcl/StdCtrls.h"

#include "calpanel/vcl/Platform.h"

namespace vcl {

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner) {
  SetBounds(0, 0, 65, 17);
}

TLabel::~TLabel() = default;

void TLabel::SetCaption(const std::string& value) {
  if (value == FCaption) return;
  FCaption = value;
  Changed();
}

void TLabel::Changed() {
  TWinControl* parent = GetParent();
  if (!parent || !parent->HandleAllocated()) {
    FHost.reset();
    return;
  }
  if (!FHost) FHost = Platform().MakeLabelHost(*this);
  FHost->Follow(parent->Window());
}

}  // namespace vcl
