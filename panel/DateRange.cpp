// The week rule, the weekend, the range of dates that can be selected, and today.
#include <cmath>

#include "calpanel/calendar/WeekRule.h"
#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/Windows.h"

namespace Calpnl {

namespace {

void WarningBeep() {
  vcl::MessageBeep(vcl::MB_ICONWARNING);
}

// The whole day of a value of 0001..9999; none for any other value.
std::optional<TDateTime> WholeDay(TDateTime value) {
  if (!std::isfinite(value)) return std::nullopt;
  const std::int64_t day = vcl::DateTimeDay(value);
  if (day < vcl::MinDateDay || day > vcl::MaxDateDay) return std::nullopt;
  return static_cast<TDateTime>(day);
}

calendar::TYmd YmdOf(TDateTime day) {
  Word y = 0, m = 0, d = 0;
  vcl::DecodeDate(day, y, m, d);
  return {y, m, d};
}

}  // namespace

void TCalenPnl::SetFirstDayOfWeek(TCalDayOfWeek value) {
  vcl::CheckRange("FirstDayOfWeek", value, dowSunday, dowSaturday);
  if (FFirstDayOfWeek == value) return;
  FFirstDayOfWeek = value;
  LoadDateArray();
  Refresh();
}

void TCalenPnl::SetMinimalDaysInFirstWeek(int value) {
  vcl::CheckRange("MinimalDaysInFirstWeek", value, 1, 7);
  if (FMinimalDaysInFirstWeek == value) return;
  FMinimalDaysInFirstWeek = value;
  Refresh();
}

void TCalenPnl::SetWeekendDays(TCalDayOfWeeks value) {
  vcl::CheckRange("WeekendDays", value.Bits(), 0, 0x7F);
  if (FWeekendDays == value) return;
  FWeekendDays = value;
  Refresh();
}

void TCalenPnl::SetMinDate(TDateTime value) {
  const std::optional<TDateTime> day = WholeDay(value);
  if (!day) return WarningBeep();
  SetDateRange(*day, std::max(*day, FMaxDate));
}

void TCalenPnl::SetMaxDate(TDateTime value) {
  const std::optional<TDateTime> day = WholeDay(value);
  if (!day) return WarningBeep();
  SetDateRange(std::min(*day, FMinDate), *day);
}

void TCalenPnl::SetDateRange(TDateTime min, TDateTime max) {
  const std::optional<TDateTime> low = WholeDay(min), high = WholeDay(max);
  if (!low || !high || *low > *high) return WarningBeep();
  if (*low == FMinDate && *high == FMaxDate) return;
  FMinDate = *low;
  FMaxDate = *high;
  if (KeepDateInRange()) Refresh();
}

bool TCalenPnl::InDateRange(TDateTime date) const {
  if (!std::isfinite(date)) return false;
  const auto day = static_cast<TDateTime>(vcl::DateTimeDay(date));
  return day >= FMinDate && day <= FMaxDate;
}

calendar::TDateRange TCalenPnl::DateRange() const {
  return {YmdOf(FMinDate), YmdOf(FMaxDate)};
}

// The grid is rebuilt for the new month before the event, as SetCalendarDate does.
// A range that no longer fits starts again at the current date.
bool TCalenPnl::KeepDateInRange() {
  const bool inRange = InDateRange(FCalendarDate);
  if (!inRange) {
    FCalendarDate =
        static_cast<TDateTime>(vcl::DateTimeDay(FCalendarDate)) < FMinDate ? FMinDate : FMaxDate;
    SplitCalendarDate();
    LoadDateArray();
    FCurIndex = GetIndexFromDate();
  }
  if (FSelectionMode == TSelectionMode::smRange && !IsRangeSelectable(FRangeStart, FRangeEnd))
    RangeToCurrent(true);
  return inRange || DateChange();
}

void TCalenPnl::SetShowToday(bool value) {
  if (FShowToday == value) return;
  FShowToday = value;
  Refresh();
}

void TCalenPnl::SetClock(std::function<TDateTime()> clock) {
  FClock = std::move(clock);
}

TDateTime TCalenPnl::Today() const {
  const TDateTime now = FClock ? FClock() : vcl::Date();
  return std::isfinite(now) ? static_cast<TDateTime>(vcl::DateTimeDay(now)) : 0;
}

void TCalenPnl::UpdateToday() {
  if (FShowToday && Today() != FToday) Refresh();
}

std::optional<TDateTime> TCalenPnl::GetCellDate(int index) const {
  if (index < 1 || index > 42 || FGrid.Cells[index].Kind == calendar::TCellKind::Empty)
    return std::nullopt;
  // The cell index less that of day 1 is the day's distance from the 1st.
  return ShownMonthStart() + (index - FGrid.First);
}

// Painting asks for the cells' dates many times over; the 1st is encoded once per month.
TDateTime TCalenPnl::ShownMonthStart() const {
  const int month = FYear * 12 + FMonth;
  if (month != FMonthStartOf) {
    FMonthStart = vcl::EncodeDate(static_cast<Word>(FYear), static_cast<Word>(FMonth), 1);
    FMonthStartOf = month;
  }
  return FMonthStart;
}

// A decoration may make a day unavailable too. The days before 0001 that January of year 1 shows
// stay as they always were: grey days of the month before.
bool TCalenPnl::IsCellUnavailable(int index) const {
  return IsCellUnavailable(index, GetCellDecoration(index));
}

bool TCalenPnl::IsCellUnavailable(int index, const TDayDecoration* decoration) const {
  const std::optional<TDateTime> date = GetCellDate(index);
  if (!date || *date < vcl::MinDateDay || *date > vcl::MaxDateDay) return false;
  if (*date < FMinDate || *date > FMaxDate) return true;
  return decoration && !decoration->Selectable;
}

bool TCalenPnl::IsCellToday(int index) const {
  const std::optional<TDateTime> date = GetCellDate(index);
  return FShowToday && date && *date == FToday;
}

}  // namespace Calpnl
