// Week numbers: week 1 of a year is the week that holds its first Thursday, with weeks
// starting on Monday (GermanDate, the ISO 8601 numbers) or on Sunday.
#include "panel/Calpnl.h"

namespace Calpnl {

TDateTime TCalenPnl::JulDate1stWeek(TDateTime date) const {
  Word y = 0, m = 0, d = 0;
  vcl::DecodeDate(date, y, m, d);
  const TDateTime jan1 = vcl::EncodeDate(y, 1, 1);
  const int w = rDayOfWeek(jan1);
  // A 1 January after Thursday belongs to the last week of the year before.
  const int firstAfterThursday = FGermanDate ? 5 : 6;
  return w >= firstAfterThursday ? jan1 + (8 - w) : jan1 - (w - 1);
}

int TCalenPnl::WeekNo(TDateTime date) const {
  const TDateTime start = JulDate1stWeek(date);
  TDateTime prevStart = start, nextStart = start;
  Word y = 0, m = 0, d = 0;
  vcl::DecodeDate(date, y, m, d);
  // The neighbouring years are looked at only inside the supported range.
  if (y >= 2) prevStart = JulDate1stWeek(vcl::EncodeDate(static_cast<Word>(y - 1), 12, 31));
  if (y <= 9998) nextStart = JulDate1stWeek(vcl::EncodeDate(static_cast<Word>(y + 1), 1, 1));
  TDateTime counting = start;
  if (nextStart <= date)
    counting = nextStart;
  else if (start > date)
    counting = prevStart;
  return vcl::Trunc(date - counting) / 7 + 1;
}

int TCalenPnl::GetWeekNumber() const {
  return WeekNo(vcl::EncodeDate(static_cast<Word>(FYear), static_cast<Word>(FMonth),
                                static_cast<Word>(FDay)));
}

}  // namespace Calpnl
