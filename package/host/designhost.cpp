// A small command-line form designer host: loads a component package, prints its package
// information and the palette, and on request writes a component's palette picture or a
// screenshot of one component made from a registered class.
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "calpanel/vcl/Forms.h"
#include "calpanel/vcl/Packages.h"
#include "calpanel/vcl/Palette.h"

namespace {

constexpr const char* Usage =
    "usage: designhost PACKAGE [--picture CLASS FILE.png] [--create CLASS FILE.png]\n";

// The package with the file it was opened from (a relative path is looked for in the program's
// package folder first, then in the current folder).
void PrintPackage(vcl::HMODULE package) {
  const vcl::TPackageInfo info =
      vcl::ReadPackageInfo(vcl::FindResourceData(package, "PACKAGEINFO"));
  std::cout << "Package " << package->Name << " (" << vcl::GetPackageFileName(package) << ")\n  "
            << (info.DesignOnly ? "design-time only" : "run-time") << "; requires";
  for (const vcl::TPackageName& p : info.Requires) std::cout << ' ' << p.Name;
  std::cout << "; contains";
  for (const vcl::TPackageUnit& u : info.Contains) std::cout << ' ' << u.Name;
  std::cout << "\n";
}

void PrintPalette() {
  std::cout << "Palette:\n";
  for (const std::string& page : vcl::PalettePages()) {
    std::cout << "  " << page << ":";
    for (const vcl::TPaletteEntry& e : vcl::PaletteEntries()) {
      if (e.Page != page) continue;
      vcl::TBitmap picture;
      std::cout << ' ' << e.ComponentClass->ClassName << " (picture ";
      if (vcl::LoadPalettePicture(e, picture))
        std::cout << vcl::PalettePictureName(e.ComponentClass) << ", " << picture.GetWidth()
                  << " x " << picture.GetHeight() << ")";
      else
        std::cout << "none)";
    }
    std::cout << "\n";
  }
}

const vcl::TPaletteEntry& FindEntry(const std::string& className) {
  for (const vcl::TPaletteEntry& e : vcl::PaletteEntries())
    if (e.ComponentClass->ClassName == className) return e;
  throw vcl::Exception("No component " + className + " on the palette");
}

void WritePicture(const std::string& className, const std::string& file) {
  vcl::TBitmap picture;
  if (!vcl::LoadPalettePicture(FindEntry(className), picture))
    throw vcl::Exception(className + " has no palette picture");
  picture.SaveToPngFile(file);
  std::cout << "Palette picture of " << className << " written to " << file << "\n";
}

void WriteScreenshot(vcl::TApplication& app, const std::string& className,
                     const std::string& file) {
  const vcl::TComponentClass cls = FindEntry(className).ComponentClass;
  if (!cls->Create) throw vcl::Exception(className + " cannot be made by name");
  // The form, and the component with it, goes before the package is unloaded: the package
  // refuses to go while something made from it lives.
  const std::unique_ptr<vcl::TForm> form(new vcl::TForm(&app));
  form->SetCaption(className);
  vcl::TComponent* component = cls->Create(form.get());
  if (auto* control = dynamic_cast<vcl::TControl*>(component)) {
    control->SetParent(form.get());
    control->SetLeft(8);
    control->SetTop(8);
    form->SetBounds(100, 100, control->GetWidth() + 16, control->GetHeight() + 16);
  }
  form->Show();
  app.ProcessMessages();
  form->SaveScreenshot(file);
  std::cout << "Screenshot of a new " << className << " written to " << file << "\n";
}

// The first option that is not one of designhost's: an option in the package's place, or
// another word where --picture or --create belongs.
const char* UnknownOption(int argc, char** argv) {
  if (argc >= 2 && argv[1][0] == '-') return argv[1];
  for (int i = 2; i < argc; i += 3)
    if (std::strcmp(argv[i], "--picture") != 0 && std::strcmp(argv[i], "--create") != 0)
      return argv[i];
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  vcl::TApplication app(argc, argv);  // takes its own options (-platform ...) out of argv
  if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::cout << Usage;
    return 0;
  }
  if (const char* option = UnknownOption(argc, argv)) {
    std::cerr << "designhost: unknown option " << option << "\n" << Usage;
    return 2;
  }
  if (argc < 2 || (argc - 2) % 3 != 0) {
    std::cerr << Usage;
    return 2;
  }
  try {
    const vcl::HMODULE package = vcl::LoadPackage(argv[1]);
    PrintPackage(package);
    PrintPalette();
    for (int i = 2; i < argc; i += 3) {
      if (std::strcmp(argv[i], "--picture") == 0)
        WritePicture(argv[i + 1], argv[i + 2]);
      else
        WriteScreenshot(app, argv[i + 1], argv[i + 2]);
    }
    vcl::UnloadPackage(package);
  } catch (const std::exception& e) {
    std::cerr << "designhost: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
