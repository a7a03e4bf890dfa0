// Selection modes, ranges of days, the shown month (page) and the mouse wheel.
#include <algorithm>
#include <cmath>

#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/Windows.h"

namespace Calpnl {

namespace {

void WarningBeep() {
  vcl::MessageBeep(vcl::MB_ICONWARNING);
}

// A full notch of the wheel, as Windows reports it; finer wheels send smaller steps.
constexpr int WheelNotch = 120;

}  // namespace

void TCalenPnl::SetSelectionMode(TSelectionMode value) {
  vcl::CheckRange("SelectionMode", static_cast<int>(value), 0, 2);
  if (FSelectionMode == value) return;
  FSelectionMode = value;
  // A drag begun under the old mode must not go on extending a range under the new one.
  FDragging = false;
  // Done for every mode, so the range is the current day alone when smRange begins.
  RangeToCurrent(true);
  Refresh();
}

std::optional<TDateTime> TCalenPnl::GetSelectionStart() const {
  switch (FSelectionMode) {
    case TSelectionMode::smSingle:
      return CurrentDay();
    case TSelectionMode::smRange:
      return FRangeStart;
    default:
      return std::nullopt;
  }
}

// Outside smRange the end equals the start: the current day in smSingle, nothing in smNone.
std::optional<TDateTime> TCalenPnl::GetSelectionEnd() const {
  if (FSelectionMode == TSelectionMode::smRange) return FRangeEnd;
  return GetSelectionStart();
}

// The anchor is the fixed end and the current day the moving one. With the anchor on the 10th and
// the current day on the 7th, the range is 7th to 10th. With restart, both ends fall on the
// current day.
void TCalenPnl::RangeToCurrent(bool restart) {
  if (restart) FAnchor = CurrentDay();
  FRangeStart = std::min(FAnchor, CurrentDay());
  FRangeEnd = std::max(FAnchor, CurrentDay());
}

// The range may not reach beyond MinDate..MaxDate nor over a day that a decoration, set or
// provided for the shown month, makes unavailable.
bool TCalenPnl::IsRangeSelectable(TDateTime first, TDateTime last) const {
  // Checked first, because a value that is not finite has no day number to convert to.
  if (!std::isfinite(first) || !std::isfinite(last)) return false;
  const auto low = static_cast<TDateTime>(vcl::DateTimeDay(std::min(first, last)));
  const auto high = static_cast<TDateTime>(vcl::DateTimeDay(std::max(first, last)));
  if (low < FMinDate || high > FMaxDate) return false;
  // Both ends count: the 10th to the 14th is 5 days. A maximum of 0 sets no limit.
  if (FMaxRangeLength > 0 && high - low + 1 > FMaxRangeLength) return false;
  // The decorations are ordered by day, so the search starts at the first one in the range and
  // stops after the last.
  for (auto it = FDecorations.lower_bound(static_cast<std::int64_t>(low));
       it != FDecorations.end() && it->first <= high; ++it)
    if (!it->second.Selectable) return false;
  // The grid has six weeks of seven cells, numbered from 1. Cells without a date are skipped.
  for (int index = 1; index <= 42; ++index) {
    const std::optional<TDateTime> date = GetCellDate(index);
    if (!date || *date < low || *date > high) continue;
    const TDayDecoration* decoration = GetCellDecoration(index);
    if (decoration && !decoration->Selectable) return false;
  }
  return true;
}

// How far the range may reach grows or stays with the distance from the anchor, so the
// farthest day is found by halving.
TDateTime TCalenPnl::FarthestRangeDay(TDateTime target) const {
  const int direction = target >= FAnchor ? 1 : -1;
  std::int64_t reach = 0, beyond = static_cast<std::int64_t>(std::abs(target - FAnchor)) + 1;
  // The day at reach is known to be allowed, or is the anchor itself, and the one at beyond is not
  // allowed or lies past the target. With a target 10 days away and a maximum of 7 days, reach and
  // beyond go from 0 and 11 through 5 and 11, 5 and 8, 6 and 8 to 6 and 7. The result is 6 days
  // from the anchor, a range of 7 days.
  while (beyond - reach > 1) {
    const std::int64_t middle = reach + (beyond - reach) / 2;
    if (IsRangeSelectable(FAnchor, FAnchor + static_cast<TDateTime>(direction * middle)))
      reach = middle;
    else
      beyond = middle;
  }
  return FAnchor + static_cast<TDateTime>(direction * reach);
}

bool TCalenPnl::SetSelectedRange(TDateTime first, TDateTime last) {
  if (FSelectionMode != TSelectionMode::smRange || !IsRangeSelectable(first, last)) {
    WarningBeep();
    return false;
  }
  const auto low = static_cast<TDateTime>(vcl::DateTimeDay(std::min(first, last)));
  const auto high = static_cast<TDateTime>(vcl::DateTimeDay(std::max(first, last)));
  // The current day goes to the upper end before the anchor is set, so a refused move leaves the
  // old range as it was.
  if (!SetDate(static_cast<int>(high - CurrentDay()))) return false;
  FAnchor = low;
  // Keeps the anchor just set and so gives low to high.
  RangeToCurrent(false);
  if (!DateChange()) return false;
  Refresh();
  return true;
}

void TCalenPnl::SetMaxRangeLength(int days) {
  vcl::CheckRange("MaxRangeLength", days, 0, vcl::MaxDateDay - vcl::MinDateDay + 1);
  if (FMaxRangeLength == days) return;
  FMaxRangeLength = days;
  if (FSelectionMode != TSelectionMode::smRange || days == 0 || FRangeEnd - FRangeStart + 1 <= days)
    return;
  // The start stays and the end is cut: the 10th to the 20th with a maximum of 5 becomes the 10th
  // to the 14th.
  FAnchor = FRangeStart;
  FRangeEnd = FRangeStart + days - 1;
  Refresh();
}

bool TCalenPnl::IsCellSelected(int index) const {
  const std::optional<TDateTime> date = GetCellDate(index);
  const std::optional<TDateTime> start = GetSelectionStart(), end = GetSelectionEnd();
  // Start and end are either both present or both empty, so testing the start is enough for
  // reading the end below.
  if (!date || !start || *date < vcl::MinDateDay || *date > vcl::MaxDateDay) return false;
  if (FSelectionMode == TSelectionMode::smSingle) return index == GetIndexFromDate();
  return *date >= *start && *date <= *end;
}

// The day the other month leads to, or where it cannot be selected the nearest that can.
bool TCalenPnl::MovePage(calendar::TPage page) {
  if (page == calendar::TPage{FYear, FMonth}) return true;
  const calendar::TYmd day = calendar::PageDay({FYear, FMonth, FDay}, page);
  const TDateTime first =
      vcl::EncodeDate(static_cast<Word>(page.Year), static_cast<Word>(page.Month), 1);
  const TDateTime last = first + DaysInMonth(page.Month, page.Year) - 1;
  // For a page wholly outside MinDate to MaxDate, low is greater than high.
  const TDateTime low = std::max(first, FMinDate), high = std::min(last, FMaxDate);
  std::optional<TDateTime> target;
  // std::clamp requires its bounds in order, hence the std::max. When low exceeds high the value
  // goes unused, as the loop does not run.
  const TDateTime wanted = std::clamp(first + day.Day - 1, low, std::max(low, high));
  // Searches outward from the wanted day, the earlier one first: 15, then 14, 16, 13, 17. The
  // distance can span the whole month, so a wanted day at either end still reaches the other.
  for (int distance = 0; !target && low <= high && distance <= last - first; ++distance)
    for (const TDateTime candidate : {wanted - distance, wanted + distance})
      if (!target && candidate >= low && candidate <= high && IsDateSelectable(candidate))
        target = candidate;
  if (!target) {
    WarningBeep();
    return false;
  }
  if (!SetDate(static_cast<int>(*target - CurrentDay()))) return false;
  Refresh();
  // Only in smSingle does turning the page change the selection, so the other modes do not call
  // the handler; a range stays as it was.
  return FSelectionMode != TSelectionMode::smSingle || DateChange();
}

bool TCalenPnl::StepPage(int months) {
  const std::optional<calendar::TPage> page = calendar::PageAfter({FYear, FMonth}, months);
  if (!page) {
    WarningBeep();
    return false;
  }
  return MovePage(*page);
}

bool TCalenPnl::SetCurrentPage(int year, int month) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) {
    WarningBeep();
    return false;
  }
  return MovePage({year, month});
}

