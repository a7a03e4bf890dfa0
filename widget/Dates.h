// Dates between Qt and the panel: a QDate and the TDateTime of its day.
#pragma once

#include <QDate>
#include <limits>

#include "calpanel/vcl/DateRoutines.h"

namespace calpanel {

// The Julian day of 30 December 1899, day 0 of a TDateTime.
inline constexpr qint64 DayZero = 2415019;

inline QDate ToQDate(vcl::TDateTime value) {
  return QDate::fromJulianDay(vcl::DateTimeDay(value) + DayZero);
}

// An invalid date has no day: the panel refuses it as it refuses any value without one.
inline vcl::TDateTime ToDateTime(QDate date) {
  return date.isValid() ? static_cast<vcl::TDateTime>(date.toJulianDay() - DayZero)
                        : std::numeric_limits<vcl::TDateTime>::quiet_NaN();
}

// Whether the date is valid and lies in 0001..9999, the years the panel holds.
inline bool InPanelYears(QDate date) {
  return date.isValid() && date >= QDate(1, 1, 1) && date <= QDate(9999, 12, 31);
}

}  // namespace calpanel
