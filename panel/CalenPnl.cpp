// Construction, destruction, the published properties and the month buttons.
#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/HInstance.h"
#include "calpanel/vcl/Windows.h"

namespace Calpnl {

namespace {

// Stores value when it differs; true when it did.
template <typename T>
bool Change(T& field, T value) {
  // On false the setters skip their rebuild and repaint, so assigning a property its present value
  // costs next to nothing.
  if (field == value) return false;
  field = value;
  return true;
}

}  // namespace

TCalenPnl::TCalenPnl(vcl::TComponent* AOwner) : vcl::TCustomPanel(AOwner) {
  FHolidays = std::make_unique<vcl::TStringList>();
  FMarkdays = std::make_unique<vcl::TStringList>();
  SetHeight(160);
  SetWidth(160);
  SetBevelOuter(vcl::bvRaised);
  SetBevelInner(vcl::bvLowered);
  SetBevelWidth(1);
  SetBorderStyle(vcl::bsNone);
  SetBorderWidth(1);
  SetDayWidth(dw2Char);  // Its repaint does nothing: the panel has no window yet.
  FColSunday = vcl::clPurple;
  FColSaturday = vcl::clPurple;
  for (int i = 1; i <= 7; ++i) FDayNames[i] = vcl::Utf8Left(vcl::ShortDayNames[i], 3);
  // Sunday is repeated after Saturday, so a week from Monday can be read as entries 2 to 8 without
  // wrapping round.
  FDayNames[8] = vcl::Utf8Left(vcl::ShortDayNames[1], 3);
  FCalendarDate = vcl::Date();
  FShowDate = false;
  // Fills FYear, FMonth and FDay, still 0 up to here, ahead of the first build of the grid.
  SplitCalendarDate();
  FPrevIndex = 0;
  LoadDateArray();
  SetDate(0);
  FPrevMonthButton = CreateMonthButton("DECMONTH", &TCalenPnl::DecMonth);
  FNextMonthButton = CreateMonthButton("INCMONTH", &TCalenPnl::IncMonth);
}

TCalenPnl::~TCalenPnl() {
  FHolidays.reset();
  FMarkdays.reset();
}

TCalButton* TCalenPnl::CreateMonthButton(const char* glyph,
                                         void (TCalenPnl::*onClick)(vcl::TObject*)) {
  auto* button = new TCalButton(this);  // Owned: a failure below leaves it to the panel.
  button->GetGlyph().LoadFromResourceName(vcl::HInstance(), glyph);
  button->OnClick = [this, onClick](vcl::TObject* sender) { (this->*onClick)(sender); };
  // Bounds and visibility are settled before the button gets its parent, so it does not appear at
  // a default place on joining the panel.
  button->SetBounds(0, 0, 0, 0);
  button->Hide();
  button->SetParent(this);
  FreeNotification(button);  // a program may destroy it
  return button;
}

void TCalenPnl::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  vcl::TCustomPanel::Notification(component, operation);
  if (operation != vcl::TOperation::opRemove) return;
  // Clearing the pointer keeps later code from reaching a destroyed button; users of these fields
  // must therefore expect null.
  if (component == FPrevMonthButton) FPrevMonthButton = nullptr;
  if (component == FNextMonthButton) FNextMonthButton = nullptr;
}

void TCalenPnl::SetShowDate(bool value) {
  if (Change(FShowDate, value)) Refresh();
}

void TCalenPnl::SetUseLongDate(bool value) {
  if (Change(FUseLongDate, value)) Refresh();
}

void TCalenPnl::SetDayWidth(TDayWidth value) {
  // A cast can put other numbers into the enum; the check runs before the store, so a refused
  // value leaves the old width in place.
  vcl::CheckRange("DayWidth", value, dw1Char, dw3Char);
  if (Change(FDayWidth, value)) Refresh();
}

void TCalenPnl::SetGermanDate(bool value) {
  if (!Change(FGermanDate, value)) return;
  // Overwrites a week rule the program set earlier. The rule counts weekdays from 1 for Sunday and
  // the enum from 0, so Monday's 2 becomes dowMonday, 1. The cells shift with the first weekday,
  // hence the rebuild.
  const calendar::TWeekRule rule = calendar::RuleOf(Convention());
  FFirstDayOfWeek = static_cast<TCalDayOfWeek>(rule.FirstDay - 1);
  FMinimalDaysInFirstWeek = rule.MinimalDays;
  LoadDateArray();
  Refresh();
}

void TCalenPnl::SetShowWeeks(bool value) {
  if (!Change(FShowWeeks, value)) return;
  // The week column brings the neighbouring months' days into the grid, so a repaint alone would
  // show the old cells.
  LoadDateArray();
  Refresh();
}

void TCalenPnl::SetColHoliday(TColor value) {
  // The bit is set even if the colour stays the same: choosing the default explicitly still counts
  // as the program's choice, which TColorSource::System must not adjust. The other day colours
  // follow the same rule.
  FColorsSet |= cbHoliday;
  if (Change(FColHoliday, value)) Refresh();
}

void TCalenPnl::SetColSunday(TColor value) {
  FColorsSet |= cbSunday;
  if (Change(FColSunday, value)) Refresh();
}

void TCalenPnl::SetColSaturday(TColor value) {
  FColorsSet |= cbSaturday;
  if (Change(FColSaturday, value)) Refresh();
}

void TCalenPnl::SetRightToLeft(bool value) {
  if (Change(FRightToLeft, value)) Refresh();
}

void TCalenPnl::SetColorSource(TColorSource value) {
  if (!Change(FColorSource, value)) return;
  // Only System names a colour for the arrows; Fixed passes an empty optional.
  const std::optional<TColor> glyph =
      value == TColorSource::System ? std::optional(vcl::clBtnText) : std::nullopt;
  for (TCalButton* button : {FPrevMonthButton, FNextMonthButton})
    if (button) button->SetGlyphColor(glyph);
  Refresh();
}

void TCalenPnl::SetColMarked(TColor value) {
  FColorsSet |= cbMarked;
  if (Change(FColMarked, value)) Refresh();
}

// In smRange and smNone the buttons move the page alone, keeping the range.
void TCalenPnl::DecMonth(vcl::TObject*) {
  // KeyDown takes the key by reference, so it needs a variable. Going through KeyDown makes a
  // click in smSingle act like Page Up, including whatever a derived class does with that key.
  Word key = vcl::VK_PRIOR;
  const vcl::TDestroyGuard guard(*this);  // an overridden KeyDown may destroy the panel
  if (FSelectionMode == TSelectionMode::smSingle)
    KeyDown(key, {});
  else
    StepPage(-1);
  // DateChange uses the panel's members, so it must not run once the guard reports the panel gone.
  if (!guard.Destroyed()) DateChange();
}

// The counterpart of DecMonth, with Page Down or one page forward; the same guard rule applies.
void TCalenPnl::IncMonth(vcl::TObject*) {
  Word key = vcl::VK_NEXT;
  const vcl::TDestroyGuard guard(*this);  // an overridden KeyDown may destroy the panel
  if (FSelectionMode == TSelectionMode::smSingle)
    KeyDown(key, {});
  else
    StepPage(1);
  if (!guard.Destroyed()) DateChange();
}

}  // namespace Calpnl
