// Holiday and marked-day keys: a recurring day written "24.12." (German) or "12/24/" (English).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calpanel/calendar/Convention.h"

namespace calendar {

// The key that a list entry must equal, character for character, for a day text exactly as
// the grid shows it (one or two digits, or blanks) in a month. None for a day text of blanks
// only or a month of 0 or less: those days never match.
std::optional<std::string> HolidayKey(std::string_view dayText, int month, TConvention convention);

}  // namespace calendar
