/*
 * Opens shared libraries as packages, runs their entry points, closes them again, and counts how
 * often each unit has been started. LoadPackage goes from path to file, open library, entry points
 * and package information, and calls Initialize only when all of these hold. The package then
 * joins the list that GetPackageFileName and UnloadPackage search by module. The platform's own
 * units run through the same table routines as a package's, once when this library loads and once
 * when it ends.
 */
#include "calpanel/vcl/Packages.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "calpanel/vcl/Classes.h"
#include "calpanel/vcl/LibraryFile.h"
#include "calpanel/vcl/Palette.h"

namespace vcl {

namespace {

// Created at the first count, which happens inside platformStart's constructor, so the map is
// destroyed after platformStart and can still take the counts of the final shut-down.
std::map<std::string, int>& StartCounts() {
  static std::map<std::string, int> counts;
  return counts;
}

TUnitObserver& UnitObserver() {
  static TUnitObserver observer;
  return observer;
}

// A name not seen before starts at 0. A unit started by the platform and by two packages stands at
// 3, and drops to 2 when one of them is unloaded.
void CountUnit(const char* name, int change) {
  const int count = StartCounts()[name] += change;
  if (UnitObserver()) UnitObserver()(name, count);
}

// Entry n of the table is the start and finish pair of the enum value n, so the enum's order is
// the start-up order.
template <std::size_t... I>
constexpr auto MakePlatformTable(std::index_sequence<I...>) {
  return std::array<TPackageUnitEntry, sizeof...(I)>{
      PlatformUnitEntry<static_cast<TPlatformUnit>(I)>...};
}

// The size comes from the last enumerator: Palette is 14, which gives 15 entries. A unit added
// after Palette would get no entry unless this line names it instead.
constexpr auto PlatformUnits = MakePlatformTable(
    std::make_index_sequence<static_cast<std::size_t>(TPlatformUnit::Palette) + 1>());

// The platform's own start-up and shut-down, as the library is loaded and ends.
struct TPlatformStart {
  TPlatformStart() { InitializePackage(Table()); }
  ~TPlatformStart() { FinalizePackage(Table()); }
  static TPackageInfoTable Table() {
    return {static_cast<int>(PlatformUnits.size()), PlatformUnits.data()};
  }
} platformStart;

// Exists from the end of Initialize until the unload and owns the dlopen handle. Module and
// Finalize point into the library, so neither may be used after dlclose.
struct TLoadedPackage {
  void* Library;
  HMODULE Module;
  TPackageProc Finalize;
  std::string FileName;
};

std::vector<TLoadedPackage>& LoadedPackages() {
  static std::vector<TLoadedPackage> packages;
  return packages;
}

// Gives end() for an unknown or null module. The iterator does not survive a later load or unload,
// which changes the vector.
std::vector<TLoadedPackage>::iterator FindLoaded(HMODULE module) {
  auto& packages = LoadedPackages();
  return std::find_if(packages.begin(), packages.end(),
                      [&](const TLoadedPackage& p) { return p.Module == module; });
}

// The file a package path names: an absolute path as it is; a relative one in the package
// folder, else in the current folder; "" when neither holds it.
std::string ResolvePackagePath(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  // Returned without a look at the disk; a missing file comes to light in LoadPackage's later
  // checks.
  if (fs::path(path).is_absolute()) return path;
  for (const fs::path& folder : {fs::path(PackageFolder()), fs::current_path(error)}) {
    const fs::path candidate = (folder / path).lexically_normal();
    // An empty folder means that PackageFolder could not tell where the program is. A symbolic
    // link counts as found even if its target is gone, so the search stops at it and does not fall
    // through to the current folder.
    if (!folder.empty() && fs::exists(fs::symlink_status(candidate, error))) return candidate;
  }
  return "";
}

// What stops the package from being unloaded: the components still made from it, or none.
std::optional<std::string> LiveComponentsOf(HMODULE module) {
  std::vector<const TComponent*> made;
  for (const TComponent* c : LiveComponents())
    if (FindHInstance(c->ClassType()) == module) made.push_back(c);
  // Those owned by another of them (a panel's buttons) go with it: count the others.
  const std::vector<const TComponent*> all = made;
  // Owners are looked up in the full copy because erase_if shifts the elements of made as it
  // works. With a panel and its two buttons, both buttons drop out and the count is 1.
  std::erase_if(made, [&](const TComponent* c) {
    return std::find(all.begin(), all.end(), c->GetOwner()) != all.end();
  });
  if (made.empty()) return std::nullopt;
  std::string names;
  constexpr std::size_t Named = 3;
  for (std::size_t i = 0; i < made.size() && i < Named; ++i)
    names += (i ? ", " : "") + (made[i]->GetName().empty()
                                    ? "a " + made[i]->ClassName()
                                    : made[i]->GetName() + ": " + made[i]->ClassName());
  if (made.size() > Named) names += ", ...";
  return made.size() == 1
             ? "1 component made from it still exists (" + names + "); destroy it first"
             : std::to_string(made.size()) + " components made from it still exist (" + names +
                   "); destroy them first";
}

// The symbol when the library itself defines it, not one of the libraries it needs.
void* OwnSymbol(void* library, const std::string& name) {
  // dlsym also searches the libraries this one depends on, so a package without its own Finalize
  // could be given another library's.
  void* symbol = dlsym(library, name.c_str());
  link_map* map = nullptr;
  Dl_info info{};
  if (!symbol || dlinfo(library, RTLD_DI_LINKMAP, &map) != 0 || !dladdr(symbol, &info))
    return nullptr;
  // Both are the dynamic linker's path names, one for the object holding the symbol and one for
  // the object behind the handle.
  return std::strcmp(info.dli_fname, map->l_name) == 0 ? symbol : nullptr;
}

// Closes the library on the way out unless released.
class TLibraryGuard {
 public:
  explicit TLibraryGuard(void* library) : FLibrary(library) {}
  ~TLibraryGuard() {
    if (FLibrary) dlclose(FLibrary);
  }
  TLibraryGuard(const TLibraryGuard&) = delete;
  TLibraryGuard& operator=(const TLibraryGuard&) = delete;
  // Leaves the guard empty, so its destructor closes nothing and the caller owns the handle.
  void* Release() { return std::exchange(FLibrary, nullptr); }

