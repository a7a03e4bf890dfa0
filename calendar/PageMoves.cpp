/*
 * Steps between months by a running month count, and fits a day into the month reached.
 */
#include "calpanel/calendar/PageMoves.h"

#include <algorithm>

#include "calpanel/calendar/Arithmetic.h"

namespace calendar {

std::optional<TPage> PageAfter(TPage page, int months) {
  const long index = page.Year * 12L + (page.Month - 1) + months;  // months since year 0
  if (index < 12L || index > 9999L * 12 + 11) return std::nullopt;
  return TPage{static_cast<int>(index / 12), static_cast<int>(index % 12) + 1};
}

TYmd PageDay(TYmd from, TPage to) {
  const int length = DaysInMonth(to.Month, to.Year);
  if (from.Day <= length) return {to.Year, to.Month, from.Day};
  // From 30 January, 1 day before the end, to a February of 28 days: 28 - 1 gives day 27.
  const int beforeEnd = DaysInMonth(from.Month, from.Year) - from.Day;  // [0, 30]
  return {to.Year, to.Month, std::max(1, length - beforeEnd)};
}

}  // namespace calendar
