// The widget's week rules, weekend, date range and today: conversions to the panel's values,
// and one NOTIFY signal per property that a call has really changed.
#include <QPointer>
#include <QTimer>

#include "LocaleWeekRules.h"
#include "calpanel/CalendarPanel.h"
#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/qt/Conversions.h"
#include "calpanel/vcl/qt/HostBridge.h"

namespace calpanel {

namespace {

Calpnl::TCalDayOfWeek ToPanelDay(Qt::DayOfWeek day) {
  return static_cast<Calpnl::TCalDayOfWeek>(vcl::SundayBasedDay(day));
}

// A date as the warnings write it; ISO's own form stops at 9999.
QString DateText(QDate date) {
  return QString::asprintf("%04d-%02d-%02d", date.year(), date.month(), date.day());
}

// Warns of a date the panel will refuse, as selectedDate does.
void WarnOfDate(const char* property, QDate date) {
  if (!date.isValid())
    qWarning("calpanel::CalendarPanel: %s (invalid) is no day of the calendar; kept", property);
  else if (!vcl::InDateYears(date))
    qWarning("calpanel::CalendarPanel: %s %s is outside 0001-01-01..9999-12-31; kept", property,
             qPrintable(DateText(date)));
}

}  // namespace

CalendarPanel::Rules CalendarPanel::rules() const {
  return {firstDayOfWeek(), minimalDaysInFirstWeek(), weekendDays(), minimumDate(), maximumDate(),
          isTodayShown()};
}

void CalendarPanel::setUpRules() {
  m_rules = rules();
  // A panel in place of a deleted one starts with today unmarked.
  if (m_todayTimer) return m_todayTimer->stop();
  m_todayTimer = new QTimer(this);
  m_todayTimer->setInterval(60 * 1000);
  connect(m_todayTimer, &QTimer::timeout, this, [this] { panel()->UpdateToday(); });
}

// A new date range may have moved the date or started the range again.
void CalendarPanel::noteRules() {
  const QPointer<CalendarPanel> alive(this);
  const Rules now = rules();
  const Rules before = std::exchange(m_rules, now);
  if (now.firstDay != before.firstDay) emit firstDayOfWeekChanged(now.firstDay);
  if (now.minimalDays != before.minimalDays) emit minimalDaysInFirstWeekChanged(now.minimalDays);
  if (now.weekend != before.weekend) emit weekendDaysChanged(now.weekend);
  if (now.minimum != before.minimum) emit minimumDateChanged(now.minimum);
  if (now.maximum != before.maximum) emit maximumDateChanged(now.maximum);
  if (now.today != before.today) emit showTodayChanged(now.today);
  if (alive) noteChanges();
}

Qt::DayOfWeek CalendarPanel::firstDayOfWeek() const {
  return vcl::QtDayOf(panel()->GetFirstDayOfWeek());
}

void CalendarPanel::setFirstDayOfWeek(Qt::DayOfWeek value) {
  if (refusedHere("firstDayOfWeek")) return;
  if (!vcl::IsQtDay(value)) {
    qWarning("calpanel::CalendarPanel: firstDayOfWeek %d is no weekday%s; kept",
             static_cast<int>(value),
             value == 0 ? " (a name or number outside Monday..Sunday)" : "");
    return;
  }
  const QPointer<CalendarPanel> alive(this);  // a decoration provider may delete it
  panel()->SetFirstDayOfWeek(ToPanelDay(value));
  if (!alive) return;
  noteRules();
  updateGeometry();  // the day names change columns
}

// The number the property system stored, named in the warning when it is no weekday.
void CalendarPanel::writeFirstDayOfWeek(const Qt::DayOfWeek& stored) {
  const int number = vcl::StoredDayNumber(stored);
  if (vcl::IsQtDay(number)) return setFirstDayOfWeek(static_cast<Qt::DayOfWeek>(number));
  if (refusedHere("firstDayOfWeek")) return;
  qWarning(
      "calpanel::CalendarPanel: firstDayOfWeek %d is no weekday (a name or number outside "
      "Monday..Sunday); kept",
      number);
}

int CalendarPanel::minimalDaysInFirstWeek() const {
  return panel()->GetMinimalDaysInFirstWeek();
}

void CalendarPanel::setMinimalDaysInFirstWeek(int value) {
  if (refusedHere("minimalDaysInFirstWeek")) return;
  if (value < 1 || value > 7) {
    qWarning("calpanel::CalendarPanel: minimalDaysInFirstWeek %d is outside 1..7; kept", value);
    return;
  }
  panel()->SetMinimalDaysInFirstWeek(value);
  noteRules();
}

QList<Qt::DayOfWeek> CalendarPanel::weekendDays() const {
  QList<Qt::DayOfWeek> days;
  for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
    if (panel()->GetWeekendDays().Contains(ToPanelDay(static_cast<Qt::DayOfWeek>(day))))
      days << static_cast<Qt::DayOfWeek>(day);
  return days;
}

QVariant CalendarPanel::weekendDaysValue() const {
  return QVariant::fromValue(weekendDays());
}

// A list of weekdays or of numbers; an entry that is neither (a text, a flag, a fraction, a
// number outside Monday..Sunday) is refused by its value.
void CalendarPanel::writeWeekendDays(const QVariant& value) {
  if (refusedHere("weekendDays")) return;
  if (value.typeId() == QMetaType::QString || !value.canConvert<QVariantList>()) {
    qWarning("calpanel::CalendarPanel: weekendDays given a %s, no list of weekdays; kept",
             value.metaType().name() ? value.metaType().name() : "value of no type");
    return;
  }
  QList<Qt::DayOfWeek> days;
  for (const QVariant& entry : value.toList()) {
    const std::optional<int> day = vcl::WeekdayNumberIn(entry);
    if (!day) {
      qWarning("calpanel::CalendarPanel: weekendDays holds %s, no weekday; kept",
               qPrintable(vcl::ShownValue(entry)));
      return;
    }
    days << static_cast<Qt::DayOfWeek>(*day);
  }
  setWeekendDays(days);
}

void CalendarPanel::setWeekendDays(const QList<Qt::DayOfWeek>& value) {
  if (refusedHere("weekendDays")) return;
  Calpnl::TCalDayOfWeeks days;
  for (const Qt::DayOfWeek day : value) {
    if (!vcl::IsQtDay(day)) {
      qWarning("calpanel::CalendarPanel: weekendDays holds %d, no weekday; kept",
               static_cast<int>(day));
      return;
    }
    days.Include(ToPanelDay(day));
  }
  panel()->SetWeekendDays(days);
  noteRules();
}

QDate CalendarPanel::minimumDate() const {
  return vcl::ToQDate(panel()->GetMinDate());
}

// A narrower range may move the selected date, and a slot of dateChanged may destroy the widget.
void CalendarPanel::setMinimumDate(QDate date) {
  if (refusedHere("minimumDate")) return;
  WarnOfDate("minimumDate", date);
  const QPointer<CalendarPanel> alive(this);
  panel()->SetMinDate(vcl::ToDateTime(date));  // the panel refuses a date outside with the beep
  if (alive) noteRules();
}

QDate CalendarPanel::maximumDate() const {
  return vcl::ToQDate(panel()->GetMaxDate());
}

void CalendarPanel::setMaximumDate(QDate date) {
  if (refusedHere("maximumDate")) return;
  WarnOfDate("maximumDate", date);
  const QPointer<CalendarPanel> alive(this);
  panel()->SetMaxDate(vcl::ToDateTime(date));
  if (alive) noteRules();
}

void CalendarPanel::setDateRange(QDate min, QDate max) {
  if (refusedHere("dateRange")) return;
  WarnOfDate("minimumDate", min);
  WarnOfDate("maximumDate", max);
  if (vcl::InDateYears(min) && vcl::InDateYears(max) && min > max)
    qWarning("calpanel::CalendarPanel: date range %s..%s is empty; kept", qPrintable(DateText(min)),
             qPrintable(DateText(max)));
  const QPointer<CalendarPanel> alive(this);
  panel()->SetDateRange(vcl::ToDateTime(min), vcl::ToDateTime(max));
  if (alive) noteRules();
}

bool CalendarPanel::isTodayShown() const {
  return panel()->GetShowToday();
}

void CalendarPanel::setShowToday(bool value) {
  if (refusedHere("showToday")) return;
  panel()->SetShowToday(value);
  if (value)
    m_todayTimer->start();
  else
    m_todayTimer->stop();
  noteRules();
}

int CalendarPanel::weekNumber(QDate date) const {
  if (!vcl::InDateYears(date)) return 0;
  return panel()->WeekNo(vcl::ToDateTime(date));
}

void CalendarPanel::setWeekRulesFromLocale(const QLocale& locale) {
  if (refusedHere("weekRulesFromLocale")) return;
  const LocaleWeekRules week = WeekRulesOf(locale);
  const QPointer<CalendarPanel> alive(this);  // a decoration provider may delete it
  {
    const vcl::TRepaintBatch oneRepaint(*panel());
    panel()->SetFirstDayOfWeek(ToPanelDay(week.firstDay));
    if (!alive) return;
    panel()->SetMinimalDaysInFirstWeek(week.minimalDays);
    Calpnl::TCalDayOfWeeks days;
    for (const Qt::DayOfWeek day : week.weekend) days.Include(ToPanelDay(day));
    panel()->SetWeekendDays(days);
  }
  if (!alive) return;
  noteRules();
  updateGeometry();
}

}  // namespace calpanel
