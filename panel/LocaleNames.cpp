// The names the panel shows and tells: the process's locale tables, or its window's locale.
#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/Platform.h"

namespace Calpnl {

// Keeps the names of the window's locale when that source is chosen and the platform can read
// them. Otherwise FHasWindowLocale stays false and GetLocaleNames returns null, on which
// DayHeaderText falls back to the process's names.
void TCalenPnl::ReadWindowLocale() {
  FHasWindowLocale = false;
  if (FLocaleSource != TLocaleSource::Window) return;
  vcl::TPlatform* platform = vcl::InstalledPlatform();
  FHasWindowLocale = platform && platform->ReadWindowLocale(*this, FWindowNames, FWindowLongDate);
}

const vcl::TLocaleNames* TCalenPnl::GetLocaleNames() const {
  return FHasWindowLocale ? &FWindowNames : nullptr;
}

void TCalenPnl::SetLocaleSource(TLocaleSource value) {
  FLocaleSource = value;
  LocaleChanged();
}

void TCalenPnl::SetDayNameFormat(TDayNameFormat value) {
  vcl::CheckRange("DayNameFormat", static_cast<int>(value),
                  static_cast<int>(TDayNameFormat::dnLeading),
                  static_cast<int>(TDayNameFormat::dnLong));
  if (FDayNameFormat == value) return;
  FDayNameFormat = value;
  Refresh();
}

void TCalenPnl::LocaleChanged() {
  // The names are reread before the repaint, which would otherwise draw the old ones.
  ReadWindowLocale();
  Refresh();
  vcl::AccessibleTableChanged(*this);
}

}  // namespace Calpnl
