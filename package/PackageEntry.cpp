// The package's main unit datepanels: its unit table and its three entry points, exported
// as datepanels::GetPackageInfo(), datepanels::Initialize() and datepanels::Finalize() and
// under the plain names GetPackageInfo, Initialize and Finalize.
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

const vcl::TPackageInfoTable* GetPackageInfo() {
  return &Table;
}

void Initialize() {
  vcl::InitializePackage(Table);
}

void Finalize() {
  vcl::FinalizePackage(Table);
}

}  // namespace datepanels

extern "C" {
const vcl::TPackageInfoTable* GetPackageInfo()
    __attribute__((alias("_ZN10datepanels14GetPackageInfoEv")));
void Initialize() __attribute__((alias("_ZN10datepanels10InitializeEv")));
void Finalize() __attribute__((alias("_ZN10datepanels8FinalizeEv")));
}
