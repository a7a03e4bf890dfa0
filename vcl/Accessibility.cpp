#include "calpanel/vcl/Accessibility.h"

#include "calpanel/vcl/Platform.h"

namespace vcl {

void AccessibleTableChanged(TWinControl& control) {
  Platform().AccessibleTableChanged(control);
}

}  // namespace vcl
