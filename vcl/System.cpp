// The date routines, the locale tables' defaults and the text helpers.
#include "vcl/System.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

namespace vcl {

namespace {

constexpr std::int64_t MsPerDay = 86400000;
// Day 0 of the serial, 30 December 1899, counted from 1 January 1970.
constexpr std::int64_t SerialEpoch = -25569;

// Days from 1 January 1970 to the given proleptic Gregorian date (years as 400-year eras).
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
  std::int64_t year;
  unsigned month, day;
};

// The inverse of DaysFromCivil.
constexpr Civil CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {era * 400 + yoe + (m <= 2 ? 1 : 0), m, d};
}

static_assert(DaysFromCivil(1899, 12, 30) == SerialEpoch);
static_assert(DaysFromCivil(1, 1, 1) - SerialEpoch == MinDateDay);
static_assert(DaysFromCivil(9999, 12, 31) - SerialEpoch == MaxDateDay);

constexpr bool IsLeap(unsigned y) {
  return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
}

constexpr unsigned MonthLength(unsigned y, unsigned m) {
  constexpr unsigned lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return lengths[m - 1] + (m == 2 && IsLeap(y) ? 1 : 0);
}

// The value in whole milliseconds, rounded; false when it is not finite or does not fit.
bool RoundedMs(TDateTime value, std::int64_t& ms) {
  // 2^63 is exact as a double; every product below it converts to int64.
  constexpr double limit = 9223372036854775808.0;
  const double scaled = value * static_cast<double>(MsPerDay);
  if (!(std::fabs(scaled) < limit)) return false;
  ms = std::llround(scaled);
  return true;
}

}  // namespace

TDateTime EncodeDate(Word year, Word month, Word day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > MonthLength(year, month)) {
    char text[40];
    std::snprintf(text, sizeof text, "Invalid date: %04u-%02u-%02u", unsigned{year},
                  unsigned{month}, unsigned{day});
    throw EConvertError(text);
  }
  return static_cast<TDateTime>(DaysFromCivil(year, month, day) - SerialEpoch);
}

namespace {

// The serial day of a value, false when it has none. Whole numbers of the usual size, which
// most values are, need no rounding to milliseconds: they are their own day.
bool SerialDay(TDateTime date, std::int64_t& day) {
  if (std::fabs(date) < 1e9 && date == std::trunc(date)) {
    day = static_cast<std::int64_t>(date);
    return true;
  }
  std::int64_t ms = 0;
  if (!RoundedMs(date, ms)) return false;
  day = ms / MsPerDay;
  return true;
}

}  // namespace

// Values that are not finite or too large for whole milliseconds fall outside every date:
// the minimum for NaN and negative ones, the maximum for positive ones.
std::int64_t DateTimeDay(TDateTime date) {
  std::int64_t day = 0;
  if (SerialDay(date, day)) return day;
  return date > 0 ? std::numeric_limits<std::int64_t>::max()
                  : std::numeric_limits<std::int64_t>::min();
}

void DecodeDate(TDateTime date, Word& year, Word& month, Word& day) {
  year = month = day = 0;
  std::int64_t serial = 0;
  if (!SerialDay(date, serial) || serial < MinDateDay) return;
  const Civil civil = CivilFromDays(serial + SerialEpoch);
  if (civil.year > std::numeric_limits<Word>::max()) return;  // A year that no Word holds.
  year = static_cast<Word>(civil.year);
  month = static_cast<Word>(civil.month);
  day = static_cast<Word>(civil.day);
}

int DayOfWeek(TDateTime date) {
  // Day 0 is a Saturday; the remainder is taken non-negative.
  const std::int64_t r = DateTimeDay(date) % 7;
  return static_cast<int>((r + 13) % 7) + 1;
}

TDateTime Date() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return EncodeDate(static_cast<Word>(local.tm_year + 1900), static_cast<Word>(local.tm_mon + 1),
                    static_cast<Word>(local.tm_mday));
}

int Trunc(double value) {
  const double whole = std::trunc(value);
  if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max()))
    throw EConvertError("Invalid value for Trunc: " + std::to_string(value));
  return static_cast<int>(whole);
}

std::string IntToStr(int value) {
  return std::to_string(value);
}

void CheckRange(const char* what, std::int64_t value, std::int64_t low, std::int64_t high) {
  if (value < low || value > high)
    throw ERangeError(std::string(what) + " " + std::to_string(value) + " is out of range " +
                      std::to_string(low) + ".." + std::to_string(high));
}

TDateTime IncDay(TDateTime date, std::int64_t days) {
  const std::int64_t day = DateTimeDay(date);
  if (day == std::numeric_limits<std::int64_t>::min() ||
      day == std::numeric_limits<std::int64_t>::max())
    return date + static_cast<double>(days);  // No day to keep a time of.
  // The time of day as the distance from the day's serial away from zero; a day before
  // 30 December 1899 (and day 0 written as a negative value) holds it on the negative side.
  const bool negative = day < 0 || (day == 0 && date < 0);
  const double time = negative ? static_cast<double>(day) - date : date - static_cast<double>(day);
  const double target = static_cast<double>(day) + static_cast<double>(days);
  return target < 0 ? target - time : target + time;
}

}  // namespace vcl
