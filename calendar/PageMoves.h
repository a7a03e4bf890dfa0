// The day a calendar shows when another month comes on screen: the same day, or, where that
// month is too short, the day as far before its end as the day lay before the end of its own
// month. For a step of one month this is where Page Up and Page Down lead.
#pragma once

#include "calpanel/calendar/KeyMoves.h"

namespace calendar {

// A month of 0001..9999.
struct TPage {
  int Year, Month;
  auto operator<=>(const TPage&) const = default;
};

// The page months after (before, when negative) the page; none beyond 0001..9999.
std::optional<TPage> PageAfter(TPage page, int months);

// The day of the other month that a valid date leads to.
TYmd PageDay(TYmd from, TPage to);

}  // namespace calendar
