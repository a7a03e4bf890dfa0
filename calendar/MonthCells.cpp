// The month grid's cells: labels and facts from one pass over the 42 cells.
#include "calendar/Arithmetic.h"
#include "calendar/MonthGrid.h"

namespace calendar {

namespace {

// A cell label: the marker, then the day number (appended: GCC 12 at -O3 reports a false
// -Wrestrict for operator+ on a one-character literal).
std::string Label(char marker, int day) {
  std::string label(1, marker);
  label += std::to_string(day);
  return label;
}

}  // namespace

TMonthGrid MakeMonthGrid(int year, int month, TConvention convention, bool showWeeks) {
  TMonthGrid grid;
  grid.First = MonthBegin(year, month, convention);
  grid.Last = grid.First + DaysInMonth(month, year) - 1;
  const int prevDays = month == 1 ? 31 : DaysInMonth(month - 1, year);
  const int after = 6 - (grid.Last - 1) % 7;  // cells of the last day's row after it
  for (int i = 1; i <= 42; ++i) {
    TGridCell& cell = grid.Cells[i];
    if (i >= grid.First && i <= grid.Last)
      cell = {TCellKind::ShownMonth, i - grid.First + 1};
    else if (showWeeks && i < grid.First)
      cell = {TCellKind::OtherMonth, prevDays - grid.First + 1 + i};
    else if (showWeeks && i > grid.Last && i - grid.Last <= after)
      cell = {TCellKind::OtherMonth, i - grid.Last};
    switch (cell.Kind) {
      case TCellKind::ShownMonth:
        grid.Labels[i] = Label('+', cell.Day);
        break;
      case TCellKind::OtherMonth:
        grid.Labels[i] = Label('-', cell.Day);
        break;
      case TCellKind::Empty:
        grid.Labels[i] = "   ";
        break;
    }
  }
  return grid;
}

}  // namespace calendar
