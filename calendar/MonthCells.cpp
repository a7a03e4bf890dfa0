// The month grid's cells: labels and facts from one pass over the 42 cells.
#include "calpanel/calendar/Arithmetic.h"
#include "calpanel/calendar/MonthGrid.h"

namespace calendar {

namespace {

// A cell label: the marker, then the day number 1..31.
std::string Label(char marker, int day) {
  if (day < 10) return {marker, static_cast<char>('0' + day)};
  return {marker, static_cast<char>('0' + day / 10), static_cast<char>('0' + day % 10)};
}

}  // namespace

TMonthGrid MakeMonthGrid(int year, int month, TWeekRule rule, bool showWeeks) {
  TMonthGrid grid;
  grid.First = MonthBegin(year, month, rule);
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
