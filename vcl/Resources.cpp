/*
 * Finds embedded resources by a linear search of a module's entry table and returns views of the
 * bytes, not copies. It also keeps the list of registered modules.
 */
#include "calpanel/vcl/Resources.h"

#include <algorithm>

#include "calpanel/vcl/Text.h"

namespace vcl {

namespace {

const TResourceEntry* Find(HMODULE module, const std::string& name) {
  if (!module) return nullptr;
  for (std::size_t i = 0; i < module->Count; ++i)
    if (SameText(module->Entries[i].Name, name)) return &module->Entries[i];
  return nullptr;
}

std::vector<HMODULE>& ModuleList() {
  // Built on first use, so start-up code in other source files can register before this file's
  // globals are initialised.
  static std::vector<HMODULE> modules;
  return modules;
}

}  // namespace

std::string_view FindResourceData(HMODULE module, const std::string& name) {
  const TResourceEntry* entry = Find(module, name);
  if (!entry)
    throw EResNotFound("Resource " + name + " not found in module " +
                       (module ? module->Name : "(none)"));
  return {reinterpret_cast<const char*>(entry->Data), entry->Size};
}

bool HasResource(HMODULE module, const std::string& name) {
  return Find(module, name) != nullptr;
}

void RegisterModule(HMODULE module) {
  ModuleList().push_back(module);
}

void UnregisterModule(HMODULE module) {
  auto& modules = ModuleList();
  modules.erase(std::remove(modules.begin(), modules.end(), module), modules.end());
}

std::vector<HMODULE> Modules() {
  // Returns a copy, which later registrations do not alter.
  return ModuleList();
}

}  // namespace vcl
