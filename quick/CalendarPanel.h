// The calendar panel as a Qt Quick item (import CalendarPanel 1.0): one TCalenPnl shown in the
// scene, with QML properties that notify, the panel's signals, an implicit size, keys while the
// item has the active focus, taps, drags and the wheel, selection modes and ranges, decorations
// of single dates, and an accessible table of the days.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QDate>
#include <QList>
#include <QLocale>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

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
  // The two weekday properties check the numbers they are given themselves (see below).
  Q_PROPERTY(Qt::DayOfWeek firstDayOfWeek READ firstDayOfWeek WRITE writeFirstDayOfWeek NOTIFY
                 firstDayOfWeekChanged)
  Q_PROPERTY(int minimalDaysInFirstWeek READ minimalDaysInFirstWeek WRITE setMinimalDaysInFirstWeek
                 NOTIFY minimalDaysInFirstWeekChanged)
  Q_PROPERTY(
      QVariant weekendDays READ weekendDaysValue WRITE writeWeekendDays NOTIFY weekendDaysChanged)
  Q_PROPERTY(QDate minimumDate READ minimumDate WRITE setMinimumDate NOTIFY minimumDateChanged)
  Q_PROPERTY(QDate maximumDate READ maximumDate WRITE setMaximumDate NOTIFY maximumDateChanged)
  Q_PROPERTY(bool showToday READ showToday WRITE setShowToday NOTIFY showTodayChanged)
  Q_PROPERTY(DayNameFormat dayNameFormat READ dayNameFormat WRITE setDayNameFormat NOTIFY
                 dayNameFormatChanged)
  Q_PROPERTY(QString hoveredToolTip READ hoveredToolTip NOTIFY hoveredToolTipChanged)
  // Selection modes, ranges and the shown month (quick/Selection.cpp).
  Q_PROPERTY(SelectionMode selectionMode READ selectionMode WRITE setSelectionMode NOTIFY
                 selectionModeChanged)
  Q_PROPERTY(QDate selectionStart READ selectionStart NOTIFY selectionChanged)
  Q_PROPERTY(QDate selectionEnd READ selectionEnd NOTIFY selectionChanged)
  Q_PROPERTY(int maximumRangeLength READ maximumRangeLength WRITE setMaximumRangeLength NOTIFY
                 maximumRangeLengthChanged)
  Q_PROPERTY(bool neighbourDaysSelectable READ neighbourDaysSelectable WRITE
                 setNeighbourDaysSelectable NOTIFY neighbourDaysSelectableChanged)
  Q_PROPERTY(int yearShown READ yearShown NOTIFY currentPageChanged)
  Q_PROPERTY(int monthShown READ monthShown NOTIFY currentPageChanged)
  Q_PROPERTY(QLocale locale READ locale WRITE setLocale RESET resetLocale NOTIFY localeChanged)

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
  // How the calendar takes dates, as the widget's: NoSelection shows months and takes no date;
  // SingleSelection (the default) one selected date; RangeSelection the days from
  // selectionStart to selectionEnd, extended from the anchor by Shift with a key or a tap and by
  // a drag, started anew by a plain key or tap.
  enum SelectionMode : int { NoSelection, SingleSelection, RangeSelection };
  Q_ENUM(SelectionMode)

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

  // Selection modes and ranges, as the widget has them (quick/Selection.cpp). selectedDate is
  // the current date in every mode: the selected one, the range's end moved last, or the day
  // the month keys step from. Changing the mode starts with the current date selected.
  SelectionMode selectionMode() const;
  void setSelectionMode(SelectionMode mode);
  // The first and the last selected day; selectedDate twice in SingleSelection, invalid dates
  // in NoSelection.
  QDate selectionStart() const;
  QDate selectionEnd() const;
  // Selects the days from one date to the other, in either order, in RangeSelection. A range
  // over a day that cannot be chosen or longer than maximumRangeLength is refused with a
  // warning and the beep, and so is any range in the other modes.
  Q_INVOKABLE void setSelectedRange(QDate first, QDate last);
  // The most days a range may hold; 0 (the default) sets no limit; negative ones are refused.
  int maximumRangeLength() const;
  void setMaximumRangeLength(int days);
  // A tap on a grey day of a neighbouring month goes to that day and its month, except in
  // NoSelection. On by default, as in the widget.
  bool neighbourDaysSelectable() const;
  void setNeighbourDaysSelectable(bool value);
  // The month on screen.
  int yearShown() const;
  int monthShown() const;
  // Another month on screen. In SingleSelection the selected date goes along (as the month
  // buttons move it), with dateChanged; in the other modes the page moves alone. A month beyond
  // 0001..9999 or without a day that can be chosen is refused with the beep.
  Q_INVOKABLE void setCurrentPage(int year, int month);
  Q_INVOKABLE void showNextMonth();
  Q_INVOKABLE void showPreviousMonth();
  Q_INVOKABLE void showNextYear();
  Q_INVOKABLE void showPreviousYear();
  // The month of the selected date (of the range's start); nothing in NoSelection.
  Q_INVOKABLE void showSelectedDate();
  // The month of today: the widget's showToday(), named apart from the property showToday.
  Q_INVOKABLE void showTodaysMonth();

  // The locale of the day and month names, the accessible names and the full dates: the
  // program's default locale (Qt.locale()) when the item is made, and again after a reset.
  QLocale locale() const { return FLocale; }
  void setLocale(const QLocale& value);
  void resetLocale();
  // The names this item reads from its locale.
  QLocale ItemLocale() const override { return FLocale; }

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
  // A tap on a day that can be chosen, after the selection it made; in every mode.
  void clicked(QDate date);
  // A double tap on such a day (one signal, and no second dateChanged), or Return or Enter on
  // the current date (not in NoSelection); Return and Enter still go on to the parent.
  void activated(QDate date);
  // Another month is on screen, for any reason.
  void currentPageChanged(int year, int month);
  // The selected days are others, for any reason.
  void selectionChanged();
  void selectedRangeChanged(QDate start, QDate end);
  void selectionModeChanged();
  void maximumRangeLengthChanged();
  void neighbourDaysSelectableChanged();
  void localeChanged();

 protected:
  void hoverEnterEvent(QHoverEvent* event) override;
  void hoverMoveEvent(QHoverEvent* event) override;
  void hoverLeaveEvent(QHoverEvent* event) override;

 private:
  class Panel;
  // Emits selectedDateChanged, currentPageChanged and the selection's signals while the date,
  // the page or the selection differs from the one last told, and follows the day under a
  // resting mouse; false when a slot destroyed the item.
  bool noteChanges();
  // Runs a change of the panel, then emits the NOTIFY signal of each property whose value it
  // has altered, and the date's, page's and selection's signals; a slot may destroy the item.
  void change(const std::function<void()>& set);

  std::unique_ptr<Panel> FPanel;
  QDate FSelected;                       // the date selectedDateChanged told last
  QDate FSelectionStart, FSelectionEnd;  // the days selectionChanged told last
  std::pair<int, int> FPage{};           // the year and month currentPageChanged told last
  QDate FBeforeSecondPress;              // the date before the second press of a double tap
  bool FNoting = false;                  // inside noteChanges
  QTimer* FTodayTimer;                   // asks the panel every minute whether the day changed
  QLocale FLocale;
  QString FHoveredToolTip;
  std::optional<QPointF> FHover;  // where the mouse rests over the item
  void setHoveredToolTip(const QString& text);
  void noteHover();
  // QML stores any number in an enumeration, and one outside 0..7 is no Qt::DayOfWeek to load:
  // the writer reads the number itself. The weekend is a list of numbers (Qt.Monday ..
  // Qt.Sunday), or one alone; an entry of another kind or a fraction is refused by name.
  void writeFirstDayOfWeek(const Qt::DayOfWeek& stored);
  QVariant weekendDaysValue() const;
  void writeWeekendDays(const QVariant& value);
};

}  // namespace calpanel::quick
