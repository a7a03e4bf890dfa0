#include "calpanel/panel/CalendarTexts.h"

#include "calpanel/vcl/System.h"

namespace Calpnl {

const char* WeekHeading(bool german) {
  return german ? "KW" : "CW";
}

std::string MonthHeaderText(vcl::TDateTime date, bool longName) {
  return vcl::FormatDateTime(longName ? "mmmm yyyy" : "mmm yyyy", date);
}

}  // namespace Calpnl
