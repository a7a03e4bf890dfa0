// Basic types, the date routines and the text helpers of the platform layer.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "vcl/Text.h"

namespace vcl {

using Word = std::uint16_t;
using Byte = std::uint8_t;

// Days since 30 December 1899 (proleptic Gregorian). Before that day the whole part is
// taken toward zero and the fraction is a time of that same day: -1.25 is 29 December 1899, 06:00.
using TDateTime = double;

// Serial day numbers of the supported range, 1 January 0001 and 31 December 9999.
inline constexpr std::int64_t MinDateDay = -693593;
inline constexpr std::int64_t MaxDateDay = 2958465;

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

// A value outside the range a property or an argument allows: a programming error.
class ERangeError : public Exception {
 public:
  using Exception::Exception;
};

// Raises ERangeError naming what and its range when value lies outside low..high.
void CheckRange(const char* what, std::int64_t value, std::int64_t low, std::int64_t high);

// A fixed array indexed Lo..Hi, as the class library's arrays are.
template <typename T, int Lo, int Hi>
class TIndexed {
 public:
  static constexpr int Low = Lo;
  static constexpr int High = Hi;
  T& operator[](int i) { return items_.at(static_cast<std::size_t>(i - Lo)); }
  const T& operator[](int i) const { return items_.at(static_cast<std::size_t>(i - Lo)); }
  bool operator==(const TIndexed&) const = default;

 private:
  std::array<T, static_cast<std::size_t>(Hi - Lo + 1)> items_{};
};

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

// The serial of a valid date; raises EConvertError naming the date otherwise.
TDateTime EncodeDate(Word year, Word month, Word day);
// The date the value falls on, after rounding to whole milliseconds. Days before
// 1 January 0001, and values that are not finite, give 0, 0, 0.
void DecodeDate(TDateTime date, Word& year, Word& month, Word& day);
// 1 = Sunday .. 7 = Saturday.
int DayOfWeek(TDateTime date);
// Today in local time, a whole number.
TDateTime Date();
// Rounds toward zero; raises EConvertError when the value does not fit 32 bits.
int Trunc(double value);
std::string IntToStr(int value);
// The date in the format: d, dd, ddd, dddd (day, two digits, short and long day name); m, mm,
// mmm, mmmm (month likewise); yy, yyyy (year in two or four digits); text in quotes as it
// stands; any other character copied. Letters are case-insensitive.
std::string FormatDateTime(const std::string& format, TDateTime date);

// The serial day a value falls on (rounded to milliseconds, whole part toward zero),
// and the value moved by whole days with its time of day kept.
std::int64_t DateTimeDay(TDateTime date);
TDateTime IncDay(TDateTime date, std::int64_t days);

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
