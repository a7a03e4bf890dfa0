// The month grid: one month as 42 cells of six weeks by seven days, numbered 1..42 row by row
// from the top left, each with its label and the facts that the label shows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calpanel/calendar/WeekRule.h"
#include "calpanel/vcl/Indexed.h"

namespace calendar {

enum class TCellKind : std::uint8_t {
  Empty,       // no day
  OtherMonth,  // a day of the month before or after, shown only with the week column
  ShownMonth,  // a day of the month shown
};

struct TGridCell {
  TCellKind Kind = TCellKind::Empty;
  int Day = 0;  // the day number shown; 0 in an empty cell
  bool operator==(const TGridCell&) const = default;
};

struct TMonthGrid {
  // Each label is a marker ("+" a day of the month shown, "-" a neighbouring month's day, " "
  // empty) and the day number in decimal; an empty cell is three blanks.
  vcl::TIndexed<std::string, 1, 42> Labels;
  vcl::TIndexed<TGridCell, 1, 42> Cells;
  int First = 0;  // the cell of day 1, 1..7
  int Last = 0;   // the cell of the month's last day
  // The text a cell shows: its label without the marker (one or two digits, or two blanks).
  std::string_view DayText(int index) const { return std::string_view(Labels[index]).substr(1); }
  bool operator==(const TMonthGrid&) const = default;
};

// The grid of a month of the years 1..9999. The days of the neighbouring months fill the first
// row before day 1 and the row of the last day after it, and only while the week column is
// shown; rows below the last day's row stay empty. Its columns begin on the rule's first day.
TMonthGrid MakeMonthGrid(int year, int month, TWeekRule rule, bool showWeeks);
inline TMonthGrid MakeMonthGrid(int year, int month, TConvention convention, bool showWeeks) {
  return MakeMonthGrid(year, month, RuleOf(convention), showWeeks);
}

}  // namespace calendar
