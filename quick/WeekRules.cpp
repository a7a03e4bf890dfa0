// The item's week rules, weekend, date range and today: Qt's weekdays and dates as the panel's.
#include <QTimer>

#include "CalendarPanel.h"
#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/qt/Conversions.h"

namespace calpanel::quick {

namespace {

// Carries the week and date settings between Qt's types and the control behind panel(), which
// holds them: getters read it at each call, and setters convert the value and hand it over inside
// change(). A weekday or day count out of range ends in a warning before change(), so the panel is
// not touched. Dates differ: a bad one is warned of and still passed on, leaving the refusal to
// the panel. The write functions accept looser values, reduce them to weekday numbers and finish
// in the typed setters.
Calpnl::TCalDayOfWeek ToPanelDay(int day) {
  return static_cast<Calpnl::TCalDayOfWeek>(vcl::SundayBasedDay(static_cast<Qt::DayOfWeek>(day)));
}

// Warns of a date the panel will refuse.
void WarnOfDate(const char* property, QDate date) {
  // Invalid dates are sorted out first, as they have no year, month and day to print.
  if (!date.isValid())
    qWarning("CalendarPanel: %s (invalid) is no day of the calendar; kept", property);
  else if (!vcl::InDateYears(date))
    qWarning(
        "CalendarPanel: %s %s is outside 0001-01-01..9999-12-31; kept", property,
        qPrintable(QString::asprintf("%04d-%02d-%02d", date.year(), date.month(), date.day())));
}

}  // namespace

Qt::DayOfWeek CalendarPanel::firstDayOfWeek() const {
  return vcl::QtDayOf(panel()->GetFirstDayOfWeek());
}

void CalendarPanel::setFirstDayOfWeek(Qt::DayOfWeek value) {
  // An enum parameter can carry a number outside Monday to Sunday, so it is tested before
  // ToPanelDay converts it.
  if (!vcl::IsQtDay(value)) {
    qWarning("CalendarPanel: firstDayOfWeek %d is no weekday; kept", static_cast<int>(value));
    return;
  }
  change([&] { panel()->SetFirstDayOfWeek(ToPanelDay(value)); });
}

void CalendarPanel::writeFirstDayOfWeek(const Qt::DayOfWeek& stored) {
  // The stored value is tested as a plain number and becomes a Qt::DayOfWeek again only once it is
  // known to be a weekday.
  const int number = vcl::StoredDayNumber(stored);
  if (!vcl::IsQtDay(number)) {
    qWarning("CalendarPanel: firstDayOfWeek %d is no weekday (Qt.Monday .. Qt.Sunday); kept",
             number);
    return;
  }
  setFirstDayOfWeek(static_cast<Qt::DayOfWeek>(number));
}

int CalendarPanel::minimalDaysInFirstWeek() const {
  return panel()->GetMinimalDaysInFirstWeek();
}

void CalendarPanel::setMinimalDaysInFirstWeek(int value) {
  if (value < 1 || value > 7) {
    qWarning("CalendarPanel: minimalDaysInFirstWeek %d is outside 1..7; kept", value);
    return;
  }
  change([&] { panel()->SetMinimalDaysInFirstWeek(value); });
}

QList<int> CalendarPanel::weekendDays() const {
  QList<int> days;
  // Qt counts Monday as 1 and Sunday as 7, so the list comes out ascending and without duplicates,
  // whatever order was set: a weekend given as 7, 6, 6 is listed as 6, 7.
  for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
    if (panel()->GetWeekendDays().Contains(ToPanelDay(day))) days << day;
  return days;
}

void CalendarPanel::setWeekendDays(const QList<int>& value) {
  Calpnl::TCalDayOfWeeks days;
  // The set is completed before change(), so one bad entry drops the whole list, not just itself.
  // An empty list passes an empty set.
  for (const int day : value) {
    if (!vcl::IsQtDay(day)) {
      qWarning("CalendarPanel: weekendDays holds %d, no weekday; kept", day);
      return;
    }
    days.Include(ToPanelDay(day));
  }
  change([&] { panel()->SetWeekendDays(days); });
}

QVariant CalendarPanel::weekendDaysValue() const {
  QVariantList days;
  for (const int day : weekendDays()) days << day;
  return days;
}

void CalendarPanel::writeWeekendDays(const QVariant& value) {
  // A string stays one entry even where QVariant could turn it into a list; a lone value such as 6
  // becomes a list of one.
  const bool list = value.typeId() != QMetaType::QString && value.canConvert<QVariantList>();
  QList<int> days;
  for (const QVariant& entry : list ? value.toList() : QVariantList{value}) {
    const std::optional<int> day = vcl::WeekdayNumberIn(entry);
    if (!day) {
      qWarning("CalendarPanel: weekendDays holds %s, no weekday (Qt.Monday .. Qt.Sunday); kept",
               qPrintable(vcl::ShownValue(entry)));
      return;
    }
    days << *day;
  }
  setWeekendDays(days);
}

QDate CalendarPanel::minimumDate() const {
  return vcl::ToQDate(panel()->GetMinDate());
}

void CalendarPanel::setMinimumDate(QDate date) {
  WarnOfDate("minimumDate", date);
  change([&] { panel()->SetMinDate(vcl::ToDateTime(date)); });  // refused with the beep
}

QDate CalendarPanel::maximumDate() const {
  return vcl::ToQDate(panel()->GetMaxDate());
}

void CalendarPanel::setMaximumDate(QDate date) {
  WarnOfDate("maximumDate", date);
  change([&] { panel()->SetMaxDate(vcl::ToDateTime(date)); });
}

void CalendarPanel::setDateRange(QDate min, QDate max) {
  WarnOfDate("minimumDate", min);
  WarnOfDate("maximumDate", max);
  // Compared only when both dates lie in the calendar's years, since the others have been warned
  // of above. Equal dates make a range of one day and raise no warning.
  if (vcl::InDateYears(min) && vcl::InDateYears(max) && min > max)
    qWarning("CalendarPanel: date range %s..%s is empty; kept",
             qPrintable(min.toString(Qt::ISODate)), qPrintable(max.toString(Qt::ISODate)));
  // Both ends go over in one call, so no range of the new start with the old end arises in
  // between.
  change([&] { panel()->SetDateRange(vcl::ToDateTime(min), vcl::ToDateTime(max)); });
}

bool CalendarPanel::showToday() const {
  return panel()->GetShowToday();
}

void CalendarPanel::setShowToday(bool value) {
  // The timer runs only while today is shown; setting true again restarts its interval.
  if (value)
    FTodayTimer->start();
  else
    FTodayTimer->stop();
  change([&] { panel()->SetShowToday(value); });
}

int CalendarPanel::weekNumber(QDate date) const {
  // A date outside the calendar's years gives 0 and never reaches the conversion.
  return vcl::InDateYears(date) ? panel()->WeekNo(vcl::ToDateTime(date)) : 0;
}

}  // namespace calpanel::quick
