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

// The key of a day of a month, its number written as the grid writes it.
std::string DayKey(int month, int day, TConvention convention);

// For an entry that no day of any year matches (29 February matches), what to write instead:
// the key it most likely means, read by its separators ("25.12." day first, "12/25" month
// first, "2026-12-25" year, month, day), else the form entries take. None for an entry that
// matches a day.
std::optional<std::string> UnmatchedEntryAdvice(std::string_view entry, TConvention convention);

}  // namespace calendar
