// The two conventions of the calendar. English: weeks run Sunday to Saturday and holiday keys
// are written month first ("12/24/"). German: weeks run Monday to Sunday, their numbers are
// those of ISO 8601, and keys are written day first ("24.12."). In both, week 1 of a year is
// the week that holds its first Thursday.
#pragma once

#include <cstdint>

namespace calendar {

enum class TConvention : std::uint8_t { English, German };

}  // namespace calendar
