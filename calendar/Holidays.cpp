// Holiday and marked-day keys.
#include "calpanel/calendar/Holidays.h"

#include <algorithm>
#include <vector>

#include "calpanel/calendar/Arithmetic.h"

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

std::string DayKey(int month, int day, TConvention convention) {
  return *HolidayKey(std::to_string(day), month, convention);
}

namespace {

// The runs of ASCII digits in an entry, each as a number; a long run counts as one too large
// for any day, month or year.
std::vector<int> Numbers(std::string_view entry) {
  std::vector<int> numbers;
  for (std::size_t i = 0; i < entry.size();) {
    if (entry[i] < '0' || entry[i] > '9') {
      ++i;
      continue;
    }
    int number = 0;
    for (; i < entry.size() && entry[i] >= '0' && entry[i] <= '9'; ++i)
      number = std::min(number * 10 + (entry[i] - '0'), 100000);  // [0, 100000]
    numbers.push_back(number);
  }
  return numbers;
}

// The key an entry most likely means; none when its numbers name no day.
std::optional<std::string> Meant(std::string_view entry, TConvention convention) {
  const std::vector<int> n = Numbers(entry);
  int month = 0, day = 0;
  if (n.size() == 3 && entry.find('-') != std::string_view::npos) {
    month = n[1], day = n[2];
  } else if (n.size() == 2) {
    const bool dayFirst = entry.find('.') != std::string_view::npos;
    month = dayFirst ? n[1] : n[0];
    day = dayFirst ? n[0] : n[1];
  }
  if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(month, 2000)) return std::nullopt;
  return DayKey(month, day, convention);
}

}  // namespace

std::optional<std::string> UnmatchedEntryAdvice(std::string_view entry, TConvention convention) {
  const std::optional<std::string> meant = Meant(entry, convention);
  if (meant == entry) return std::nullopt;  // the key of the day it names
  if (meant) return "write it \"" + *meant + "\"";
  return convention == TConvention::German ? "entries read D.M., such as \"24.12.\""
                                           : "entries read M/D/, such as \"12/24/\"";
}

}  // namespace calendar
