// The fast week numbers against the reference algorithm: every day of 0001..9999 under both
// conventions, times of day around every turn of the year, and values without a valid day.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "WeekNoReference.h"
#include "calpanel/calendar/WeekNumbers.h"
#include "tests/common/ChronoOracle.h"

namespace {

using calendar::TConvention;
using vcl::TDateTime;

std::string Text(int value) {
  return std::to_string(value);
}

// Every bit of a double, the sign of zero included.
std::string Text(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%a", value);
  return text;
}

// What a call gives: its result, or the message of the error it raises.
template <typename F>
std::string Outcome(F call) {
  try {
    return Text(call());
  } catch (const vcl::EConvertError& e) {
    return std::string("error: ") + e.what();
  }
}

// The fast functions agree with the reference on the value, under both conventions; at most
// ten disagreements are reported.
class Agreement {
 public:
  void Check(TDateTime date) {
    for (const TConvention c : {TConvention::German, TConvention::English}) {
      const std::string fast = Outcome([&] { return calendar::WeekNo(date, c); });
      const std::string slow = Outcome([&] { return reference::WeekNo(date, c); });
      const std::string fastStart = Outcome([&] { return calendar::JulDate1stWeek(date, c); });
      const std::string slowStart = Outcome([&] { return reference::JulDate1stWeek(date, c); });
      if ((fast != slow || fastStart != slowStart) && ++failures <= 10)
        ADD_FAILURE() << "value " << date << (c == TConvention::German ? " German: " : " English: ")
                      << fast << " against " << slow << ", start " << fastStart << " against "
                      << slowStart;
    }
  }
  int failures = 0;
};

TEST(FastWeekNumbers, EveryDayOfTheRangeAsTheReference) {
  Agreement agreement;
  for (auto day = oracle::FirstDay; day <= oracle::LastDay; day += oracle::days{1})
    agreement.Check(oracle::Serial(day));
  EXPECT_EQ(agreement.failures, 0);
}

// Times of day on both sides of day 0, and fractions that round to the next day, on the days
// where the week counting changes: the turn of every year.
TEST(FastWeekNumbers, TimesOfDayAroundEveryTurnOfTheYear) {
  Agreement agreement;
  const double fractions[] = {0.25, 0.5, 0.75, 0.9999999999, 0.99999999};
  for (int y = 1; y <= 9999; ++y) {
    const TDateTime jan1 = vcl::EncodeDate(static_cast<vcl::Word>(y), 1, 1);
    for (int offset = -7; offset <= 7; ++offset)
      for (const double f : fractions) {
        const TDateTime day = jan1 + offset;
        agreement.Check(day < 0 ? day - f : day + f);
        agreement.Check(day < 0 ? day + f : day - f);  // the other side: the day before
      }
  }
  EXPECT_EQ(agreement.failures, 0);
}

TEST(FastWeekNumbers, ValuesAtTheEdgesAndWithoutADay) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  const double min = vcl::MinDateDay, max = vcl::MaxDateDay;
  const TDateTime values[] = {
      0.0,
      -0.0,
      -0.25,
      -0.75,
      -1.0,
      -1.5,
      0.9999999999,
      -0.9999999999,
      min,
      min - 0.5,
      min - 0.9999999999,
      min - 1.0,
      min - 1.5,
      -1e9,
      max,
      max + 0.5,
      max + 0.9999999999,
      max + 1.0,
      max + 400.0,
      max + 138 * 146097.0,  // 31 December 65199: a year that a Word holds
      max + 139 * 146097.0,
      1e15,
      -1e15,
      1e300,
      -1e300,
      inf,
      -inf,
      std::nan(""),
  };
  Agreement agreement;
  for (const TDateTime value : values) agreement.Check(value);
  EXPECT_EQ(agreement.failures, 0);
  // The two errors the reference raises, named.
  EXPECT_EQ(Outcome([&] { return calendar::WeekNo(min - 1.0, TConvention::German); }),
            "error: Invalid date: 0000-01-01");
  EXPECT_EQ(Outcome([&] { return calendar::WeekNo(max + 1.0, TConvention::English); }),
            "error: Invalid date: 10000-01-01");
}

}  // namespace
