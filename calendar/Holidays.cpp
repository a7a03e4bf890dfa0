// The holiday and marked-day lists: recurring days written "24.12." (GermanDate) or "12/24/".
#include "panel/Calpnl.h"

namespace Calpnl {

bool TCalenPnl::CheckHoliday(const vcl::TStrings& list, const std::string& dayText,
                             int month) const {
  if (list.Count() == 0) return false;
  if (!dayText.empty() && dayText.find_first_not_of(' ') == std::string::npos) return false;
  if (month <= 0) return false;
  const std::string monthText = vcl::IntToStr(month);
  // The day text goes in exactly as the grid shows it; entries must match character for character.
  const std::string key =
      FGermanDate ? dayText + "." + monthText + "." : monthText + "/" + dayText + "/";
  return list.IndexOf(key) >= 0;
}

void TCalenPnl::SetHolidays(const vcl::TStrings& value) {
  FHolidays->Assign(value);
}

void TCalenPnl::SetMarkdays(const vcl::TStrings& value) {
  FMarkdays->Assign(value);
}

}  // namespace Calpnl
