// Decorations of single dates: those a program sets, those a provider gives for the month
// shown, and how a cell shows them.
#include <algorithm>
#include <cmath>
#include <utility>

#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/Windows.h"

namespace Calpnl {

namespace {

std::optional<std::int64_t> SerialDay(TDateTime date) {
  if (!std::isfinite(date)) return std::nullopt;
  const std::int64_t day = vcl::DateTimeDay(date);
  if (day < vcl::MinDateDay || day > vcl::MaxDateDay) return std::nullopt;
  return day;
}

// The first three characters of a UTF-8 text.
std::string FirstThree(const std::string& text) {
  std::size_t end = 0;
  for (int count = 0; end < text.size() && count < 3; ++count) do
      ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80);
  return text.substr(0, end);
}

}  // namespace

void TCalenPnl::SetDayDecoration(TDateTime date, const TDayDecoration& decoration) {
  const std::optional<std::int64_t> day = SerialDay(date);
  if (!day) return;
  TDayDecoration kept = decoration;
  kept.Badge = FirstThree(kept.Badge);
  FDecorations[*day] = std::move(kept);
  FCellDecorationsStale = true;
  Refresh();
}

void TCalenPnl::ClearDayDecoration(TDateTime date) {
  const std::optional<std::int64_t> day = SerialDay(date);
  if (!day || FDecorations.erase(*day) == 0) return;
  FCellDecorationsStale = true;
  Refresh();
}

void TCalenPnl::ClearDayDecorations() {
  if (FDecorations.empty()) return;
  FDecorations.clear();
  FCellDecorationsStale = true;
  Refresh();
}

const TDayDecoration* TCalenPnl::GetDayDecoration(TDateTime date) const {
  const std::optional<std::int64_t> day = SerialDay(date);
  if (!day) return nullptr;
  const auto found = FDecorations.find(*day);
  return found == FDecorations.end() ? nullptr : &found->second;
}

// A provider replaced while it is being asked lives on in the asking's own copy.
void TCalenPnl::SetDecorationProvider(TDecorationProvider provider) {
  FProvider = std::move(provider);
  ++FProviderSerial;
  FProvidedGrid.reset();
  FCellDecorationsStale = true;
  Refresh();
}

void TCalenPnl::RefreshDecorations() {
  if (FAsking) return;
  FProvidedGrid.reset();
  FCellDecorationsStale = true;
  Refresh();
}

void TCalenPnl::RefreshDecorations(TDateTime first, TDateTime last) {
  std::optional<TDateTime> shownFirst, shownLast;
  for (int index = 1; index <= 42; ++index) {
    if (FGrid.Cells[index].Kind == calendar::TCellKind::Empty) continue;
    if (!shownFirst) shownFirst = GetCellDate(index);
    shownLast = GetCellDate(index);
  }
  if (!shownFirst || !std::isfinite(first) || !std::isfinite(last) ||
      vcl::DateTimeDay(last) < *shownFirst || vcl::DateTimeDay(first) > *shownLast)
    return;
  RefreshDecorations();
}

std::int64_t TCalenPnl::ShownGridKey() const {
  const auto first = static_cast<std::int64_t>(ShownMonthStart());
  return (first * 8 + FGrid.First) * 2 + (FShowWeeks ? 1 : 0);
}

// Each answer is taken into a table of its own, so that what the provider changes meanwhile
// (a decoration cleared, a paint that reads the cells) meets only finished tables.
void TCalenPnl::AskProvider(std::int64_t key) const {
  const TDecorationProvider provider = FProvider;
  const unsigned serial = FProviderSerial;
  std::array<std::optional<TDayDecoration>, 43> answers;
  FAsking = true;
  for (int index = 1; index <= 42; ++index) {
    const std::optional<TDateTime> date = GetCellDate(index);
    const bool shown = FGrid.Cells[index].Kind != calendar::TCellKind::Empty;
    const std::optional<std::int64_t> day = date ? SerialDay(*date) : std::nullopt;
    if (shown && day) answers[index] = provider(static_cast<TDateTime>(*day));
    if (ShownGridKey() != key || FProviderSerial != serial) break;
  }
  FAsking = false;
  FCellDecorationsStale = true;
  if (ShownGridKey() != key || FProviderSerial != serial) return;
  FProvided = std::move(answers);
  FProvidedGrid = key;
}

// The provider is asked when the grid shows other cells than when it was last asked; a paint of
// the same month asks nothing. The cells take what it gave only for the grid it was asked for.
// Without a provider the shown grid's key is not needed: a new grid marks the cells stale.
void TCalenPnl::UpdateCellDecorations() const {
  const std::optional<std::int64_t> key = FProvider ? std::optional(ShownGridKey()) : std::nullopt;
  if (key && *key != FProvidedGrid && !FAsking) AskProvider(*key);
  if (!FCellDecorationsStale) return;
  const bool provided = key && FProvidedGrid == key;
  for (int index = 1; index <= 42; ++index) {
    const std::optional<TDateTime> date = GetCellDate(index);
    const bool shown = FGrid.Cells[index].Kind != calendar::TCellKind::Empty;
    const std::optional<std::int64_t> day = date ? SerialDay(*date) : std::nullopt;
    const TDayDecoration* set =
        shown && day ? GetDayDecoration(static_cast<TDateTime>(*day)) : nullptr;
    FCellDecorations[index] = set                            ? set
                              : provided && FProvided[index] ? &*FProvided[index]
                                                             : nullptr;
  }
  FCellDecorationsStale = false;
}

