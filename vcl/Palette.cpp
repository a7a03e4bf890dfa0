/*
 * Keeps the palette as one flat list in registration order, from which the page names are derived
 * on request. Each entry records the module holding its class, which decides where its picture is
 * looked up and which entries go when a package is unloaded. Classes enter and leave the class
 * registry together with their entries.
 */
#include "calpanel/vcl/Palette.h"

#include <algorithm>

#include "calpanel/vcl/Packages.h"
#include "calpanel/vcl/Text.h"

namespace vcl {

namespace {

std::vector<TPaletteEntry>& Entries() {
  static std::vector<TPaletteEntry> entries;
  return entries;
}

}  // namespace

void RegisterComponents(const std::string& page, std::initializer_list<TComponentClass> classes) {
  auto& entries = Entries();
  for (TComponentClass cls : classes) {
    // The search covers every page, so registering a class again under another page does not move
    // it.
    if (std::any_of(entries.begin(), entries.end(),
                    [&](const TPaletteEntry& e) { return e.ComponentClass == cls; }))
      continue;
    RegisterClass(cls);
    entries.push_back({page, cls, FindHInstance(cls)});
  }
}

void UnregisterModuleComponents(HMODULE module) {
  const auto held = [&](const TPaletteEntry& e) { return e.Module == module; };
  auto& entries = Entries();
  for (const TPaletteEntry& e : entries)
    if (held(e)) UnRegisterClass(e.ComponentClass);
  entries.erase(std::remove_if(entries.begin(), entries.end(), held), entries.end());
}

const std::vector<TPaletteEntry>& PaletteEntries() {
  return Entries();
}

std::vector<std::string> PalettePages() {
  std::vector<std::string> pages;
  // Entries on Standard, Extra and Standard again give Standard, Extra.
  for (const TPaletteEntry& e : Entries())
    if (std::find(pages.begin(), pages.end(), e.Page) == pages.end()) pages.push_back(e.Page);
  return pages;
}

std::string PalettePictureName(TComponentClass cls) {
  return UpperCase(cls->ClassName);
}

bool LoadPalettePicture(const TPaletteEntry& entry, TBitmap& picture) {
  const std::string name = PalettePictureName(entry.ComponentClass);
  if (!HasResource(entry.Module, name)) return false;
  picture.LoadFromResourceName(entry.Module, name);
  return true;
}

}  // namespace vcl
