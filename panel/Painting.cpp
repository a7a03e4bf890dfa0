// Painting of the calendar.
#include "panel/Calpnl.h"

namespace Calpnl {

void TCalenPnl::Paint() { vcl::TCustomPanel::Paint(); }

}  // namespace Calpnl
