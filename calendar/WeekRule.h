// A week rule: weeks begin on a given weekday, and week 1 of a year is the first week that holds
// at least a given number of its days. ISO 8601 is Monday with 4 days, the panel's Sunday
// convention Sunday with 3, the United States Sunday with 1.
#pragma once

#include "calpanel/calendar/Convention.h"

namespace calendar {

struct TWeekRule {
  int FirstDay = 1;     // the weekday a week begins on: 1 = Sunday .. 7 = Saturday
  int MinimalDays = 3;  // days of the new year that week 1 holds at least: 1..7
  bool operator==(const TWeekRule&) const = default;
  constexpr bool Valid() const {
    return FirstDay >= 1 && FirstDay <= 7 && MinimalDays >= 1 && MinimalDays <= 7;
  }
};

// The rule of a convention: German weeks are those of ISO 8601; English weeks begin on Sunday
// and, like ISO's, hold their year's first Thursday in week 1.
constexpr TWeekRule RuleOf(TConvention convention) {
  return convention == TConvention::German ? TWeekRule{2, 4} : TWeekRule{1, 3};
}

}  // namespace calendar