void TCalenPnl::ShowNextMonth() {
  StepPage(1);
}

void TCalenPnl::ShowPreviousMonth() {
  StepPage(-1);
}

void TCalenPnl::ShowNextYear() {
  StepPage(12);
}

void TCalenPnl::ShowPreviousYear() {
  StepPage(-12);
}

void TCalenPnl::ShowSelectedDate() {
  const std::optional<TDateTime> start = GetSelectionStart();
  if (!start) return;
  Word y = 0, m = 0, d = 0;
  vcl::DecodeDate(*start, y, m, d);
  MovePage({y, m});
}

// Leads to today's month by way of MovePage; if that month is already shown, the date stays where
// it is.
void TCalenPnl::ShowToday() {
  Word y = 0, m = 0, d = 0;
  vcl::DecodeDate(Today(), y, m, d);
  MovePage({y, m});
}

bool TCalenPnl::DoMouseWheel(vcl::TShiftState Shift, int WheelDelta, int, int) {
  if (WheelDelta == 0) return false;
  // Turning the wheel the other way discards the part of a notch collected so far.
  if ((FWheelRest < 0) != (WheelDelta < 0)) FWheelRest = 0;
  FWheelRest += WheelDelta;
  // Three steps of 50 make 150, which gives one notch and leaves 30 for the next call. Division
  // cuts toward zero, so -150 gives -1 and leaves -30.
  const int notches = FWheelRest / WheelNotch;
  FWheelRest %= WheelNotch;
  // A positive delta goes back in time, by months or with Ctrl by years. The rest is stored
  // beforehand, as a handler may destroy the panel during the step.
  if (notches != 0) StepPage(-notches * (Shift.Contains(vcl::ssCtrl) ? 12 : 1));
  return true;
}

