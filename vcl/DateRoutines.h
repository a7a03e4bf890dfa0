// The date routines of System, all inline: the date model uses them without the platform
// library, and every module of a process shares one definition of each.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string>

#include "calpanel/vcl/CivilDate.h"

namespace vcl {

using Word = std::uint16_t;

// Days since 30 December 1899 (proleptic Gregorian). Before that day the whole part is
// taken toward zero and the fraction is a time of that same day: -1.25 is 29 December 1899, 06:00.
using TDateTime = double;

// Serial day numbers of the supported range, 1 January 0001 and 31 December 9999.
inline constexpr std::int64_t MinDateDay = -693593;
inline constexpr std::int64_t MaxDateDay = 2958465;
// Day 0 of the serial, 30 December 1899, counted from 1 January 1970.
inline constexpr std::int64_t SerialEpoch = -25569;

static_assert(DaysFromCivil(1899, 12, 30) == SerialEpoch);
static_assert(DaysFromCivil(1, 1, 1) - SerialEpoch == MinDateDay);
static_assert(DaysFromCivil(9999, 12, 31) - SerialEpoch == MaxDateDay);

class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  std::string Message() const { return what(); }
};

// A date or number that cannot be converted.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

namespace dates {

inline constexpr std::int64_t MsPerDay = 86400000;

[[noreturn]] inline void RaiseInvalidDate(unsigned year, unsigned month, unsigned day) {
  char text[40];
  std::snprintf(text, sizeof text, "Invalid date: %04u-%02u-%02u", year, month, day);
  throw EConvertError(text);
}

// The serial day of a value, false when it has none. Whole numbers of the usual size, which
// most values are, are their own day; others are rounded to whole milliseconds first.
inline bool SerialDay(TDateTime date, std::int64_t& day) {
  // (The conversion truncates toward zero, as std::trunc does, without a call into libm.)
  if (std::fabs(date) < 1e9 && static_cast<double>(static_cast<std::int64_t>(date)) == date) {
    day = static_cast<std::int64_t>(date);
    return true;
  }
  // 2^63 is exact as a double; every product below it converts to int64.
  constexpr double limit = 9223372036854775808.0;
  const double scaled = date * static_cast<double>(MsPerDay);
  if (!(std::fabs(scaled) < limit)) return false;
  day = std::llround(scaled) / MsPerDay;
  return true;
}

}  // namespace dates

// The serial of a valid date; raises EConvertError naming the date otherwise.
inline TDateTime EncodeDate(Word year, Word month, Word day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > MonthDays(year, month))
    dates::RaiseInvalidDate(year, month, day);
  return static_cast<TDateTime>(DaysFromCivil(year, month, day) - SerialEpoch);
}

// The serial day a value falls on (rounded to milliseconds, whole part toward zero).
// Values that are not finite or too large for whole milliseconds fall outside every date:
// the minimum for NaN and negative ones, the maximum for positive ones.
inline std::int64_t DateTimeDay(TDateTime date) {
  std::int64_t day = 0;
  if (dates::SerialDay(date, day)) return day;
  return date > 0 ? std::numeric_limits<std::int64_t>::max()
                  : std::numeric_limits<std::int64_t>::min();
}

// The date the value falls on, after rounding to whole milliseconds. Days before
// 1 January 0001, and values that are not finite, give 0, 0, 0.
inline void DecodeDate(TDateTime date, Word& year, Word& month, Word& day) {
  year = month = day = 0;
  std::int64_t serial = 0;
  if (!dates::SerialDay(date, serial) || serial < MinDateDay) return;
  const TCivil civil = CivilFromDays(serial + SerialEpoch);
  if (civil.Year > std::numeric_limits<Word>::max()) return;  // A year that no Word holds.
  year = static_cast<Word>(civil.Year);
  month = static_cast<Word>(civil.Month);
  day = static_cast<Word>(civil.Day);
}

// 1 = Sunday .. 7 = Saturday.
inline int DayOfWeek(TDateTime date) {
  // Day 0 is a Saturday; the remainder is taken non-negative.
  const std::int64_t r = DateTimeDay(date) % 7;
  return static_cast<int>((r + 13) % 7) + 1;
}

// Rounds toward zero; raises EConvertError when the value does not fit 32 bits.
inline int Trunc(double value) {
  // Exactly the values whose whole part lies in -2^31 .. 2^31 - 1; NaN fails both tests.
  if (!(value > -2147483649.0 && value < 2147483648.0))
    throw EConvertError("Invalid value for Trunc: " + std::to_string(value));
  return static_cast<int>(value);  // toward zero
}

// The value moved by whole days with its time of day kept.
inline TDateTime IncDay(TDateTime date, std::int64_t days) {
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
