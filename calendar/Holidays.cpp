// Holiday and marked-day keys.
#include "calpanel/calendar/Holidays.h"

namespace calendar {

std::optional<std::string> HolidayKey(std::string_view dayText, int month, TConvention convention) {
  if (!dayText.empty() && dayText.find_first_not_of(' ') == std::string_view::npos)
    return std::nullopt;
  if (month <= 0) return std::nullopt;
  const std::string monthText = std::to_string(month);
  std::string key;
  // The day text goes in exactly as the grid shows it, neither trimmed nor padded.
  if (convention == TConvention::German)
    key.append(dayText).append(".").append(monthText).append(".");
  else
    key.append(monthText).append("/").append(dayText).append("/");
  return key;
}

}  // namespace calendar
