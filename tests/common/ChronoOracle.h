// The independent calendar the date tests check against, built on the C++20 <chrono> calendar
// types alone: the serial epoch, month lengths, ISO 8601 and Sunday-start week numbers, and the
// month grid's labels.
#pragma once

#include <chrono>
#include <string>

#include "calpanel/vcl/DateRoutines.h"
#include "calpanel/vcl/Indexed.h"

namespace oracle {

using namespace std::chrono;

// Day 0 of the serial TDateTime.
inline constexpr sys_days Epoch = 1899y / December / 30;
inline constexpr sys_days FirstDay = 1y / January / 1, LastDay = 9999y / December / 31;

inline sys_days Days(int y, int m, int d) {
  return year{y} / static_cast<unsigned>(m) / static_cast<unsigned>(d);
}

inline vcl::TDateTime Serial(sys_days day) {
  return static_cast<vcl::TDateTime>((day - Epoch).count());
}

// Days of a month; year 0 stands for the December before 1 January 0001.
inline int MonthLength(int y, int m) {
  return static_cast<int>(
      static_cast<unsigned>((year{y} / month{static_cast<unsigned>(m)} / last).day()));
}

// The ISO 8601 week: the week of the date's Thursday, counted in that Thursday's year.
inline int IsoWeek(sys_days day) {
  const sys_days thursday = day - (weekday{day} - Monday) + std::chrono::days{3};
  const year y = year_month_day{thursday}.year();
  return static_cast<int>((thursday - sys_days{y / January / 1}).count() / 7 + 1);
}

// Weeks from Sunday: a Sunday already counts in the week of the Monday after it.
inline int SundayWeek(sys_days day) {
  return IsoWeek(weekday{day} == Sunday ? day + std::chrono::days{1} : day);
}

// The column 1..7 of day 1 of the month, weeks beginning on Monday (german) or Sunday.
inline int FirstCell(int y, int m, bool german) {
  const weekday wd{Days(y, m, 1)};
  return german ? static_cast<int>(wd.iso_encoding()) : static_cast<int>(wd.c_encoding()) + 1;
}

// A cell label: its marker and the day number (appended: GCC 12 at -O3 reports a false
// -Wrestrict for operator+ on a one-character literal).
inline std::string Label(char marker, int day) {
  std::string label(1, marker);
  label += std::to_string(day);
  return label;
}

// The 42 labels of a month grid: "+day" for the month's days, "-day" for the neighbouring
// months' days in the first row and the last day's row while the week column is shown, three
// blanks elsewhere.
inline vcl::TIndexed<std::string, 1, 42> GridLabels(int y, int m, bool german, bool weeks) {
  const int first = FirstCell(y, m, german), days = MonthLength(y, m);
  const int last = first + days - 1;
  const int before = m == 1 ? MonthLength(y - 1, 12) : MonthLength(y, m - 1);
  const int after = 6 - (last - 1) % 7;  // cells of the last day's row after it
  vcl::TIndexed<std::string, 1, 42> cells;
  for (int i = 1; i <= 42; ++i) {
    if (i >= first && i <= last)
      cells[i] = Label('+', i - first + 1);
    else if (weeks && i < first)
      cells[i] = Label('-', before - first + 1 + i);
    else if (weeks && i > last && i - last <= after)
      cells[i] = Label('-', i - last);
    else
      cells[i] = "   ";
  }
  return cells;
}

}  // namespace oracle
