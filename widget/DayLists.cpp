// The holiday and marked-day lists of a calendar widget: as strings, with a warning for each
// entry that no day can match, and from dates whose year plays no part.
#include <QRegularExpression>
#include <set>
#include <string>

#include "calpanel/CalendarPanel.h"
#include "calpanel/calendar/Holidays.h"
#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/qt/Conversions.h"

namespace calpanel {

namespace {

calendar::TConvention ConventionOf(const Calpnl::TCalenPnl& panel) {
  return panel.GetGermanDate() ? calendar::TConvention::German : calendar::TConvention::English;
}

// The key of a day of a month, as the panel compares it with the entries.
QString Key(int month, int day, calendar::TConvention convention) {
  return QString::fromStdString(*calendar::HolidayKey(std::to_string(day), month, convention));
}

// Every key that some day of some year can match (29 February among them).
const std::set<QString>& Keys(calendar::TConvention convention) {
  static const auto make = [](calendar::TConvention c) {
    std::set<QString> keys;
    for (int month = 1; month <= 12; ++month)
      for (int day = 1; day <= Calpnl::TCalenPnl::DaysInMonth(month, 2000); ++day)
        keys.insert(Key(month, day, c));
    return keys;
  };
  static const std::set<QString> english = make(calendar::TConvention::English),
                                 german = make(calendar::TConvention::German);
  return convention == calendar::TConvention::German ? german : english;
}

// The key that an entry most likely means, read by its separators: "25.12." day first,
// "12/25" month first, "2026-12-25" year, month, day; empty when it names no day.
QString Meant(const QString& entry, calendar::TConvention convention) {
  static const QRegularExpression number("\\d+");
  QList<int> n;
  for (auto it = number.globalMatch(entry); it.hasNext();) n << it.next().captured().toInt();
  int month = 0, day = 0;
  if (n.size() == 3 && entry.contains('-')) {
    month = n[1], day = n[2];
  } else if (n.size() == 2) {
    const bool dayFirst = entry.contains('.');
    month = dayFirst ? n[1] : n[0];
    day = dayFirst ? n[0] : n[1];
  }
  if (month < 1 || month > 12 || day < 1 || day > Calpnl::TCalenPnl::DaysInMonth(month, 2000))
    return {};
  return Key(month, day, convention);
}

void WarnUnmatched(const QStringList& entries, calendar::TConvention convention,
                   const char* property) {
  const std::set<QString>& keys = Keys(convention);
  for (const QString& entry : entries) {
    if (keys.count(entry)) continue;
    const QString meant = Meant(entry, convention);
    const QString form = convention == calendar::TConvention::German
                             ? QStringLiteral("D.M., such as \"24.12.\"")
                             : QStringLiteral("M/D/, such as \"12/24/\"");
    qWarning("calpanel::CalendarPanel: %s entry \"%s\" matches no day; %s", property,
             qPrintable(entry),
             qPrintable(meant.isEmpty() ? "entries read " + form : "write it \"" + meant + "\""));
  }
}

QStringList KeysOf(const QList<QDate>& days, calendar::TConvention convention,
                   const char* property) {
  QStringList keys;
  for (const QDate& day : days) {
    if (day.isValid())
      keys << Key(day.month(), day.day(), convention);
    else
      qWarning("calpanel::CalendarPanel: %s: a day that is not a valid date; left out", property);
  }
  return keys;
}

}  // namespace

void CalendarPanel::setList(void (Calpnl::TCalenPnl::*set)(const vcl::TStrings&),
                            const QStringList& value, QStringList (CalendarPanel::*get)() const,
                            void (CalendarPanel::*changed)(const QStringList&),
                            const char* property) {
  if (refusedHere(property)) return;
  WarnUnmatched(value, ConventionOf(*panel()), property);
  const QStringList before = (this->*get)();
  vcl::TStringList entries;
  for (const QString& entry : value) entries.Add(entry.toStdString());
  (panel()->*set)(entries);  // the panel copies them
  showChange();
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

void CalendarPanel::setHolidayDates(const QList<QDate>& days) {
  setHolidays(KeysOf(days, ConventionOf(*panel()), "holidayDates"));
}

void CalendarPanel::setMarkdayDates(const QList<QDate>& days) {
  setMarkdays(KeysOf(days, ConventionOf(*panel()), "markdayDates"));
}

}  // namespace calpanel
