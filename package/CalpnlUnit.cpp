#include "package/CalpnlUnit.h"

#include "panel/Calpnl.h"
#include "vcl/Packages.h"
#include "vcl/Palette.h"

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
