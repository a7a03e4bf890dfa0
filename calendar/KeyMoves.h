// The moves of the navigation keys as values: the date a key leads to from a date, the same
// under every week rule, refused where it would leave 1 January 0001 .. 31 December 9999 or a
// narrower range of dates.
#pragma once

#include <cstdint>
#include <optional>

namespace calendar {

enum class TKeyMove : std::uint8_t {
  DayBack,       // Left arrow
  WeekBack,      // Up arrow
  DayForward,    // Right arrow
  WeekForward,   // Down arrow
  MonthBack,     // Page Up
  MonthForward,  // Page Down
  YearBack,      // End
  YearForward,   // Home
};

struct TYmd {
  int Year, Month, Day;
  // Member by member: the order of the dates.
  auto operator<=>(const TYmd&) const = default;
};

// The dates a move may reach, both ends included.
struct TDateRange {
  TYmd Min{1, 1, 1}, Max{9999, 12, 31};
  bool Holds(TYmd date) const { return Min <= date && date <= Max; }
};

struct TKeyTarget {
  TYmd To;   // the date the key leads to
  int Days;  // the move there, in whole days
  // Where the move's last step begins. A year move is 365 days with a one-day correction before
  // or after them for a leap day passed over; when the correction comes last, it begins on the
  // day the 365 days reach, otherwise on the date the key started from.
  TYmd LastStepFrom;
};

// Where the key leads from a valid date of the range; none when the move is refused.
// A month move lands on the same day of the other month, or, where that month is too short, as
// far before its end as the date lies before the end of its own month. A year move lands on the
// same day of the other year, 29 February on 1 March. A move whose target lies outside the
// range is refused, whole: it is never cut short at the range's end.
std::optional<TKeyTarget> KeyTarget(TYmd from, TKeyMove move, const TDateRange& range = {});

}  // namespace calendar
