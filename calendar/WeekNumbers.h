// Week numbers: week 1 of a year is the week that holds its first Thursday; every date counts
// in the week that holds it, from week 1 of its own year, of the year before or of the next.
#pragma once

#include "calpanel/calendar/Convention.h"
#include "calpanel/vcl/DateRoutines.h"

namespace calendar {

// The first day of week 1 of the date's year. Raises EConvertError for a date outside the
// years 1..9999.
vcl::TDateTime JulDate1stWeek(vcl::TDateTime date, TConvention convention);

// The week number 1..53 of the date. Raises EConvertError for a date outside the years 1..9999.
int WeekNo(vcl::TDateTime date, TConvention convention);

}  // namespace calendar
