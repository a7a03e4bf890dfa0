// The date and text routines of the platform layer, checked against <chrono>.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <ostream>

#include "calpanel/vcl/System.h"
#include "tests/common/ChronoOracle.h"

namespace {

using namespace std::chrono;
using oracle::Epoch;
using vcl::TDateTime;
using vcl::Word;

// The defaulted == also supplies the != used in the loop over the range. The fields are int, wider
// than Word, so they print as plain numbers.
struct Ymd {
  int y, m, d;
  bool operator==(const Ymd&) const = default;
};

Ymd Decode(TDateTime value) {
  // Starts from 99, which is no valid month or day, so that an output DecodeDate fails to write
  // shows up instead of passing for the zeros of an undecodable value.
  Word y = 99, m = 99, d = 99;
  vcl::DecodeDate(value, y, m, d);
  return {y, m, d};
}

std::ostream& operator<<(std::ostream& os, const Ymd& v) {
  return os << v.y << '-' << v.m << '-' << v.d;
}

// Milliseconds since the start of the value's day, whichever side of day 0 it lies on.
long long TimeOfDayMs(TDateTime value) {
  // The remainder takes the sign of the value, hence the llabs. For -1.25 the value is -108000000
  // ms, the remainder -21600000, and the result 21600000, which is 06:00.
  return std::llabs(std::llround(value * 86400000.0) % 86400000);
}

TEST(Dates, EveryDayOfTheRangeAgreesWithChrono) {
  const sys_days first = oracle::FirstDay, last = oracle::LastDay;
  EXPECT_EQ((first - Epoch).count(), vcl::MinDateDay);
  EXPECT_EQ((last - Epoch).count(), vcl::MaxDateDay);
  int failures = 0;
  // Stops after ten failures, so that one systematic error does not print a message for millions
  // of days.
  for (sys_days day = first; day <= last && failures < 10; day += days{1}) {
    const year_month_day ymd{day};
    const Ymd expected{int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
    const auto serial = static_cast<TDateTime>((day - Epoch).count());
    // A time of day lies away from zero: 18:00 is +0.75 from day 0 on, -0.75 before it.
    const TDateTime evening = serial + (serial < 0 ? -0.75 : 0.75);
    const TDateTime encoded = vcl::EncodeDate(Word(expected.y), Word(expected.m), Word(expected.d));
    // c_encoding runs from 0 for Sunday to 6 for Saturday, while DayOfWeek runs from 1 to 7, so a
    // Saturday gives 6 + 1 = 7.
    const int dow = static_cast<int>(weekday{day}.c_encoding()) + 1;
    // One plain condition per day; messages are built only for a day that fails.
    if (encoded != serial || Decode(serial) != expected || Decode(evening) != expected ||
        vcl::DayOfWeek(serial) != dow || vcl::DayOfWeek(evening) != dow) {
      ++failures;
      ADD_FAILURE() << expected << ": encoded " << encoded << ", decoded " << Decode(serial)
                    << ", evening " << Decode(evening) << ", weekday " << vcl::DayOfWeek(serial);
    }
  }
}

TEST(Dates, FractionsAroundDayZeroAndTheRangeEnds) {
  struct Case {
    TDateTime value;
    Ymd date;
    // Given separately from the date because DateTimeDay keeps counting where DecodeDate yields
    // zeros, as at -693594.
    std::int64_t day;
  };
  // The whole part picks the day and the fraction's size is the time, so -1.999 is late on day -1,
  // not day -2. Times round to the millisecond first: 0.9999999999 is 0.00864 ms short of midnight
  // and becomes day 1. In the last two rows 9999 + 138 * 400 = 65199 fits a Word, but 139 cycles
  // give 65599, which does not.
  const Case cases[] = {
      {0.0, {1899, 12, 30}, 0},
      {0.5, {1899, 12, 30}, 0},
      {-0.25, {1899, 12, 30}, 0},  // 30 December 06:00, not the day before
      {-0.75, {1899, 12, 30}, 0},
      {-1.0, {1899, 12, 29}, -1},
      {-1.25, {1899, 12, 29}, -1},
      {-1.999, {1899, 12, 29}, -1},
      {-2.0, {1899, 12, 28}, -2},
      {1.0, {1899, 12, 31}, 1},
      {2.0, {1900, 1, 1}, 2},
      {0.9999999999, {1899, 12, 31}, 1},    // within half a millisecond of midnight
      {-0.9999999999, {1899, 12, 29}, -1},  // likewise, on the negative side
      {-693593.0, {1, 1, 1}, -693593},
      {-693593.5, {1, 1, 1}, -693593},
      {-693593.9999999999, {0, 0, 0}, -693594},  // rounds to the day before year 1
      {-693594.0, {0, 0, 0}, -693594},
      {-1e9, {0, 0, 0}, -1000000000},
      {2958465.0, {9999, 12, 31}, 2958465},
      {2958465.75, {9999, 12, 31}, 2958465},
      {2958466.0, {10000, 1, 1}, 2958466},
      // 138 cycles of 400 years after 31 December 9999; a year past 65535 fits no Word.
      {2958465.0 + 138 * 146097.0, {65199, 12, 31}, 2958465 + 138 * 146097},
      {2958465.0 + 139 * 146097.0, {0, 0, 0}, 2958465 + 139 * 146097},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "value " << c.value);
    EXPECT_EQ(Decode(c.value), c.date);
    EXPECT_EQ(vcl::DateTimeDay(c.value), c.day);
  }
  EXPECT_EQ(vcl::DayOfWeek(-0.75), 7);  // 30 December 1899 is a Saturday
  EXPECT_EQ(vcl::DayOfWeek(-1.25), 6);
  EXPECT_EQ(vcl::DayOfWeek(-693593.5), 2);  // 1 January 0001 is a Monday
}

TEST(Dates, ValuesWithoutADayDecodeToZeros) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  // 1.1e14 would fit a 64-bit integer as days, but not as milliseconds, which come to about
  // 9.5e21.
  for (const double value : {std::nan(""), inf, -inf, 1e300, -1e300, 1.1e14}) {
    SCOPED_TRACE(testing::Message() << "value " << value);
    // The extra parentheses are needed because the commas inside the braces would otherwise split
    // the macro's arguments.
    EXPECT_EQ(Decode(value), (Ymd{0, 0, 0}));
    const std::int64_t day = vcl::DateTimeDay(value);
    // Which day comes back is left open; it only has to lie outside the valid range, so that a
    // range check rejects it.
    EXPECT_TRUE(day < vcl::MinDateDay || day > vcl::MaxDateDay);
    const int weekday = vcl::DayOfWeek(value);
    // Even without a real day the result stays within 1 to 7.
    EXPECT_TRUE(weekday >= 1 && weekday <= 7);
  }
}

