// Week numbers under a week rule: week 1 of a year is the first week that holds at least the
// rule's minimal days of it (under both conventions, the week of its first Thursday); every
// date counts in the week that holds it, from week 1 of its own year, of the year before or of
// the next. Under a rule whose week 1 may begin in December, the last days of 9999 may count in
// week 1 of the year after it.
#pragma once

#include "calpanel/calendar/WeekRule.h"
#include "calpanel/vcl/DateRoutines.h"

namespace calendar {

// The first day of week 1 of the date's year. Raises EConvertError for a date outside the
// years 1..9999.
vcl::TDateTime JulDate1stWeek(vcl::TDateTime date, TWeekRule rule);

// The week number 1..53 of the date. Raises EConvertError for a date outside the years 1..9999.
int WeekNo(vcl::TDateTime date, TWeekRule rule);

inline vcl::TDateTime JulDate1stWeek(vcl::TDateTime date, TConvention convention) {
  return JulDate1stWeek(date, RuleOf(convention));
}
inline int WeekNo(vcl::TDateTime date, TConvention convention) {
  return WeekNo(date, RuleOf(convention));
}

}  // namespace calendar
