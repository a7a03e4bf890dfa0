// The full date format that the platform over Qt gives: a date written with it by
// FormatDateTime reads as Qt writes the date in that locale's long format, given the locale's
// own names in the tables.
#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>

#include "calpanel/vcl/System.h"
#include "tests/common/ParamName.h"

namespace {

using namespace vcl;

struct LocaleCase {
  const char* name;  // the locale; their formats hold quoted text, quoted letters, fields in
                     // every order and text beside fields without a space
};

const LocaleCase kLocales[] = {{"en_US"}, {"en_GB"}, {"de_DE"}, {"es_ES"}, {"pt_BR"},
                               {"lt_LT"}, {"hu_HU"}, {"ja_JP"}, {"ko_KR"}, {"ru_RU"},
                               {"bg_BG"}, {"fi_FI"}, {"vi_VN"}, {"C"}};

class LocaleFormat : public ::testing::TestWithParam<LocaleCase> {
 protected:
  LocaleFormat() : locale(GetParam().name) {
    QLocale::setDefault(locale);
    // The names as Qt writes them in a date.
    for (int i = 1; i <= 7; ++i) {
      const int day = i == 1 ? 7 : i - 1;  // Qt's days run from Monday
      LongDayNames[i] = locale.dayName(day, QLocale::LongFormat).toStdString();
      ShortDayNames[i] = locale.dayName(day, QLocale::ShortFormat).toStdString();
    }
    for (int i = 1; i <= 12; ++i) {
      LongMonthNames[i] = locale.monthName(i, QLocale::LongFormat).toStdString();
      ShortMonthNames[i] = locale.monthName(i, QLocale::ShortFormat).toStdString();
    }
  }
  ~LocaleFormat() override {
    QLocale::setDefault(previous);
    LongDayNames = days[0];
    ShortDayNames = days[1];
    LongMonthNames = months[0];
    ShortMonthNames = months[1];
  }
  const QLocale previous;
  const QLocale locale;

 private:
  const TIndexed<std::string, 1, 7> days[2] = {LongDayNames, ShortDayNames};
  const TIndexed<std::string, 1, 12> months[2] = {LongMonthNames, ShortMonthNames};
};

TEST_P(LocaleFormat, AFullDateReadsAsQtWritesIt) {
  for (const QDate date : {QDate(2024, 3, 20), QDate(1999, 12, 5), QDate(2026, 1, 31)}) {
    const std::string written =
        FormatDateTime(LongDateFormat(),
                       EncodeDate(static_cast<Word>(date.year()), static_cast<Word>(date.month()),
                                  static_cast<Word>(date.day())));
    EXPECT_EQ(QString::fromStdString(written), locale.toString(date, QLocale::LongFormat))
        << "format " << LongDateFormat() << " from " << locale.dateFormat().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleFormat, ::testing::ValuesIn(kLocales),
                         testutil::ParamName());

}  // namespace
