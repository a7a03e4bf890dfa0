// Reading what a person types into a date field: words for nearby days, +N and -N days from
// today, and dates in the formats given (numeric ones leniently, with one- or two-digit days and
// months and two-digit years; those with month or day names through the locale).
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

namespace calpanel {

struct TypedDate {
  enum Kind { Empty, Date, NotADate };
  Kind kind = NotADate;
  QDate date;  // for Date: a valid date, not yet checked against any range
};

// The text trimmed; formats are tried in their order. today anchors the words, +N and -N, and
// the century of two-digit years.
TypedDate ReadTypedDate(const QString& text, const QLocale& locale, const QStringList& formats,
                        QDate today);

// The days from today that a word of the locale's language means (English where the language
// has no words here), matched without regard to case.
std::optional<int> DayOffsetOfWord(const QString& word, const QLocale& locale);

// The year of a two-digit year: the one in the hundred years from 80 before today's year to 19
// after it.
int YearOfTwoDigits(int twoDigits, QDate today);

// A format with a two-digit year widened to four digits, so that every year shows whole.
QString WithFullYear(const QString& format);

}  // namespace calpanel
