// The routines of the unit Calpnl that come with the package: its registration and its
// start-up and shut-down.
#pragma once

namespace Calpnl {

// Puts TCalenPnl on the palette page "Samples"; the loader calls it as Calpnl_Register.
void Register();
// The unit's start-up and shut-down; the unit has no work of its own, so they only keep the
// platform's count of its starts.
void Calpnl();
void Finalization();

}  // namespace Calpnl
