// Dates and lists between the platform and Qt, for the faces that show a control to Qt programs.
#pragma once

#include <QDate>
#include <QStringList>
#include <limits>

#include "calpanel/vcl/Classes.h"
#include "calpanel/vcl/System.h"

namespace vcl {

// The Julian day of 30 December 1899, day 0 of a TDateTime.
inline constexpr qint64 DayZero = 2415019;

inline QDate ToQDate(TDateTime value) {
  return QDate::fromJulianDay(DateTimeDay(value) + DayZero);
}

// An invalid date has no day: a control refuses it as it refuses any value without one.
inline TDateTime ToDateTime(QDate date) {
  return date.isValid() ? static_cast<TDateTime>(date.toJulianDay() - DayZero)
                        : std::numeric_limits<TDateTime>::quiet_NaN();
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
