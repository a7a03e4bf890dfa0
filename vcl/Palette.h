// The component palette that packages fill through RegisterComponents and a form designer
// shows: pages of component classes, each with its palette picture.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "calpanel/vcl/Graphics.h"
#include "calpanel/vcl/Resources.h"
#include "calpanel/vcl/TypInfo.h"

namespace vcl {

struct TPaletteEntry {
  std::string Page;
  TComponentClass ComponentClass = nullptr;
  // The module that holds the class, where its picture is; nullptr when none is known.
  HMODULE Module = nullptr;
  bool operator==(const TPaletteEntry&) const = default;
};

// Puts the classes on the palette page (a new page goes last) and into the class registry.
// A class already on the palette stays where it is.
void RegisterComponents(const std::string& page, std::initializer_list<TComponentClass> classes);
// Takes the classes that the module holds off the palette and out of the class registry;
// a page left empty goes too.
void UnregisterModuleComponents(HMODULE module);

// The palette in registration order.
const std::vector<TPaletteEntry>& PaletteEntries();
// The page names in the order they were made.
std::vector<std::string> PalettePages();

// The name of a class's palette picture: its class name in upper case.
std::string PalettePictureName(TComponentClass cls);
// Loads the entry's palette picture from the module that holds its class; false, leaving the
// bitmap as it was, when that module has no such bitmap.
bool LoadPalettePicture(const TPaletteEntry& entry, TBitmap& picture);

}  // namespace vcl
