// The calendar's header texts, written once for painting, accessibility and the smallest
// readable size.
#pragma once

#include <string>

#include "calpanel/vcl/DateRoutines.h"

namespace Calpnl {

// The heading of the week column under the German or the English convention.
const char* WeekHeading(bool german);

// The month header: the month's full or abbreviated name in the locale, a blank and the year.
std::string MonthHeaderText(vcl::TDateTime date, bool longName);

}  // namespace Calpnl
