// Without a platform nothing looks at the control, so nothing is told.
#include "calpanel/vcl/Accessibility.h"

#include "calpanel/vcl/Platform.h"

namespace vcl {

void AccessibleTableChanged(TWinControl& control) {
  if (TPlatform* platform = InstalledPlatform()) platform->AccessibleTableChanged(control);
}

}  // namespace vcl
