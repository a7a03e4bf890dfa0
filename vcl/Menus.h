// Menus.
#pragma once

#include "calpanel/vcl/Classes.h"

namespace vcl {

// The context menu that a control names in its PopupMenu property. A non-visual component of
// its form; it holds no menu items yet, so it shows nothing.
class TPopupMenu : public TComponent {
 public:
  using TComponent::TComponent;
  static TComponentClass ClassInfo();
  TComponentClass ClassType() const override { return ClassInfo(); }
};

}  // namespace vcl
