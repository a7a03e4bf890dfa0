#include "package/CalpnlUnit.h"

#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/Packages.h"
#include "calpanel/vcl/Palette.h"

namespace Calpnl {

void Register() {
  vcl::RegisterComponents("Samples", {TCalenPnl::ClassInfo()});
}

void Calpnl() {
  vcl::StartUnit("Calpnl");
}

void Finalization() {
  vcl::FinishUnit("Calpnl");
}

}  // namespace Calpnl

// The name under which the package loader finds the unit's Register routine.
extern "C" void Calpnl_Register() {
  Calpnl::Register();
}
