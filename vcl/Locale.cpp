// The locale tables: English, overwritten by the names the process locale gives, on first use;
// and the locale's date format.
#include "calpanel/vcl/Platform.h"

namespace vcl {

namespace {

template <int N>
TIndexed<std::string, 1, N> Table(const char* const (&names)[N]) {
  // Shifts from the C array's base 0 to base 1: names[0], "Sun", becomes entry 1.
  TIndexed<std::string, 1, N> table;
  for (int i = 1; i <= N; ++i) table[i] = names[i - 1];
  return table;
}

TLocaleNames& Names() {
  // Runs once, at the first use of any table. A platform installed later no longer changes the
  // names, and without one they stay English.
  static TLocaleNames names = [] {
    TLocaleNames english{
        Table({"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}),
        Table({"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}),
        Table({"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}),
        Table({"January", "February", "March", "April", "May", "June", "July", "August",
               "September", "October", "November", "December"}),
        {}};
    if (TPlatform* platform = InstalledPlatform()) platform->ReadLocaleNames(english);
    return english;
  }();
  return names;
}

TIndexed<std::string, 1, 7>& ShortDays() {
  return Names().ShortDays;
}
TIndexed<std::string, 1, 7>& LongDays() {
  return Names().LongDays;
}
TIndexed<std::string, 1, 12>& ShortMonths() {
  return Names().ShortMonths;
}
TIndexed<std::string, 1, 12>& LongMonths() {
  return Names().LongMonths;
}

}  // namespace

std::string LongDateFormat() {
  TPlatform* platform = InstalledPlatform();
  // In the format of FormatDateTime; the fallback gives, for example, "Sunday, 5 March 2000".
  return platform ? platform->LongDateFormat() : "dddd, d mmmm yyyy";
}

// Each table is given a function, not the names, so constinit can hold: the tables are ready
// before any dynamic initialisation runs, and the names are still fetched on demand.
constinit TLocaleTable<7> ShortDayNames(ShortDays);
constinit TLocaleTable<7> LongDayNames(LongDays);
constinit TLocaleTable<12> ShortMonthNames(ShortMonths);
constinit TLocaleTable<12> LongMonthNames(LongMonths);

}  // namespace vcl
