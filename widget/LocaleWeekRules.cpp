// A locale's week data from ICU's calendar, which holds it per territory.
#include "LocaleWeekRules.h"

#include <unicode/ucal.h>

#include <memory>
#include <optional>

namespace calpanel {

namespace {

// ICU numbers the weekdays 1 = Sunday .. 7 = Saturday, Qt 1 = Monday .. 7 = Sunday.
Qt::DayOfWeek FromIcuDay(int day) {
  return static_cast<Qt::DayOfWeek>(day == UCAL_SUNDAY ? 7 : day - 1);
}

struct CloseCalendar {
  void operator()(UCalendar* calendar) const { ucal_close(calendar); }
};

// None when ICU knows nothing of the locale and would answer with its root's data.
std::optional<LocaleWeekRules> FromIcu(const QLocale& locale) {
  if (locale.language() == QLocale::C) return std::nullopt;
  const QByteArray id = locale.name().toLatin1();
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<UCalendar, CloseCalendar> calendar(
      ucal_open(nullptr, 0, id.constData(), UCAL_GREGORIAN, &status));
  if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING) return std::nullopt;
  LocaleWeekRules rules;
  rules.firstDay = FromIcuDay(ucal_getAttribute(calendar.get(), UCAL_FIRST_DAY_OF_WEEK));
  rules.minimalDays = ucal_getAttribute(calendar.get(), UCAL_MINIMAL_DAYS_IN_FIRST_WEEK);
  // A day on which the weekend begins or ends during the day counts as a weekend day.
  for (int qtDay = Qt::Monday; qtDay <= Qt::Sunday; ++qtDay) {
    const auto icuDay = static_cast<UCalendarDaysOfWeek>(qtDay % 7 + 1);
    if (ucal_getDayOfWeekType(calendar.get(), icuDay, &status) != UCAL_WEEKDAY)
      rules.weekend << static_cast<Qt::DayOfWeek>(qtDay);
  }
  if (U_FAILURE(status) || rules.minimalDays < 1 || rules.minimalDays > 7) return std::nullopt;
  return rules;
}

LocaleWeekRules FromQLocale(const QLocale& locale) {
  LocaleWeekRules rules;
  rules.firstDay = locale.firstDayOfWeek();
  rules.minimalDays = rules.firstDay == Qt::Monday ? 4 : 1;
  const QList<Qt::DayOfWeek> working = locale.weekdays();
  for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
    if (!working.contains(static_cast<Qt::DayOfWeek>(day)))
      rules.weekend << static_cast<Qt::DayOfWeek>(day);
  return rules;
}

}  // namespace

LocaleWeekRules WeekRulesOf(const QLocale& locale) {
  return FromIcu(locale).value_or(FromQLocale(locale));
}

}  // namespace calpanel
