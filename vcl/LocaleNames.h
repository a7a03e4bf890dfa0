// The day and month names of the process locale, as the window system's backend reads them.
#pragma once

#include <string>

#include "calpanel/vcl/System.h"

namespace vcl {

struct TLocaleNames {
  TIndexed<std::string, 1, 7> ShortDays, LongDays;
  TIndexed<std::string, 1, 12> ShortMonths, LongMonths;
};

// Replaces the names the locale gives; the others stay as they are.
void ReadLocaleNames(TLocaleNames& names);

}  // namespace vcl