 private:
  void* FLibrary;
};

// What is wrong with the package information of the module, or none when nothing is.
std::optional<std::string> PackageInfoFault(const TPackageInfo& info, HMODULE module) {
  // The first fault found is the one reported. The later checks compare names exactly, including
  // case.
  if (info.Kind != TModuleKind::mkPackage) return "PACKAGEINFO: the module is not a package";
  if (std::none_of(info.Requires.begin(), info.Requires.end(),
                   [](const TPackageName& p) { return p.Name == "vcl30"; }))
    return "PACKAGEINFO: the package does not require vcl30";
  const auto main = std::find_if(info.Contains.begin(), info.Contains.end(),
                                 [](const TPackageUnit& u) { return u.MainUnit && u.PackageUnit; });
  if (main == info.Contains.end())
    return "PACKAGEINFO: no contained unit is the package's main unit";
  if (main->Name != module->Name)
    return "PACKAGEINFO: it describes the package " + main->Name + ", not " + module->Name;
  return std::nullopt;
}

}  // namespace

void InitializePackage(const TPackageInfoTable& table) {
  for (int i = 0; i < table.UnitCount; ++i)
    if (table.UnitInfo[i].Init) table.UnitInfo[i].Init();
}

void FinalizePackage(const TPackageInfoTable& table) {
  // Reverse order, so a unit shuts down before the units that were started ahead of it and that it
  // may use.
  for (int i = table.UnitCount - 1; i >= 0; --i)
    if (table.UnitInfo[i].FInit) table.UnitInfo[i].FInit();
}

void StartUnit(const char* name) {
  CountUnit(name, +1);
}

void FinishUnit(const char* name) {
  CountUnit(name, -1);
}

std::string RegisterEntryName(const std::string& unit) {
  return unit + "_Register";
}

int UnitStartCount(const std::string& name) {
  // Uses find because indexing the map would add an entry for a name that was merely asked about.
  const auto it = StartCounts().find(name);
  return it == StartCounts().end() ? 0 : it->second;
}

TUnitObserver SetUnitObserver(TUnitObserver observer) {
  return std::exchange(UnitObserver(), std::move(observer));
}

const char* UnitName(TPlatformUnit unit) {
  static constexpr const char* names[] = {"System",      "Types",    "Resources", "Classes",
                                          "TypInfo",     "Graphics", "Controls",  "ExtCtrls",
                                          "Buttons",     "StdCtrls", "Forms",     "Windows",
                                          "PackageInfo", "Packages", "Palette"};
  // Compares only the number of names; their order must be kept in step with TPlatformUnit by
  // hand.
  static_assert(std::size(names) == PlatformUnits.size());
  return names[static_cast<std::size_t>(unit)];
}

// Two addresses belong to the same library when dladdr reports the same load base for both. The
// module record lies in the library it describes, so its own address serves for the comparison.
HMODULE FindHInstance(const void* address) {
  Dl_info wanted{};
  if (!dladdr(address, &wanted)) return nullptr;
  for (HMODULE module : Modules()) {
    Dl_info info{};
    if (dladdr(module, &info) && info.dli_fbase == wanted.dli_fbase) return module;
  }
  return nullptr;
}

std::string PackageFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "";
  // A program at /opt/app/bin/tool gives /opt/app/lib.
  return (program.parent_path().parent_path() / "lib").lexically_normal();
}

