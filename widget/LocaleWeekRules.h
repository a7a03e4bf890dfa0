// A locale's week data: the first weekday, the minimal days in week 1 and the weekend.
#pragma once

#include <QList>
#include <QLocale>

namespace calpanel {

struct LocaleWeekRules {
  Qt::DayOfWeek firstDay = Qt::Monday;
  int minimalDays = 4;
  QList<Qt::DayOfWeek> weekend;  // in week order from Monday
};

// ICU's data for the locale's language and territory; QLocale's where ICU has none, with 4
// minimal days for weeks from Monday and 1 for any other, the commonest pairings.
LocaleWeekRules WeekRulesOf(const QLocale& locale);

}  // namespace calpanel
