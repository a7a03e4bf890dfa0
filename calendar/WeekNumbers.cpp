// Week numbers under both conventions (with weeks from Monday, the ISO 8601 numbers).
#include "calendar/WeekNumbers.h"

#include "calendar/Arithmetic.h"

namespace calendar {

TDateTime JulDate1stWeek(TDateTime date, TConvention convention) {
  Word y = 0, m = 0, d = 0;
  vcl::DecodeDate(date, y, m, d);
  const TDateTime jan1 = vcl::EncodeDate(y, 1, 1);
  const int w = DayColumn(jan1, convention);
  // A 1 January after Thursday belongs to the last week of the year before.
  const int firstAfterThursday = convention == TConvention::German ? 5 : 6;
  return w >= firstAfterThursday ? jan1 + (8 - w) : jan1 - (w - 1);
}

int WeekNo(TDateTime date, TConvention convention) {
  const TDateTime start = JulDate1stWeek(date, convention);
  TDateTime prevStart = start, nextStart = start;
  Word y = 0, m = 0, d = 0;
  vcl::DecodeDate(date, y, m, d);
  // The neighbouring years are looked at only inside the supported range.
  if (y >= 2)
    prevStart = JulDate1stWeek(vcl::EncodeDate(static_cast<Word>(y - 1), 12, 31), convention);
  if (y <= 9998)
    nextStart = JulDate1stWeek(vcl::EncodeDate(static_cast<Word>(y + 1), 1, 1), convention);
  TDateTime counting = start;
  if (nextStart <= date)
    counting = nextStart;
  else if (start > date)
    counting = prevStart;
  return vcl::Trunc(date - counting) / 7 + 1;
}

}  // namespace calendar
