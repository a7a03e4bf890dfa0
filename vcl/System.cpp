// Today's date and the range check.
#include "calpanel/vcl/System.h"

#include <ctime>

namespace vcl {

TDateTime Date() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 5 become June 2024. The time of day is
  // not passed on.
  return EncodeDate(static_cast<Word>(local.tm_year + 1900), static_cast<Word>(local.tm_mon + 1),
                    static_cast<Word>(local.tm_mday));
}

std::string IntToStr(int value) {
  return std::to_string(value);
}

void CheckRange(const char* what, std::int64_t value, std::int64_t low, std::int64_t high) {
  // Both bounds belong to the range: for 1..12, 12 passes and 13 throws.
  if (value < low || value > high)
    throw ERangeError(std::string(what) + " " + std::to_string(value) + " is out of range " +
                      std::to_string(low) + ".." + std::to_string(high));
}

}  // namespace vcl
