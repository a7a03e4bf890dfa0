// Dates as text, with the day and month names of the locale tables.
#include <algorithm>
#include <charconv>

#include "calpanel/vcl/System.h"

namespace vcl {

namespace {

// A value of a date (never negative) in decimal, with leading zeros to the width.
std::string Digits(int value, int width) {
  char text[16];
  const char* const end = std::to_chars(text, text + sizeof text, value).ptr;
  std::string out(static_cast<std::size_t>(std::max(width - static_cast<int>(end - text), 0)), '0');
  out.append(text, static_cast<std::size_t>(end - text));
  return out;
}

// The name of entry i of a table, empty for a day or month that does not exist.
template <class Table>
std::string Name(const Table& table, int i) {
  return i >= Table::Low && i <= Table::High ? table[i] : std::string();
}

// The process's tables as they stand, without copying them.
struct TProcessNames {
  const TLocaleTable<7>& ShortDays = ShortDayNames;
  const TLocaleTable<7>& LongDays = LongDayNames;
  const TLocaleTable<12>& ShortMonths = ShortMonthNames;
  const TLocaleTable<12>& LongMonths = LongMonthNames;
};

template <class Names>
std::string Format(const std::string& format, TDateTime date, const Names& names) {
  Word year = 0, month = 0, day = 0;
  DecodeDate(date, year, month, day);
  std::string out;
  for (std::size_t i = 0; i < format.size();) {
    const char c = format[i];
    if (c == '"' || c == '\'') {
      const std::size_t end = format.find(c, i + 1);
      const std::size_t stop = end == std::string::npos ? format.size() : end;
      out.append(format, i + 1, stop - i - 1);
      i = stop + 1;
      continue;
    }
    const char letter = UpCase(c);
    std::size_t run = 1;
    while (i + run < format.size() && UpCase(format[i + run]) == letter) ++run;
    switch (letter) {
      case 'Y':
        out += run <= 2 ? Digits(year % 100, 2) : Digits(year, 4);
        break;
      case 'M':
        if (run <= 2)
          out += Digits(month, static_cast<int>(run));
        else
          out += Name(run == 3 ? names.ShortMonths : names.LongMonths, month);
        break;
      case 'D':
        if (run <= 2)
          out += Digits(day, static_cast<int>(run));
        else
          out += Name(run == 3 ? names.ShortDays : names.LongDays, day ? DayOfWeek(date) : 0);
        break;
      default:
        out.append(format, i, run);
        break;
    }
    i += run;
  }
  return out;
}

}  // namespace

std::string FormatDateTime(const std::string& format, TDateTime date) {
  return Format(format, date, TProcessNames{});
}

std::string FormatDateTime(const std::string& format, TDateTime date, const TLocaleNames& names) {
  return Format(format, date, names);
}

}  // namespace vcl
