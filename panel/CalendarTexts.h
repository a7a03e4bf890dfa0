// The calendar's header texts, written once for painting, accessibility and the smallest
// readable size.
#pragma once

#include <string>

#include "calpanel/vcl/System.h"

namespace Calpnl {

// The heading of the week column under the German or the English convention.
const char* WeekHeading(bool german);

// The month header: the month's full or abbreviated name in the locale (the process's, or the
// names given), a blank and the year.
std::string MonthHeaderText(vcl::TDateTime date, bool longName,
                            const vcl::TLocaleNames* names = nullptr);

}  // namespace Calpnl