const TDayDecoration* TCalenPnl::GetCellDecoration(int index) const {
  if (index < 1 || index > 42) return nullptr;
  UpdateCellDecorations();
  return FCellDecorations[index];
}

std::string TCalenPnl::GetCellHint(int index) const {
  if (index < 1 || index > 42 || FGrid.Cells[index].Kind == calendar::TCellKind::Empty) return {};
  if (const TDayDecoration* d = GetCellDecoration(index); d && !d->Hint.empty()) return d->Hint;
  if (FGrid.Cells[index].Kind != calendar::TCellKind::ShownMonth) return {};
  const std::string day(FGrid.DayText(index));
  if (CheckHoliday(GetHolidays(), day, GetMonth())) return FGermanDate ? "Feiertag" : "Holiday";
  if (CheckHoliday(GetMarkdays(), day, GetMonth()))
    return FGermanDate ? "Markierter Tag" : "Marked day";
  return {};
}

// A date of another month than the shown one is looked up among those set; the provider is
// asked only for the shown month.
bool TCalenPnl::IsDateSelectable(TDateTime date) const {
  if (!InDateRange(date)) return false;
  const std::int64_t day = vcl::DateTimeDay(date);
  const std::optional<TDateTime> first = GetCellDate(FGrid.First);
  if (first && day >= *first && day <= *first + (FGrid.Last - FGrid.First)) {
    const TDayDecoration* shown = GetCellDecoration(FGrid.First + static_cast<int>(day - *first));
    return !shown || shown->Selectable;
  }
  const TDayDecoration* set = GetDayDecoration(date);
  return !set || set->Selectable;
}

// In the paint's first pass every cell holds only its ground before its decoration is drawn (see
// DrawDates), so a badged cell with the badge, colours and size of one drawn before in that pass
// gives its pixels: it is copied from it.
void TCalenPnl::DrawCellDecoration(const TCellLook& look, std::vector<TBadgeStamp>* stamps) {
  const TDayDecoration* decoration = look.Decoration;
  if (!decoration) return;
  vcl::TCanvas& canvas = GetCanvas();
  const TRect& rect = look.Rect;
  const bool badge = decoration->Mark == TDayMark::dmBadge && !decoration->Badge.empty();
  std::optional<TBadgeStamp> stamp;
  if (stamps && badge) {
    stamp = TBadgeStamp{decoration->Badge, decoration->MarkColor, look.Back(), look.Ground, rect};
    // What the decoration draws on: inside the cell's ring, and the badge's quarter reaches
    // its top row.
    const auto drawnOn = [](const TRect& cell) {
      return TRect{cell.Left + 1, cell.Top, cell.Right - 1, cell.Bottom - 1};
    };
    for (const TBadgeStamp& drawn : *stamps)
      if (drawn.Matches(*stamp) &&
          canvas.CopyWithin(drawnOn(drawn.Cell), rect.Left + 1, rect.Top)) {
        canvas.Brush.Color = look.Back();
        return;
      }
  }
  if (decoration->BackColor) {
    canvas.Brush.Color = look.Back();
    canvas.FillRect({rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1});
  }
  if (decoration->Mark == TDayMark::dmDot) {
    const int size = std::max(2, (rect.Bottom - rect.Top) / 6);
    canvas.Brush.Color = decoration->MarkColor;
    canvas.FillRect({rect.Right - 2 - size, rect.Top + 2, rect.Right - 2, rect.Top + 2 + size});
  } else if (badge) {
    DrawBadge(canvas, *decoration, rect);
    if (stamp && stamps->size() < MaxBadgeStamps) {
      if (stamps->empty()) stamps->reserve(MaxBadgeStamps);
      stamps->push_back(std::move(*stamp));
    }
  }
  canvas.Brush.Color = look.Back();
}

bool TCalenPnl::TBadgeStamp::Matches(const TBadgeStamp& other) const {
  return Badge == other.Badge && Ink == other.Ink && Back == other.Back && Ground == other.Ground &&
         Cell.Width() == other.Cell.Width() && Cell.Height() == other.Cell.Height();
}

void TCalenPnl::DrawBadge(vcl::TCanvas& canvas, const TDayDecoration& decoration,
                          const TRect& rect) {
  const vcl::TColor color = canvas.Font.GetColor();
  const vcl::TFontStyles style = canvas.Font.GetStyle();
  canvas.Font.SetColor(decoration.MarkColor);
  canvas.Font.SetStyle({});
  canvas.Brush.Style = vcl::TBrushStyle::bsClear;
  const TRect corner{rect.Left + (rect.Right - rect.Left) / 2, rect.Top, rect.Right - 1,
                     rect.Top + (rect.Bottom - rect.Top) / 2};
  // The store keeps a badge to three characters: it is drawn whole.
  vcl::DrawText(canvas.Handle(), decoration.Badge, -1, corner,
                vcl::DT_SINGLELINE | vcl::DT_RIGHT | vcl::DT_TOP);
  canvas.Brush.Style = vcl::TBrushStyle::bsSolid;
  canvas.Font.SetColor(color);
  canvas.Font.SetStyle(style);
}

}  // namespace Calpnl
