/*
 * Supplies the week column's heading and the month header; with English names March 2024 reads
 * "March 2024" or "Mar 2024".
 */
#include "calpanel/panel/CalendarTexts.h"

#include "calpanel/vcl/System.h"

namespace Calpnl {

const char* WeekHeading(bool german) {
  return german ? "KW" : "CW";
}

std::string MonthHeaderText(vcl::TDateTime date, bool longName, const vcl::TLocaleNames* names) {
  const char* format = longName ? "mmmm yyyy" : "mmm yyyy";
  return names ? vcl::FormatDateTime(format, date, *names) : vcl::FormatDateTime(format, date);
}

}  // namespace Calpnl
