// The platform installed: a plain pointer, constant-initialized, so installing it at any point
// of start-up is safe.
#include "calpanel/vcl/Platform.h"

namespace vcl {

namespace {
constinit TPlatform* installed = nullptr;
}  // namespace

TPlatform& Platform() {
  if (!installed) throw Exception("No window system: no platform backend is installed");
  return *installed;
}

TPlatform* InstalledPlatform() {
  return installed;
}

TPlatform* InstallPlatform(TPlatform* platform) {
  TPlatform* previous = installed;
  installed = platform;
  return previous;
}

}  // namespace vcl
