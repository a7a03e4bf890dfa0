// Named resources of a module (an executable or a shared library), embedded at build time.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "calpanel/vcl/System.h"

namespace vcl {

struct TResourceEntry {
  const char* Name;
  const unsigned char* Data;
  std::size_t Size;
};

struct TModule {
  const char* Name;
  const TResourceEntry* Entries;
  std::size_t Count;
};

using HMODULE = const TModule*;

class EResNotFound : public Exception {
 public:
  using Exception::Exception;
};

// The bytes of a named resource (names compare without regard to case); raises EResNotFound
// naming the resource and the module when it is missing.
std::string_view FindResourceData(HMODULE module, const std::string& name);
bool HasResource(HMODULE module, const std::string& name);

// The list of loaded modules; each module's start-up code adds itself.
void RegisterModule(HMODULE module);
void UnregisterModule(HMODULE module);
std::vector<HMODULE> Modules();

}  // namespace vcl
