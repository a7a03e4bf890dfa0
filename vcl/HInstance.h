// The module that holds the calling code. Each module built by the project defines its own
// resource table (see cmake/Resources.cmake), so this header is for the project's own modules
// and is not installed: an outside program has no such table.
#pragma once

#include "calpanel/vcl/Resources.h"

// Every module defines its own table (see cmake/Resources.cmake); hidden, so each module's
// code finds the table of the module it is built into.
extern "C" __attribute__((visibility("hidden"))) const vcl::TModule vclModuleResources;

namespace vcl {
// The module that holds the calling code.
static inline HMODULE HInstance() {
  return &vclModuleResources;
}
}  // namespace vcl
