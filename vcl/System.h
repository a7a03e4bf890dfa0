// Basic types, the date routines (vcl/DateRoutines.h) and the text helpers of the platform layer.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "calpanel/vcl/DateRoutines.h"
#include "calpanel/vcl/Indexed.h"
#include "calpanel/vcl/Text.h"

namespace vcl {

using Byte = std::uint8_t;

// A value outside the range a property or an argument allows: a programming error.
class ERangeError : public Exception {
 public:
  using Exception::Exception;
};

// Raises ERangeError naming what and its range when value lies outside low..high.
void CheckRange(const char* what, std::int64_t value, std::int64_t low, std::int64_t high);

// A set of enumeration values, as the class library's set types are (at most 32 members).
template <typename E>
class TSet {
 public:
  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<E> items) {
    for (E e : items) Include(e);
  }
  constexpr bool Contains(E e) const { return (bits_ & Bit(e)) != 0; }
  constexpr TSet& Include(E e) {
    bits_ |= Bit(e);
    return *this;
  }
  constexpr TSet& Exclude(E e) {
    bits_ &= ~Bit(e);
    return *this;
  }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr std::uint32_t Bits() const { return bits_; }
  constexpr bool operator==(const TSet&) const = default;

 private:
  static constexpr std::uint32_t Bit(E e) { return std::uint32_t{1} << static_cast<unsigned>(e); }
  std::uint32_t bits_ = 0;
};

// The day and month names of a locale, days from Sunday (1), months from January (1).
// The narrow day names (one letter or sign in most locales) are empty where none were asked.
struct TLocaleNames {
  TIndexed<std::string, 1, 7> ShortDays, LongDays;
  TIndexed<std::string, 1, 12> ShortMonths, LongMonths;
  TIndexed<std::string, 1, 7> NarrowDays;
};

// Today in local time, a whole number.
TDateTime Date();
std::string IntToStr(int value);
// The date in the format: d, dd, ddd, dddd (day, two digits, short and long day name); m, mm,
// mmm, mmmm (month likewise); yy, yyyy (year in two or four digits); text in quotes as it
// stands; any other character copied. Letters are case-insensitive.
std::string FormatDateTime(const std::string& format, TDateTime date);
// The same with the names of a locale other than the process's.
std::string FormatDateTime(const std::string& format, TDateTime date, const TLocaleNames& names);
// The locale's format of a full date, such as "dddd, d mmmm yyyy", as it stands when asked.
std::string LongDateFormat();

// A locale table, filled from the process locale on first use, so code that runs during any
// file's static start-up finds it filled. Programs and tests may replace entries or the whole
// table; copy it into its TIndexed to keep what it holds.
template <int N>
class TLocaleTable {
 public:
  using TTable = TIndexed<std::string, 1, N>;
  static constexpr int Low = 1;
  static constexpr int High = N;
  constexpr explicit TLocaleTable(TTable& (*table)()) : FTable(table) {}
  TLocaleTable(const TLocaleTable&) = delete;
  TLocaleTable& operator=(const TLocaleTable&) = delete;
  TLocaleTable& operator=(const TTable& value) {
    FTable() = value;
    return *this;
  }
  std::string& operator[](int i) { return FTable()[i]; }
  const std::string& operator[](int i) const { return FTable()[i]; }
  operator const TTable&() const { return FTable(); }

 private:
  TTable& (*FTable)();
};

// Day names run Sunday (1) to Saturday (7), month names January (1) to December (12).
extern TLocaleTable<7> ShortDayNames;
extern TLocaleTable<7> LongDayNames;
extern TLocaleTable<12> ShortMonthNames;
extern TLocaleTable<12> LongMonthNames;

}  // namespace vcl
