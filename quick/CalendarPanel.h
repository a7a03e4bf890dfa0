// The calendar panel as a Qt Quick item (import CalendarPanel 1.0): one TCalenPnl shown in the
// scene, with QML properties that notify, the panel's signals, an implicit size, keys while the
// item has the active focus, taps on days and on the month buttons, decorations of single
// dates, and an accessible table of the days.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QDate>
#include <QList>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <memory>

#include "calpanel/vcl/qt/QuickHost.h"

class QTimer;

namespace Calpnl {
class TCalenPnl;
}

namespace calpanel::quick {

class CalendarPanel : public vcl::TQuickHostItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QDate selectedDate READ selectedDate WRITE setSelectedDate NOTIFY selectedDateChanged)
  Q_PROPERTY(bool showDate READ showDate WRITE setShowDate NOTIFY showDateChanged)
  Q_PROPERTY(bool showWeeks READ showWeeks WRITE setShowWeeks NOTIFY showWeeksChanged)
  Q_PROPERTY(bool germanDate READ germanDate WRITE setGermanDate NOTIFY germanDateChanged)
  Q_PROPERTY(bool useLongDate READ useLongDate WRITE setUseLongDate NOTIFY useLongDateChanged)
  Q_PROPERTY(DayWidth dayWidth READ dayWidth WRITE setDayWidth NOTIFY dayWidthChanged)
  Q_PROPERTY(QColor colHoliday READ colHoliday WRITE setColHoliday NOTIFY colHolidayChanged)
  Q_PROPERTY(QColor colSunday READ colSunday WRITE setColSunday NOTIFY colSundayChanged)
  Q_PROPERTY(QColor colSaturday READ colSaturday WRITE setColSaturday NOTIFY colSaturdayChanged)
  Q_PROPERTY(QColor colMarked READ colMarked WRITE setColMarked NOTIFY colMarkedChanged)
  Q_PROPERTY(QStringList holidays READ holidays WRITE setHolidays NOTIFY holidaysChanged)
  Q_PROPERTY(QStringList markdays READ markdays WRITE setMarkdays NOTIFY markdaysChanged)
  Q_PROPERTY(bool showButtonHints READ showButtonHints WRITE setShowButtonHints NOTIFY
                 showButtonHintsChanged)
  // Week rules, weekend, date range and today (quick/WeekRules.cpp).
  Q_PROPERTY(Qt::DayOfWeek firstDayOfWeek READ firstDayOfWeek WRITE setFirstDayOfWeek NOTIFY
                 firstDayOfWeekChanged)
  Q_PROPERTY(int minimalDaysInFirstWeek READ minimalDaysInFirstWeek WRITE setMinimalDaysInFirstWeek
                 NOTIFY minimalDaysInFirstWeekChanged)
  Q_PROPERTY(QList<int> weekendDays READ weekendDays WRITE setWeekendDays NOTIFY weekendDaysChanged)
  Q_PROPERTY(QDate minimumDate READ minimumDate WRITE setMinimumDate NOTIFY minimumDateChanged)
  Q_PROPERTY(QDate maximumDate READ maximumDate WRITE setMaximumDate NOTIFY maximumDateChanged)
  Q_PROPERTY(bool showToday READ showToday WRITE setShowToday NOTIFY showTodayChanged)
  Q_PROPERTY(DayNameFormat dayNameFormat READ dayNameFormat WRITE setDayNameFormat NOTIFY
                 dayNameFormatChanged)
  Q_PROPERTY(QString hoveredToolTip READ hoveredToolTip NOTIFY hoveredToolTipChanged)

 public:
  // Leading characters of each day name in the day header.
  enum DayWidth : int { OneChar, TwoChars, ThreeChars };
  Q_ENUM(DayWidth)
  // What the day header shows: dayWidth's leading characters of the short names, or the
  // locale's narrow, short or long day names whole.
  enum DayNameFormat : int { LeadingChars, NarrowNames, ShortNames, LongNames };
  Q_ENUM(DayNameFormat)
  // The mark a decoration draws on its day.
  enum Mark : int { NoMark, Dot, Badge };
  Q_ENUM(Mark)

  explicit CalendarPanel(QQuickItem* parent = nullptr);
  ~CalendarPanel() override;

  // The panel this item owns and shows; it lives as long as the item.
  Calpnl::TCalenPnl* panel() const;

  // Dates outside 0001-01-01 .. 9999-12-31 and invalid ones are refused with a warning and
  // the panel's beep; nothing changes.
  QDate selectedDate() const;
  void setSelectedDate(QDate date);
  bool showDate() const;
  void setShowDate(bool value);
  bool showWeeks() const;
  void setShowWeeks(bool value);
  bool germanDate() const;
  void setGermanDate(bool value);
  bool useLongDate() const;
  void setUseLongDate(bool value);
  DayWidth dayWidth() const;
  void setDayWidth(DayWidth value);
  // Colours are opaque; an invalid colour is refused with a warning.
  QColor colHoliday() const;
  void setColHoliday(const QColor& value);
  QColor colSunday() const;
  void setColSunday(const QColor& value);
  QColor colSaturday() const;
  void setColSaturday(const QColor& value);
  QColor colMarked() const;
  void setColMarked(const QColor& value);
  // Recurring days: "24.12." with germanDate, "12/24/" without; shown at once.
  QStringList holidays() const;
  void setHolidays(const QStringList& value);
  QStringList markdays() const;
  void setMarkdays(const QStringList& value);
  bool showButtonHints() const;
  void setShowButtonHints(bool value);

  // Week rules, weekend, date range and today. A property notifies once per real change,
  // whatever made it: germanDate sets the week rule, a range end may move the other end and the
  // selected date.
  // The weekday weeks begin on (Qt.Monday .. Qt.Sunday); the grid's first column.
  Qt::DayOfWeek firstDayOfWeek() const;
  void setFirstDayOfWeek(Qt::DayOfWeek value);
  // Week 1 of a year is the first week with at least this many of its days, 1..7.
  int minimalDaysInFirstWeek() const;
  void setMinimalDaysInFirstWeek(int value);
  // The weekend's days (Qt.Monday .. Qt.Sunday), in week order from Monday: colSunday where the
  // weekend ends, colSaturday on its other days.
  QList<int> weekendDays() const;
  void setWeekendDays(const QList<int>& value);
  // The dates that can be selected: a minimum after the maximum moves the maximum to it and the
  // other way round; the selected date moves into the range. Dates outside 0001..9999 and
  // invalid ones are refused with a warning and the beep.
  QDate minimumDate() const;
  void setMinimumDate(QDate date);
  QDate maximumDate() const;
  void setMaximumDate(QDate date);
  // Both ends at once; refused when either is, or when min is after max.
  Q_INVOKABLE void setDateRange(QDate min, QDate max);
  // Marks today's cell; the mark follows the clock across midnight.
  bool showToday() const;
  void setShowToday(bool value);
  // The number the week column shows for the row of that date; 0 outside 0001..9999.
  Q_INVOKABLE int weekNumber(QDate date) const;
  DayNameFormat dayNameFormat() const;
  void setDayNameFormat(DayNameFormat value);

  // Decorations of single dates (quick/Decorations.cpp), drawn over the weekend, holiday and
  // marked-day colours; a neighbouring month's day and an unavailable day stay grey. A
  // decoration is an object with any of: foreground, background, markColor (colours), bold,
  // italic, strikeOut, selectable (false: refused as a day outside the range), mark
  // (CalendarPanel.Dot or CalendarPanel.Badge; Badge when only a badge is given), badge (up to
  // three characters), toolTip, description (told to screen readers after the date). An empty
  // object clears the date's decoration; a wrong key or value is refused with a warning.
  Q_INVOKABLE void setDateDecoration(QDate date, const QVariantMap& decoration);
  // The date's decoration with every key, or an empty object when it has none.
  Q_INVOKABLE QVariantMap dateDecoration(QDate date) const;
  Q_INVOKABLE void clearDateDecorations();
  // The tooltip of the day under the hovering mouse, for a ToolTip to show: its decoration's
  // toolTip, else "Holiday" or "Marked day" for a day of the lists; empty elsewhere and once
  // the mouse has left the item.
  QString hoveredToolTip() const { return FHoveredToolTip; }

 signals:
  // The panel raised its date-change event: a tap on a day, a month button, a setter.
  void dateChanged(QDate date);
  // The selected date is another one, for any reason, the keys included.
  void selectedDateChanged(QDate date);
  void showDateChanged();
  void showWeeksChanged();
  void germanDateChanged();
  void useLongDateChanged();
  void dayWidthChanged();
  void colHolidayChanged();
  void colSundayChanged();
  void colSaturdayChanged();
  void colMarkedChanged();
  void holidaysChanged();
  void markdaysChanged();
  void showButtonHintsChanged();
  void firstDayOfWeekChanged();
  void minimalDaysInFirstWeekChanged();
  void weekendDaysChanged();
  void minimumDateChanged();
  void maximumDateChanged();
  void showTodayChanged();
  void dayNameFormatChanged();
  // A date's decoration was set or cleared.
  void dateDecorationsChanged();
  void hoveredToolTipChanged();

 protected:
  void hoverEnterEvent(QHoverEvent* event) override;
  void hoverMoveEvent(QHoverEvent* event) override;
  void hoverLeaveEvent(QHoverEvent* event) override;

 private:
  class Panel;
  void noteSelectedDate();
  // Runs a change of the panel, then emits the NOTIFY signal of each property whose value it
  // has altered, and the date's signals; a slot may destroy the item.
  void change(const std::function<void()>& set);

  std::unique_ptr<Panel> FPanel;
  QDate FSelected;
  QTimer* FTodayTimer;  // asks the panel every minute whether the day has changed
  QString FHoveredToolTip;
  void setHoveredToolTip(const QString& text);
  void noteHover(QPointF position);
};

}  // namespace calpanel::quick
