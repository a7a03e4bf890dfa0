// Reading typed dates: per locale a table of texts with the date each stands for or none, the
// century of two-digit years, and the shown format's four-digit year.
#include <gtest/gtest.h>

#include "tests/common/ParamName.h"
#include "widget/TypedDate.h"

namespace {

using calpanel::TypedDate;

// Puts table rows through ReadTypedDate, with the row's locale and the formats from FormatsOf, and
// compares the kind and, for a date, its value. Relative words, day offsets and the century of a
// two-digit year hang on this fixed day, so the results don't depend on when the tests run. The
// single tests after the table call the reader and its two helpers directly for blank text, the
// two-digit window, widened formats and quoted literals.
const QDate Today(2024, 3, 10);

struct TypedCase {
  const char* name;
  const char* locale;
  const char* text;  // UTF-8
  QDate date;        // invalid: refused
};

// The formats a field of that locale tries, as the date field gives them.
QStringList FormatsOf(const QLocale& locale) {
  // For en_US the short format M/d/yy gives M/d/yyyy first and then itself, so 3/10/2024 and
  // 3/10/24 both find a format that fits. The ISO format is there for any locale, which is why the
  // German row takes 2024-03-10 too.
  return {calpanel::WithFullYear(locale.dateFormat(QLocale::ShortFormat)),
          locale.dateFormat(QLocale::ShortFormat), "yyyy-MM-dd",
          locale.dateFormat(QLocale::LongFormat)};
}

class TypedDates : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedDates, TakeTheDateOrRefuseTheText) {
  const TypedCase& c = GetParam();
  const QLocale locale(QString::fromLatin1(c.locale));
  // The text must be decoded as UTF-8, since rows hold umlauts, Japanese and full-width digits.
  const TypedDate typed =
      calpanel::ReadTypedDate(QString::fromUtf8(c.text), locale, FormatsOf(locale), Today);
  if (c.date.isValid()) {
    // Stops here on a wrong kind, as the date then means nothing.
    ASSERT_EQ(typed.kind, TypedDate::Date);
    EXPECT_EQ(typed.date, c.date) << typed.date.toString(Qt::ISODate).toStdString();
  } else {
    // On failure the message shows which date the text was wrongly taken for.
    EXPECT_EQ(typed.kind, TypedDate::NotADate) << typed.date.toString(Qt::ISODate).toStdString();
  }
}

// A last field of {} is a null QDate, so the row expects a refusal. 2/29/00 stands because 00
// falls to 2000, a leap year. +366 gives 11 March 2025, as 29 February 2024 is already past and
// 365 days reach 10 March. The Italian rows show English words taken while the locale's own are
// refused; German and Japanese refuse the English today.
const TypedCase TypedTable[] = {
    {"en short", "en_US", "3/10/2024", {2024, 3, 10}},
    {"en short two-digit year", "en_US", "3/10/24", {2024, 3, 10}},
    {"en short leading zeros", "en_US", "03/09/2024", {2024, 3, 9}},
    {"en spaces around", "en_US", "  3/10/2024 ", {2024, 3, 10}},
    {"en leap day of 2000", "en_US", "2/29/00", {2000, 2, 29}},
    {"en no leap day", "en_US", "2/29/2023", {}},
    {"en month 13", "en_US", "13/1/2024", {}},
    {"en no year", "en_US", "3/10", {}},
    {"en one-digit year", "en_US", "3/10/4", {}},
    {"en trailing text", "en_US", "3/10/2024x", {}},
    {"en iso", "en_US", "2024-03-10", {2024, 3, 10}},
    {"en iso first day", "en_US", "0001-01-01", {1, 1, 1}},
    {"en long", "en_US", "Sunday, March 10, 2024", {2024, 3, 10}},
    {"en today", "en_US", "today", {2024, 3, 10}},
    {"en tomorrow capitalised", "en_US", "Tomorrow", {2024, 3, 11}},
    {"en yesterday", "en_US", "YESTERDAY", {2024, 3, 9}},
    {"en plus three", "en_US", "+3", {2024, 3, 13}},
    {"en minus one spaced", "en_US", "- 1", {2024, 3, 9}},
    {"en plus a year of days", "en_US", "+366", {2025, 3, 11}},
    {"en plus nothing", "en_US", "+", {}},
    {"en plus six digits", "en_US", "+100000", {}},
    {"en german word", "en_US", "heute", {}},
    {"en words", "en_US", "next week", {}},
    {"de short", "de_DE", "10.03.2024", {2024, 3, 10}},
    {"de short one digit", "de_DE", "1.3.24", {2024, 3, 1}},
    {"de iso", "de_DE", "2024-03-10", {2024, 3, 10}},
    {"de long", "de_DE", "Sonntag, 10. März 2024", {2024, 3, 10}},
    {"de heute", "de_DE", "heute", {2024, 3, 10}},
    {"de morgen", "de_DE", "Morgen", {2024, 3, 11}},
    {"de gestern", "de_DE", "gestern", {2024, 3, 9}},
    {"de english word", "de_DE", "today", {}},
    {"de us order", "de_DE", "3/10/2024", {}},
    {"de day 32", "de_DE", "32.1.2024", {}},
    {"ja short", "ja_JP", "2024/03/10", {2024, 3, 10}},
    {"ja short one digit", "ja_JP", "2024/3/1", {2024, 3, 1}},
    {"ja full-width digits", "ja_JP", "２０２４/３/１０", {2024, 3, 10}},
    {"ja long", "ja_JP", "2024年3月10日日曜日", {2024, 3, 10}},
    {"ja kyou", "ja_JP", "今日", {2024, 3, 10}},
    {"ja ashita", "ja_JP", "あした", {2024, 3, 11}},
    {"ja kinou", "ja_JP", "昨日", {2024, 3, 9}},
    {"ja english word", "ja_JP", "today", {}},
    {"fr demain", "fr_FR", "demain", {2024, 3, 11}},
    {"fr short", "fr_FR", "11/03/2024", {2024, 3, 11}},
    {"es manana", "es_ES", "Mañana", {2024, 3, 11}},
    {"it falls back to english", "it_IT", "tomorrow", {2024, 3, 11}},
    {"it own word unknown", "it_IT", "oggi", {}},
};

