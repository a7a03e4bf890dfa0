// Fills the locale tables from the process locale when the platform library starts.
// (System.cpp, which defines the tables, comes first in the library's link order.)
#include <QLocale>

#include "vcl/System.h"

namespace vcl {

namespace {

template <int N>
void Fill(TIndexed<std::string, 1, N>& table, QLocale::FormatType format, bool days) {
  const QLocale locale = QLocale::system();
  for (int i = 1; i <= N; ++i) {
    // Qt numbers days Monday (1) to Sunday (7); the tables run from Sunday.
    const QString name =
        days ? locale.dayName(i == 1 ? 7 : i - 1, format) : locale.standaloneMonthName(i, format);
    if (!name.isEmpty()) table[i] = name.toStdString();
  }
}

struct LocaleTables {
  LocaleTables() {
    Fill(ShortDayNames, QLocale::ShortFormat, true);
    Fill(LongDayNames, QLocale::LongFormat, true);
    Fill(ShortMonthNames, QLocale::ShortFormat, false);
    Fill(LongMonthNames, QLocale::LongFormat, false);
  }
} tables;

}  // namespace

}  // namespace vcl
