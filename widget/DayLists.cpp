// The holiday and marked-day lists of a calendar widget: as strings, with a warning for each
// entry that no day can match, and from dates whose year plays no part.
#include "calpanel/CalendarPanel.h"
#include "calpanel/calendar/Holidays.h"
#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/qt/Conversions.h"

namespace calpanel {

namespace {

// Read from the panel at each call, so keys are written and entries checked by the convention in
// force at that moment.
calendar::TConvention ConventionOf(const Calpnl::TCalenPnl& panel) {
  return panel.GetGermanDate() ? calendar::TConvention::German : calendar::TConvention::English;
}

// Only warns: setList still hands the unmatched entries to the panel.
void WarnUnmatched(const QStringList& entries, calendar::TConvention convention,
                   const char* property) {
  for (const QString& entry : entries)
    if (const auto advice = calendar::UnmatchedEntryAdvice(entry.toStdString(), convention))
      qWarning("calpanel::CalendarPanel: %s entry \"%s\" matches no day; %s", property,
               qPrintable(entry), advice->c_str());
}

// Only month and day reach the key, so 25 December 2024 and 25 December 2025 give the same string
// twice; duplicates stay in the list.
QStringList KeysOf(const QList<QDate>& days, calendar::TConvention convention,
                   const char* property) {
  QStringList keys;
  for (const QDate& day : days) {
    if (day.isValid())
      keys << QString::fromStdString(calendar::DayKey(day.month(), day.day(), convention));
    else
      qWarning("calpanel::CalendarPanel: %s: a day that is not a valid date; left out", property);
  }
  return keys;
}

}  // namespace

// Both lists share this path, told apart by the member pointers for setter, getter and signal.
// When refusedHere returns true, nothing is checked, stored or emitted.
void CalendarPanel::setList(void (Calpnl::TCalenPnl::*set)(const vcl::TStrings&),
                            const QStringList& value, QStringList (CalendarPanel::*get)() const,
                            void (CalendarPanel::*changed)(const QStringList&),
                            const char* property) {
  if (refusedHere(property)) return;
  WarnUnmatched(value, ConventionOf(*panel()), property);
  // Must be read before the setter runs, since the getter asks the panel for its present list.
  const QStringList before = (this->*get)();
  vcl::TStringList entries;
  for (const QString& entry : value) entries.Add(entry.toStdString());
  (panel()->*set)(entries);  // the panel copies them
  showChange();
  // Emitted last, so a slot that calls the getter finds the new list. Order counts in the
  // comparison: the same entries rearranged are a change.
  if (value != before) emit(this->*changed)(value);
}

QStringList CalendarPanel::holidays() const {
  return vcl::ToQStringList(panel()->GetHolidays());
}

void CalendarPanel::setHolidays(const QStringList& value) {
  setList(&Calpnl::TCalenPnl::SetHolidays, value, &CalendarPanel::holidays,
          &CalendarPanel::holidaysChanged, "holidays");
}

QStringList CalendarPanel::markdays() const {
  return vcl::ToQStringList(panel()->GetMarkdays());
}

void CalendarPanel::setMarkdays(const QStringList& value) {
  setList(&Calpnl::TCalenPnl::SetMarkdays, value, &CalendarPanel::markdays,
          &CalendarPanel::markdaysChanged, "markdays");
}

// The dates become strings here and are not kept, so holidaysChanged carries the keys. KeysOf runs
// before setList can refuse, so its warnings for invalid dates appear even then.
void CalendarPanel::setHolidayDates(const QList<QDate>& days) {
  setHolidays(KeysOf(days, ConventionOf(*panel()), "holidayDates"));
}

// An empty list, or one with only invalid dates, empties the marked days.
void CalendarPanel::setMarkdayDates(const QList<QDate>& days) {
  setMarkdays(KeysOf(days, ConventionOf(*panel()), "markdayDates"));
}

}  // namespace calpanel