INSTANTIATE_TEST_SUITE_P(Locales, TypedDates, testing::ValuesIn(TypedTable), testutil::ParamName());

// Blank text has a kind of its own, apart from NotADate, and spaces alone count as blank.
TEST(TypedDate, EmptyTextIsTheEmptyDate) {
  const QLocale locale("en_US");
  for (const char* text : {"", "   "})
    EXPECT_EQ(calpanel::ReadTypedDate(text, locale, FormatsOf(locale), Today).kind,
              TypedDate::Empty);
}

// The hundred years from 80 before today to 19 after it.
TEST(TypedDate, TwoDigitYearsFallIntoTheWindowAroundToday) {
  // For 2024 the window runs from 1944 to 2043, so 44 is its first year and 43 its last.
  EXPECT_EQ(calpanel::YearOfTwoDigits(44, Today), 1944);
  EXPECT_EQ(calpanel::YearOfTwoDigits(43, Today), 2043);
  EXPECT_EQ(calpanel::YearOfTwoDigits(0, Today), 2000);
  EXPECT_EQ(calpanel::YearOfTwoDigits(99, Today), 1999);
  // The window moves with the day given: from 2059 it spans 1979 to 2078, which puts 78 and 79 a
  // century apart.
  EXPECT_EQ(calpanel::YearOfTwoDigits(78, QDate(2059, 1, 1)), 2078);
  EXPECT_EQ(calpanel::YearOfTwoDigits(79, QDate(2059, 1, 1)), 1979);
}

TEST(TypedDate, ShownFormatsHaveFourDigitYears) {
  EXPECT_EQ(calpanel::WithFullYear("M/d/yy"), "M/d/yyyy");
  EXPECT_EQ(calpanel::WithFullYear("dd.MM.yy"), "dd.MM.yyyy");
  // A year that already has four digits is not widened again.
  EXPECT_EQ(calpanel::WithFullYear("yyyy/MM/dd"), "yyyy/MM/dd");
  // The quoted yy is literal text and stays; only the one outside the quotes grows.
  EXPECT_EQ(calpanel::WithFullYear("d 'yy' yy"), "d 'yy' yyyy");
}

// A quoted literal in a numeric format must be typed as it stands.
TEST(TypedDate, QuotedTextInAFormatIsLiteral) {
  const QLocale locale("en_US");
  const QStringList formats{"d 'of' M yyyy"};
  EXPECT_EQ(calpanel::ReadTypedDate("10 of 3 2024", locale, formats, Today).date,
            QDate(2024, 3, 10));
  // The numbers would fit, but the word between them differs from the literal.
  EXPECT_EQ(calpanel::ReadTypedDate("10 in 3 2024", locale, formats, Today).kind,
            TypedDate::NotADate);
}

}  // namespace
