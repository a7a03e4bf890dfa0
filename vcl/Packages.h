// Packages: shared libraries that a program such as a form designer loads at run time. Each
// exports three entry points with C linkage:
//   GetPackageInfo  returns its unit table;
//   Initialize      starts its units (InitializePackage with that table);
//   Finalize        shuts them down (FinalizePackage);
// and, for each unit that registers components, the unit's Register routine, with C linkage
// under the name RegisterEntryName gives. A unit's start-up and shut-down routines keep the
// platform's count of how often the unit has been started.
#pragma once

#include <functional>
#include <string>

#include "calpanel/vcl/PackageInfo.h"
#include "calpanel/vcl/Resources.h"

namespace vcl {

using TUnitProc = void (*)();

struct TPackageUnitEntry {
  TUnitProc Init;
  TUnitProc FInit;
};

// A package's units, start-up order.
struct TPackageInfoTable {
  int UnitCount;
  const TPackageUnitEntry* UnitInfo;
};

using TPackageInfoProc = const TPackageInfoTable* (*)();
using TPackageProc = void (*)();

// Runs the start-up routines in table order; the shut-down routines in reverse order.
void InitializePackage(const TPackageInfoTable& table);
void FinalizePackage(const TPackageInfoTable& table);

// Counts one start-up or one shut-down of the named unit and tells the unit observer.
void StartUnit(const char* name);
void FinishUnit(const char* name);
int UnitStartCount(const std::string& name);
// Told the unit's name and its start count after every change.
using TUnitObserver = std::function<void(const std::string& unit, int count)>;
// Replaces the observer; returns the previous one.
TUnitObserver SetUnitObserver(TUnitObserver observer);

// The units of the platform, in start-up order. The platform starts them all once when it
// is loaded; every package lists those it uses in its own unit table.
enum class TPlatformUnit {
  System,
  Types,
  Resources,
  Classes,
  TypInfo,
  Graphics,
  Controls,
  ExtCtrls,
  Buttons,
  StdCtrls,
  Forms,
  Windows,
  PackageInfo,
  Packages,
  Palette,
};
const char* UnitName(TPlatformUnit unit);

template <TPlatformUnit U>
void StartPlatformUnit() {
  StartUnit(UnitName(U));
}
template <TPlatformUnit U>
void FinishPlatformUnit() {
  FinishUnit(UnitName(U));
}
// The start-up and shut-down pair of a platform unit, for a package's unit table.
template <TPlatformUnit U>
inline constexpr TPackageUnitEntry PlatformUnitEntry{&StartPlatformUnit<U>, &FinishPlatformUnit<U>};

// The C name of a unit's Register routine: the unit's name and "_Register" ("Calpnl_Register").
std::string RegisterEntryName(const std::string& unit);

// The program's package folder: lib beside the folder of the running program (bin/../lib), where
// its own libraries are.
std::string PackageFolder();

// Loads a package as a form designer does: finds the file (a relative path in the program's
// package folder first, then in the current folder), checks that it is a complete shared
// library for this machine, opens it, finds its entry points, checks its package information
// (a package that requires vcl30 and contains its main unit), runs its Initialize and then the
// Register routine of every unit it contains. Returns the package's module. A package is known
// by its name: one of the name of a loaded package is refused, wherever its file is, since its
// classes would meet the loaded ones in the class registry. Raises EPackageError naming the
// file and what is wrong; the palette and the unit start counts are then as they were.
HMODULE LoadPackage(const std::string& path);
// The file a loaded package was opened from, as an absolute path.
std::string GetPackageFileName(HMODULE module);
// Takes the package's components off the palette, runs its Finalize and closes the library.
// Refused with EPackageError, unloading nothing, while a component whose class the package
// holds still exists: its code would be gone.
void UnloadPackage(HMODULE module);

// The module whose code or data holds the address, or nullptr.
HMODULE FindHInstance(const void* address);

}  // namespace vcl