TEST(Dates, EncodeDateNamesTheInvalidDate) {
  struct Case {
    Word y, m, d;
    const char* text;
  };
  // Covers a day past the month's end, zero fields, month 13 and years outside 1 to 9999. 1900 is
  // no leap year, being divisible by 100 but not by 400, while 2000 is one and encodes below.
  const Case cases[] = {
      {2023, 2, 29, "2023-02-29"}, {2024, 2, 30, "2024-02-30"}, {1900, 2, 29, "1900-02-29"},
      {2024, 4, 31, "2024-04-31"}, {2024, 4, 0, "2024-04-00"},  {2024, 13, 1, "2024-13-01"},
      {2024, 0, 1, "2024-00-01"},  {0, 1, 1, "0000-01-01"},     {10000, 1, 1, "10000-01-01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      vcl::EncodeDate(c.y, c.m, c.d);
      ADD_FAILURE() << "no error";
    } catch (const vcl::EConvertError& e) {
      // Only the date has to appear, with the year padded to four digits and month and day to two;
      // the rest of the wording is free.
      EXPECT_NE(e.Message().find(c.text), std::string::npos) << e.Message();
    }
  }
  EXPECT_EQ(vcl::EncodeDate(2000, 2, 29), 36585.0);
  EXPECT_EQ(vcl::EncodeDate(1899, 12, 30), 0.0);
}

