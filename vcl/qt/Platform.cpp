// Installs the platform over Qt as the library loads, before the library's other start-up
// code, and removes it as the library unloads.
#include "calpanel/vcl/qt/Platform.h"

namespace vcl {

namespace {

struct TInstallation {
  TInstallation() { InstallPlatform(&QtPlatform); }
  ~TInstallation() { InstallPlatform(nullptr); }
  TQtPlatform QtPlatform;
};

__attribute__((init_priority(101))) TInstallation installation;

}  // namespace

}  // namespace vcl