void TCalenPnl::DayClick(TDateTime date) {
  if (FOnDayClick) FOnDayClick(this, date);
}

void TCalenPnl::DayActivate(TDateTime date) {
  if (FOnDayActivate) FOnDayActivate(this, date);
}

// The band's colour lies between the face and the highlight, so the day colours stay readable
// on it; the ends take the highlight itself.
TColor TCalenPnl::CellBackColor(int index) {
  if (FSelectionMode != TSelectionMode::smRange || !IsCellSelected(index)) return vcl::clBtnFace;
  const std::optional<TDateTime> date = GetCellDate(index);
  // The date is present here, since IsCellSelected is false for a cell without one.
  if (*date == FRangeStart || *date == FRangeEnd) return vcl::clHighlight;
  const vcl::TCanvas& canvas = GetCanvas();
  // System colours are resolved to real ones first, because the mixing works on their red, green
  // and blue parts.
  const TColor face = canvas.ResolveColor(vcl::clBtnFace);
  const TColor high = canvas.ResolveColor(vcl::clHighlight);
  // Two parts face to one part highlight: 240 and 0 give 160.
  const auto mix = [](int a, int b) { return (a * 2 + b) / 3; };
  return vcl::RGB(mix(vcl::GetRValue(face), vcl::GetRValue(high)),
                  mix(vcl::GetGValue(face), vcl::GetGValue(high)),
                  mix(vcl::GetBValue(face), vcl::GetBValue(high)));
}

}  // namespace Calpnl