TEST(Dates, IncDayKeepsTheTimeOfDay) {
  // Plain addition would give -0.5, which is noon on 30 December again. Crossing day 0 has to turn
  // the sign of the fraction: likewise -2.25 plus 3 days is 1.25, not 0.75.
  EXPECT_EQ(vcl::IncDay(0.5, -1), -1.5);  // 30 December 1899 12:00 to 29 December 12:00
  EXPECT_EQ(vcl::IncDay(-1.5, -1), -2.5);
  EXPECT_EQ(vcl::IncDay(-2.25, 3), 1.25);
  EXPECT_EQ(vcl::IncDay(45366.75, -45367), -1.75);
  // Includes values near both range ends, where a step of 3 leaves the range, and two that round
  // to midnight of the neighbouring day.
  const TDateTime starts[] = {0.5,       -0.5,   -0.25,     -1.25,     1.75,          0.0,
                              45000.125, -2.875, -693592.5, 2958464.5, -0.9999999999, 0.9999999999};
  for (const TDateTime start : starts) {
    for (const std::int64_t days : {-3, -1, 0, 1, 3}) {
      SCOPED_TRACE(testing::Message() << start << " by " << days);
      const TDateTime moved = vcl::IncDay(start, days);
      EXPECT_EQ(vcl::DateTimeDay(moved), vcl::DateTimeDay(start) + days);
      // Compared in whole milliseconds, since moving a fraction to another day number can change
      // its last bits.
      EXPECT_EQ(TimeOfDayMs(moved), TimeOfDayMs(start));
    }
  }
}

TEST(Dates, TodayIsAWholeLocalDay) {
  const TDateTime today = vcl::Date();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Date() is read before and after the clock. If both agree, the time taken between them belongs
  // to the same day; otherwise the comparison would be meaningless.
  if (vcl::Date() != today) GTEST_SKIP() << "midnight passed during the test";
  const sys_days expected = year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday;
  EXPECT_EQ(today, static_cast<TDateTime>((expected - Epoch).count()));
}

TEST(Dates, TruncRoundsTowardZeroWithin32Bits) {
  // The limit applies after the fraction is dropped: -2147483648.9 still fits, while -2147483649.0
  // below must throw.
  const std::pair<double, int> fits[] = {
      {2.9, 2},
      {-2.9, -2},
      {-0.5, 0},
      {2147483647.9, 2147483647},
      {-2147483648.9, std::numeric_limits<int>::min()},
  };
  for (const auto& [value, expected] : fits) EXPECT_EQ(vcl::Trunc(value), expected) << value;
  for (const double value :
       {2147483648.0, -2147483649.0, 1e300, std::nan(""), std::numeric_limits<double>::infinity()})
    EXPECT_THROW(vcl::Trunc(value), vcl::EConvertError) << value;
}

TEST(Text, NumbersAndCharactersCounted) {
  EXPECT_EQ(vcl::IntToStr(0), "0");
  EXPECT_EQ(vcl::IntToStr(-42), "-42");
  EXPECT_EQ(vcl::IntToStr(std::numeric_limits<int>::min()), "-2147483648");

  // length and count are in characters, not bytes. A count past the end gives the whole text, and
  // zero or less gives an empty one.
  struct Case {
    const char* text;
    int length;
    int count;
    const char* left;
  };
  const Case cases[] = {
      {"", 0, 3, ""},
      {"Sunday", 6, 3, "Sun"},
      {"So", 2, 3, "So"},
      {"Sonntag", 7, 0, ""},
      {"Sonntag", 7, -1, ""},
      {"\xD0\x9F\xD0\xBD", 2, 1, "\xD0\x9F"},                                      // "Пн"
      {"\xE6\x9C\x88\xE6\x9B\x9C\xE6\x97\xA5", 3, 2, "\xE6\x9C\x88\xE6\x9B\x9C"},  // "月曜日"
      {"a\xF0\x9F\x98\x80z", 3, 2, "a\xF0\x9F\x98\x80"},  // a four-byte character
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(vcl::Utf8Length(c.text), c.length);
    EXPECT_EQ(vcl::Utf8Left(c.text, c.count), c.left);
    // The size is in bytes: two characters of the last text take 1 + 4 = 5, so a cut never falls
    // inside a character.
    EXPECT_EQ(vcl::Utf8LeftSize(c.text, c.count), std::string_view(c.left).size());
  }
}

}  // namespace
