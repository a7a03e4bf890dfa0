// The two records a package carries as resources: its package information ("PACKAGEINFO"),
// which the package loader checks, and its build options ("PACKAGEOPTIONS"), which only the
// package builder reads.
//
// PACKAGEINFO, integers little-endian:
//   4 bytes  signature "VPKI"
//   1 byte   format version, 1
//   1 byte   module kind: 0 program, 1 package, 2 library
//   1 byte   usage: bit 0 design-time only, bit 1 run-time only, bit 2 never rebuild
//   1 byte   number of required packages, then for each: code, name
//   1 byte   number of contained units, then for each: code, unit flags
//            (bit 0 main unit, bit 1 package unit), name
// A name is one length byte (1..63) and that many letters, digits or underscores; its code
// is NameCode(name). Nothing follows the last unit.
//
// PACKAGEOPTIONS, integers little-endian:
//   1 byte   record kind, 48
//   26 bytes the compiler switches A to Z, each 0 (off) or 1 (on)
//   4 bytes  preferred load address of the library
//   1 byte   length of the unit aliases, then the aliases: "Old=New" pairs separated by ';'
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calpanel/vcl/System.h"

namespace vcl {

class EPackageError : public Exception {
 public:
  using Exception::Exception;
};

enum class TModuleKind : Byte { mkProgram = 0, mkPackage = 1, mkLibrary = 2 };

struct TPackageName {
  std::string Name;
  Byte Code = 0;
  bool operator==(const TPackageName&) const = default;
};

struct TPackageUnit {
  std::string Name;
  Byte Code = 0;
  bool MainUnit = false;
  bool PackageUnit = false;
  bool operator==(const TPackageUnit&) const = default;
};

struct TPackageInfo {
  TModuleKind Kind = TModuleKind::mkProgram;
  bool DesignOnly = false;
  bool RunOnly = false;
  bool NeverBuild = false;
  std::vector<TPackageName> Requires;
  std::vector<TPackageUnit> Contains;
};

struct TPackageOptions {
  Byte RecordKind = 0;
  // Index 0 is switch A, 25 switch Z.
  std::array<bool, 26> Switches{};
  std::uint32_t ImageBase = 0;
  std::string Aliases;

  bool Switch(char letter) const { return Switches.at(static_cast<std::size_t>(letter - 'A')); }
};

// The code of a package or unit name: the low byte of the 32-bit FNV-1a hash of the name in
// upper case, so that a changed name no longer matches its code.
Byte NameCode(std::string_view name);

// Both raise EPackageError saying what is wrong ("PACKAGEINFO: ...") when the bytes are not
// a well-formed record.
TPackageInfo ReadPackageInfo(std::string_view data);
TPackageOptions ReadPackageOptions(std::string_view data);

}  // namespace vcl
