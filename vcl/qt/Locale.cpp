// The day and month names of the process locale, from Qt's system locale.
#include <QLocale>

#include "calpanel/vcl/LocaleNames.h"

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

}  // namespace

void ReadLocaleNames(TLocaleNames& names) {
  Fill(names.ShortDays, QLocale::ShortFormat, true);
  Fill(names.LongDays, QLocale::LongFormat, true);
  Fill(names.ShortMonths, QLocale::ShortFormat, false);
  Fill(names.LongMonths, QLocale::LongFormat, false);
}

}  // namespace vcl
