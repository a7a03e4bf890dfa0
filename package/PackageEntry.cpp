// The package's main unit datepanels: its unit table and its three entry points, defined with
// C linkage as GetPackageInfo, Initialize and Finalize (the names the loader looks up) and
// exported as well as datepanels::GetPackageInfo(), datepanels::Initialize() and
// datepanels::Finalize(), aliases of the plain names.
#include <iterator>

#include "calpanel/vcl/Packages.h"
#include "package/CalpnlUnit.h"

namespace datepanels {

namespace {

using vcl::PlatformUnitEntry;
using vcl::TPlatformUnit;

// The platform units the package uses, in start-up order, then Calpnl.
constexpr vcl::TPackageUnitEntry Units[] = {
    PlatformUnitEntry<TPlatformUnit::System>,    PlatformUnitEntry<TPlatformUnit::Types>,
    PlatformUnitEntry<TPlatformUnit::Resources>, PlatformUnitEntry<TPlatformUnit::Classes>,
    PlatformUnitEntry<TPlatformUnit::TypInfo>,   PlatformUnitEntry<TPlatformUnit::Graphics>,
    PlatformUnitEntry<TPlatformUnit::Controls>,  PlatformUnitEntry<TPlatformUnit::ExtCtrls>,
    PlatformUnitEntry<TPlatformUnit::Buttons>,   PlatformUnitEntry<TPlatformUnit::Windows>,
    PlatformUnitEntry<TPlatformUnit::Packages>,  PlatformUnitEntry<TPlatformUnit::Palette>,
    {&Calpnl::Calpnl, &Calpnl::Finalization},
};

constexpr vcl::TPackageInfoTable Table{static_cast<int>(std::size(Units)), Units};

}  // namespace

}  // namespace datepanels

extern "C" {
const vcl::TPackageInfoTable* GetPackageInfo() {
  return &datepanels::Table;
}
void Initialize() {
  vcl::InitializePackage(datepanels::Table);
}
void Finalize() {
  vcl::FinalizePackage(datepanels::Table);
}
}

namespace datepanels {

const vcl::TPackageInfoTable* GetPackageInfo() __attribute__((alias("GetPackageInfo")));
void Initialize() __attribute__((alias("Initialize")));
void Finalize() __attribute__((alias("Finalize")));

}  // namespace datepanels
