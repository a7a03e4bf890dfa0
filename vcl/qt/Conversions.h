// Dates, weekdays and lists between the platform and Qt, for the faces that show a control to
// Qt programs.
#pragma once

#include <QDate>
#include <QStringList>
#include <QVariant>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <type_traits>

#include "calpanel/vcl/Classes.h"
#include "calpanel/vcl/DateRoutines.h"

namespace vcl {

// The Julian day of 30 December 1899, day 0 of a TDateTime.
inline constexpr qint64 DayZero = 2415019;

inline QDate ToQDate(TDateTime value) {
  return QDate::fromJulianDay(DateTimeDay(value) + DayZero);
}

// A day that may be missing (a range not yet chosen) as an invalid QDate.
inline QDate ToQDate(const std::optional<TDateTime>& day) {
  return day ? ToQDate(*day) : QDate();
}

// An invalid date has no day: a control refuses it as it refuses any value without one.
inline TDateTime ToDateTime(QDate date) {
  return date.isValid() ? static_cast<TDateTime>(date.toJulianDay() - DayZero)
                        : std::numeric_limits<TDateTime>::quiet_NaN();
}

// Whether the date is valid and lies in 0001..9999, the years a TDateTime's day may have.
inline bool InDateYears(QDate date) {
  return date.isValid() && date >= QDate(1, 1, 1) && date <= QDate(9999, 12, 31);
}

// Qt numbers the weekdays 1 = Monday .. 7 = Sunday; the platform counts 0 = Sunday .. 6.
inline int SundayBasedDay(Qt::DayOfWeek day) {
  return static_cast<int>(day) % 7;
}

inline Qt::DayOfWeek QtDayOf(int sundayBased) {
  return static_cast<Qt::DayOfWeek>(sundayBased == 0 ? 7 : sundayBased);
}

inline bool IsQtDay(int day) {
  return day >= Qt::Monday && day <= Qt::Sunday;
}

// The number a weekday object holds, read as a number: the property system (forms, Python,
// QML) stores any number in one, and a number outside 0..7 is no value of Qt::DayOfWeek to
// load as the enumeration.
inline int StoredDayNumber(const Qt::DayOfWeek& day) {
  std::make_signed_t<std::underlying_type_t<Qt::DayOfWeek>> number;
  static_assert(sizeof number == sizeof day && sizeof number == sizeof(int));
  std::memcpy(&number, &day, sizeof number);
  return number;
}

// A weekday given as a value of the property system: a Qt::DayOfWeek or a whole number in
// 1 (Monday) .. 7 (Sunday); a text, a flag or a fraction is none.
inline std::optional<int> WeekdayNumberIn(const QVariant& value) {
  if (value.metaType() == QMetaType::fromType<Qt::DayOfWeek>()) {
    const int day = StoredDayNumber(*static_cast<const Qt::DayOfWeek*>(value.constData()));
    return IsQtDay(day) ? std::optional(day) : std::nullopt;
  }
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: {
      const double number = value.toDouble();
      if (number >= 1 && number <= 7 && number == std::floor(number))
        return static_cast<int>(number);
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

// A value as a warning names it: a text in quotes, a number or a flag as itself, else its type.
inline QString ShownValue(const QVariant& value) {
  if (value.metaType() == QMetaType::fromType<Qt::DayOfWeek>())
    return QString::number(StoredDayNumber(*static_cast<const Qt::DayOfWeek*>(value.constData())));
  if (value.typeId() == QMetaType::QString) return u'"' + value.toString() + u'"';
  if (!value.isNull() && value.canConvert<QString>()) return value.toString();
  return value.isValid() ? QString::fromLatin1(value.metaType().name())
                         : QStringLiteral("undefined");
}

inline QStringList ToQStringList(const TStrings& list) {
  QStringList result;
  for (int i = 0; i < list.Count(); ++i) result << QString::fromStdString(list[i]);
  return result;
}

inline void AssignList(TStrings& to, const QStringList& from) {
  to.Clear();
  for (const QString& entry : from) to.Add(entry.toStdString());
}

}  // namespace vcl
