#include "TypedDate.h"

#include <optional>

namespace calpanel {

namespace {

// The parts of a date format: a run of one letter (a field) or literal text.
struct FormatPart {
  QChar letter;  // null for literal text
  int length = 0;
  QString literal;
};

// Splits a format as Qt writes them: runs of letters are fields, text in single quotes and
// every other character literal ('' is a quote).
QList<FormatPart> PartsOf(const QString& format) {
  QList<FormatPart> parts;
  for (qsizetype i = 0; i < format.size();) {
    const QChar c = format[i];
    if (c == u'\'') {
      QString text;
      for (++i; i < format.size(); ++i) {
        if (format[i] != u'\'') {
          text += format[i];
        } else if (i + 1 < format.size() && format[i + 1] == u'\'') {
          text += u'\'';
          ++i;
        } else {
          break;
        }
      }
      ++i;  // the closing quote
      parts.append({{}, 0, text.isEmpty() ? QStringLiteral("'") : text});
    } else if (c.isLetter()) {
      qsizetype end = i;
      while (end < format.size() && format[end] == c) ++end;
      parts.append({c, static_cast<int>(end - i), {}});
      i = end;
    } else {
      parts.append({{}, 0, QString(c)});
      ++i;
    }
  }
  return parts;
}

// Whether every field is a day, month or year written in digits.
bool IsNumeric(const QList<FormatPart>& parts) {
  for (const FormatPart& part : parts) {
    if (part.letter.isNull()) continue;
    const bool dayOrMonth = (part.letter == u'd' || part.letter == u'M') && part.length <= 2;
    const bool year = part.letter == u'y' && (part.length == 2 || part.length == 4);
    if (!dayOrMonth && !year) return false;
  }
  return true;
}

// Up to most decimal digits of any script from pos; the count read goes to digits.
int ReadNumber(const QString& text, qsizetype& pos, int most, int& digits) {
  int value = 0;
  for (digits = 0; digits < most && pos < text.size() && text[pos].isDigit(); ++digits, ++pos)
    value = value * 10 + text[pos].digitValue();
  return value;
}

// The text in a numeric format: days and months of one or two digits, years of two digits
// (in today's window) or of three or four; spaces in the format match any run of spaces.
std::optional<QDate> ReadNumeric(const QString& text, const QList<FormatPart>& parts, QDate today) {
  int year = 0, month = 0, day = 0;
  bool hasYear = false, hasMonth = false, hasDay = false;
  qsizetype pos = 0;
  for (const FormatPart& part : parts) {
    if (part.letter.isNull()) {
      for (const QChar c : part.literal) {
        if (c.isSpace()) {
          while (pos < text.size() && text[pos].isSpace()) ++pos;
        } else if (pos < text.size() && text[pos].toCaseFolded() == c.toCaseFolded()) {
          ++pos;
        } else {
          return std::nullopt;
        }
      }
      continue;
    }
    int digits = 0;
    if (part.letter == u'y') {
      year = ReadNumber(text, pos, 4, digits);
      if (digits < 2) return std::nullopt;
      if (digits == 2) year = YearOfTwoDigits(year, today);
      hasYear = true;
    } else {
      const int value = ReadNumber(text, pos, 2, digits);
      if (digits == 0) return std::nullopt;
      (part.letter == u'd' ? day : month) = value;
      (part.letter == u'd' ? hasDay : hasMonth) = true;
    }
  }
  if (pos != text.size() || !hasYear || !hasMonth || !hasDay) return std::nullopt;
  const QDate date(year, month, day);
  return date.isValid() ? std::optional(date) : std::nullopt;
}

// "+3" or "-1", spaces allowed after the sign: days from today.
std::optional<QDate> ReadDaysFromToday(const QString& text, QDate today) {
  if (text.size() < 2 || (text[0] != u'+' && text[0] != u'-')) return std::nullopt;
  qsizetype pos = 1;
  while (pos < text.size() && text[pos].isSpace()) ++pos;
  int digits = 0;
  const int days = ReadNumber(text, pos, 5, digits);
  if (digits == 0 || pos != text.size()) return std::nullopt;
  return today.addDays(text[0] == u'+' ? days : -days);
}

}  // namespace

int YearOfTwoDigits(int twoDigits, QDate today) {
  const int first = today.year() - 80;
  const int year = first - first % 100 + twoDigits;  // first's century
  return year < first ? year + 100 : year;
}

QString WithFullYear(const QString& format) {
  QString result;
  bool quoted = false;
  for (qsizetype i = 0; i < format.size(); ++i) {
    const QChar c = format[i];
    if (c == u'\'') quoted = !quoted;
    const bool twoYs = !quoted && c == u'y' && i + 1 < format.size() && format[i + 1] == u'y' &&
                       (i == 0 || format[i - 1] != u'y') &&
                       (i + 2 == format.size() || format[i + 2] != u'y');
    if (twoYs) {
      result += QStringLiteral("yyyy");
      ++i;
    } else {
      result += c;
    }
  }
  return result;
}

TypedDate ReadTypedDate(const QString& typed, const QLocale& locale, const QStringList& formats,
                        QDate today) {
  const QString text = typed.trimmed();
  if (text.isEmpty()) return {TypedDate::Empty, {}};
  if (const std::optional<int> days = DayOffsetOfWord(text, locale))
    return {TypedDate::Date, today.addDays(*days)};
  if (const std::optional<QDate> date = ReadDaysFromToday(text, today))
    return {TypedDate::Date, *date};
  for (const QString& format : formats) {
    const QList<FormatPart> parts = PartsOf(format);
    std::optional<QDate> date;
    if (IsNumeric(parts))
      date = ReadNumeric(text, parts, today);
    else if (const QDate named = locale.toDate(text, format); named.isValid())
      date = named;
    if (date) return {TypedDate::Date, *date};
  }
  return {TypedDate::NotADate, {}};
}

}  // namespace calpanel
