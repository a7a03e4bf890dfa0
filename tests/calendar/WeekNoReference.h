// The week-number algorithm as first written, step by step through the date routines: the
// reference that the date model's fast week numbers must match exactly.
#pragma once

#include "calpanel/calendar/Arithmetic.h"

namespace reference {

using calendar::TConvention;
using vcl::TDateTime;
using vcl::Word;

inline TDateTime JulDate1stWeek(TDateTime date, TConvention convention) {
  Word y = 0, m = 0, d = 0;
  vcl::DecodeDate(date, y, m, d);
  const TDateTime jan1 = vcl::EncodeDate(y, 1, 1);
  const int w = calendar::DayColumn(jan1, convention);
  const int firstAfterThursday = convention == TConvention::German ? 5 : 6;
  return w >= firstAfterThursday ? jan1 + (8 - w) : jan1 - (w - 1);
}

inline int WeekNo(TDateTime date, TConvention convention) {
  const TDateTime start = JulDate1stWeek(date, convention);
  TDateTime prevStart = start, nextStart = start;
  Word y = 0, m = 0, d = 0;
  vcl::DecodeDate(date, y, m, d);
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

}  // namespace reference