HMODULE LoadPackage(const std::string& path) {
  // An absolute path, so that dlopen does not search the library path for a bare name.
  const std::string found = ResolvePackagePath(path);
  const std::string file = found.empty() ? "" : std::filesystem::absolute(found).string();
  // Builds the exception and leaves the throw to the caller. The resolved file is added only when
  // it differs from the path given.
  const auto error = [&](const std::string& what) {
    return EPackageError("Cannot load package " + path +
                         (file.empty() || file == path ? "" : " (" + file + ")") + ": " + what);
  };
  if (file.empty())
    throw error("there is no such file in the package folder " + PackageFolder() +
                " or the current folder");
  if (const auto fault = LibraryFileFault(file)) throw error(*fault);
  // RTLD_NOW makes an unresolved symbol fail here and not in the middle of a later call.
  // RTLD_LOCAL keeps the entry points, which have the same names in every package, out of the
  // global symbol scope.
  void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) throw error(dlerror());
  // From here on, each throw before Release closes the library again.
  TLibraryGuard guard(library);

  std::string missing;
  void* entries[3] = {};
  const char* names[3] = {"GetPackageInfo", "Initialize", "Finalize"};
  for (int i = 0; i < 3; ++i)
    if (!(entries[i] = OwnSymbol(library, names[i])))
      missing += std::string(missing.empty() ? "" : ", ") + names[i];
  if (!missing.empty())
    throw error("the library does not export the package entry points " + missing);
  const auto initialize = reinterpret_cast<TPackageProc>(entries[1]);
  const auto finalize = reinterpret_cast<TPackageProc>(entries[2]);

  // GetPackageInfo is not called; its address only serves to find the module.
  const HMODULE module = FindHInstance(entries[0]);
  if (!module) throw error("the library has no resource table");
  if (!HasResource(module, "PACKAGEINFO")) throw error("the library has no PACKAGEINFO resource");
  TPackageInfo info;
  try {
    info = ReadPackageInfo(FindResourceData(module, "PACKAGEINFO"));
  } catch (const EPackageError& e) {
    throw error(e.what());
  }
  if (const auto fault = PackageInfoFault(info, module)) throw error(*fault);
  // Opening a file that is already loaded yields the same library with one more reference, which
  // the guard gives back on this throw.
  for (const TLoadedPackage& p : LoadedPackages())
    if (SameText(p.Module->Name, module->Name))
      throw error("the package " + std::string(p.Module->Name) + " is already loaded, from " +
                  p.FileName);

  initialize();
  // Listed before the Register routines run, so that UnloadPackage can find the package if one of
  // them fails and also withdraw what earlier units registered.
  LoadedPackages().push_back({guard.Release(), module, finalize, file});
  for (const TPackageUnit& unit : info.Contains) {
    const auto registerUnit =
        reinterpret_cast<TPackageProc>(OwnSymbol(library, RegisterEntryName(unit.Name)));
    // Not a fault: a unit that registers no components has no such routine.
    if (!registerUnit) continue;
    try {
      registerUnit();
    } catch (const std::exception& e) {
      UnloadPackage(module);
      throw error("the Register routine of unit " + unit.Name + " failed: " + e.what());
    }
  }
  return module;
}

std::string GetPackageFileName(HMODULE module) {
  const auto it = FindLoaded(module);
  if (it == LoadedPackages().end())
    throw EPackageError(std::string(module ? module->Name : "(none)") + " is not a loaded package");
  return it->FileName;
}

void UnloadPackage(HMODULE module) {
  const auto it = FindLoaded(module);
  if (it == LoadedPackages().end())
    throw EPackageError(std::string("Cannot unload ") + (module ? module->Name : "(none)") +
                        ": it is not a loaded package");
  if (const auto live = LiveComponentsOf(module))
    throw EPackageError(std::string("Cannot unload package ") + module->Name + ": " + *live);
  // Copied because the erase destroys the entry, while Finalize and the handle are still needed.
  const TLoadedPackage package = *it;
  LoadedPackages().erase(it);
  // Must precede dlclose, since the palette and the class registry point to class records inside
  // the library.
  UnregisterModuleComponents(module);
  package.Finalize();
  dlclose(package.Library);
}

}  // namespace vcl
