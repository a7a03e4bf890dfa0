// The calendar panel as a Qt widget: one TCalenPnl shown in a QWidget, with Qt properties and
// signals, size hints, focus and ownership as Qt programs expect of a widget. Everything else
// of the panel is reached through panel() (include "calpanel/panel/Calpnl.h" for it).
#pragma once

#include <QColor>
#include <QDate>
#include <QList>
#include <QLocale>
#include <QMap>
#include <QStringList>
#include <QTextCharFormat>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "calpanel/DayDecoration.h"

class QTimer;

namespace Calpnl {
class TCalenPnl;
}
namespace vcl {
class TStrings;
}

namespace calpanel {

class FocusRing;

class CalendarPanel : public QWidget {
  Q_OBJECT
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
  // Week rules, weekend, date range and today (widget/WeekRules.cpp).
  // The property system writes whatever number a form or a script gives into a weekday (an
  // unknown name in a form comes as -1), and a list of weekdays from Python or QML comes as a
  // QVariantList: the two properties take them as given and check them themselves.
  Q_PROPERTY(Qt::DayOfWeek firstDayOfWeek READ firstDayOfWeek WRITE writeFirstDayOfWeek NOTIFY
                 firstDayOfWeekChanged)
  Q_PROPERTY(int minimalDaysInFirstWeek READ minimalDaysInFirstWeek WRITE setMinimalDaysInFirstWeek
                 NOTIFY minimalDaysInFirstWeekChanged)
  Q_PROPERTY(QVariant weekendDays READ weekendDaysValue WRITE writeWeekendDays NOTIFY
                 weekendDaysChanged DESIGNABLE false)
  Q_PROPERTY(QDate minimumDate READ minimumDate WRITE setMinimumDate NOTIFY minimumDateChanged)
  Q_PROPERTY(QDate maximumDate READ maximumDate WRITE setMaximumDate NOTIFY maximumDateChanged)
  Q_PROPERTY(bool showToday READ isTodayShown WRITE setShowToday NOTIFY showTodayChanged)
  Q_PROPERTY(DayNameFormat dayNameFormat READ dayNameFormat WRITE setDayNameFormat NOTIFY
                 dayNameFormatChanged)
  // Selection modes, ranges and the shown month (widget/Selection.cpp).
  Q_PROPERTY(SelectionMode selectionMode READ selectionMode WRITE setSelectionMode NOTIFY
                 selectionModeChanged)
  Q_PROPERTY(int maximumRangeLength READ maximumRangeLength WRITE setMaximumRangeLength NOTIFY
                 maximumRangeLengthChanged)
  Q_PROPERTY(bool neighbourDaysSelectable READ neighbourDaysSelectable WRITE
                 setNeighbourDaysSelectable NOTIFY neighbourDaysSelectableChanged)

 public:
  // Leading characters of each day name in the day header. Any int is a value of the type, so
  // a wrong one that reaches the setter (from a form, say) is refused there.
  enum DayWidth : int { OneChar, TwoChars, ThreeChars };
  Q_ENUM(DayWidth)
  // What the day header shows: dayWidth's leading characters of the short names (the panel's
  // way), or the locale's narrow, short or long day names whole, which scripts such as Arabic
  // and Hebrew need (their short names share their first letters).
  enum DayNameFormat : int { LeadingChars, NarrowNames, ShortNames, LongNames };
  Q_ENUM(DayNameFormat)
  // How the calendar takes dates. NoSelection: it shows months and takes no date; every key
  // browses months. SingleSelection (the default): one selected date. RangeSelection: the days
  // from selectionStart() to selectionEnd(); Shift with the keys or a press, and a drag with the
  // left button, extend the range from its anchor; a plain key or press starts a new one.
  enum SelectionMode : int { NoSelection, SingleSelection, RangeSelection };
  Q_ENUM(SelectionMode)

  explicit CalendarPanel(QWidget* parent = nullptr);
  ~CalendarPanel() override;

  // The panel this widget owns and shows, for what the widget does not offer itself. A program
  // may read and set its properties and events (OnDateChange is the widget's own: set it and
  // the widget's signals stop) and use its month buttons. It must not destroy the panel or its
  // buttons, nor give them another parent or owner: they belong to the widget. A program that
  // deletes the panel anyway gets a warning and a new panel with the defaults in its place; a
  // deleted month button leaves the panel without it.
  Calpnl::TCalenPnl* panel() const;

  // The most bytes the texts drawn by all calendars in the program may keep for drawing them
  // again (4 MiB at first); the least recently drawn go first. Only the GUI thread may call it.
  static void setTextCacheBudget(qsizetype bytes);
  static qsizetype textCacheBudget();

  // The setters below refuse, with a warning, to work outside the GUI thread.

  // The selected date. Invalid dates and dates outside 1 January 0001 .. 31 December 9999
  // are refused as the panel refuses them: the warning beep, and nothing changes. In
  // RangeSelection it selects that one day; in NoSelection it only shows its month.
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

  // Colours are opaque; a colour that is not valid is refused with a warning and changes
  // nothing.
  QColor colHoliday() const;
  void setColHoliday(const QColor& value);
  QColor colSunday() const;
  void setColSunday(const QColor& value);
  QColor colSaturday() const;
  void setColSaturday(const QColor& value);
  QColor colMarked() const;
  void setColMarked(const QColor& value);

  // Recurring days: "24.12." with germanDate, "12/24/" without; shown at once. An entry that no
  // day can match is kept, with a warning that names it and the form it should have.
  QStringList holidays() const;
  void setHolidays(const QStringList& value);
  QStringList markdays() const;
  void setMarkdays(const QStringList& value);
  // The same lists from dates whose year plays no part, written in the current convention.
  // Invalid dates are left out with a warning.
  void setHolidayDates(const QList<QDate>& days);
  void setMarkdayDates(const QList<QDate>& days);

  bool showButtonHints() const;
  void setShowButtonHints(bool value);

  // Week rules, weekend, date range and today. Each NOTIFY signal fires once per real change,
  // never for a value refused or already held; germanDate changes the week rule too.
  // The weekday weeks begin on; the grid's first column.
  Qt::DayOfWeek firstDayOfWeek() const;
  void setFirstDayOfWeek(Qt::DayOfWeek value);
  // Week 1 of a year is the first week with at least this many of its days, 1..7; others are
  // refused with a warning.
  int minimalDaysInFirstWeek() const;
  void setMinimalDaysInFirstWeek(int value);
  // The days coloured as weekend, in week order from Monday: colSunday where the weekend ends
  // (the day after is a working day), colSaturday on its other days.
  QList<Qt::DayOfWeek> weekendDays() const;
  void setWeekendDays(const QList<Qt::DayOfWeek>& value);
  // The dates that can be selected, as QCalendarWidget has them: a minimum after the maximum
  // moves the maximum to it and the other way round; the selected date moves into the range.
  // Invalid dates and dates outside 0001..9999 are refused with a warning and the beep.
  QDate minimumDate() const;
  void setMinimumDate(QDate date);
  QDate maximumDate() const;
  void setMaximumDate(QDate date);
  // Both ends at once; refused when either is, or when min is after max.
  void setDateRange(QDate min, QDate max);
  // Marks today's cell; the mark follows the clock across midnight. (The slot showToday() shows
  // today's month, as QCalendarWidget's does.)
  bool isTodayShown() const;
  void setShowToday(bool value);
  // The number the week column shows for the row of that date under the current rules; 0 for
  // an invalid date or one outside 0001..9999.
  int weekNumber(QDate date) const;
  // Sets the first day, the minimal days and the weekend from ICU's week data for the locale,
  // or from QLocale's where ICU has none (minimal days then 4 for weeks from Monday, else 1).
  void setWeekRulesFromLocale(const QLocale& locale);
  // The names, the accessible names and the full dates come from the widget's locale() (which
  // follows setLocale and QLocale::setDefault). Day numbers stay in ASCII digits in every locale:
  // the holiday entries and stored forms are written with them.
  DayNameFormat dayNameFormat() const;
  void setDayNameFormat(DayNameFormat value);

  // The panel's own default size, 160 x 160, or the smallest readable size where that is
  // larger. A layout grows the widget up to the largest panel
  // (8192 x 8192); a widget made larger still shows the panel at that size and the rest in the
  // panel's face colour.
  QSize sizeHint() const override;
  // The smallest size at which every text of the grid and its headers fits its cell in the
  // panel's font with the current options.
  QSize minimumSizeHint() const override;

  // Decorations of single dates, drawn over the weekend, holiday and marked-day colours; a
  // neighbouring month's day and an unavailable day stay grey. They are data of the program:
  // no form stores them. Each date takes its text format's colours, bold (a weight of
  // QFont::Bold or more), italic, strike-out and tooltip over its decoration's; a date set here
  // wins over the provider's.
  // As QCalendarWidget: an invalid date clears every format.
  void setDateTextFormat(QDate date, const QTextCharFormat& format);
  QTextCharFormat dateTextFormat(QDate date) const;
  QMap<QDate, QTextCharFormat> dateTextFormat() const;
  // The typed form; an invalid date clears every decoration, an empty one clears the date's.
  void setDateDecoration(QDate date, const DayDecoration& decoration);
  DayDecoration dateDecoration(QDate date) const;
  // Asked for the dates on screen once each time another month is shown, or after
  // refreshDecorations; an empty function turns it off.
  using DecorationProvider = std::function<std::optional<DayDecoration>(QDate)>;
  void setDecorationProvider(DecorationProvider provider);
  void refreshDecorations();
  void refreshDecorations(QDate first, QDate last);
  // Selection modes and ranges. Changing the mode starts with the selected date selected.
  // selectedDate() is the current date in every mode: the selected one in SingleSelection, the
  // day the keys move from (the end a key or press moved last) in RangeSelection, the day of
  // the shown month the month keys step from in NoSelection.
  SelectionMode selectionMode() const;
  void setSelectionMode(SelectionMode mode);
  // The first and the last selected day; selectedDate() twice in SingleSelection, invalid
  // dates in NoSelection.
  QDate selectionStart() const;
  QDate selectionEnd() const;
  // Selects the days from one date to the other, in either order, in RangeSelection: the start
  // is the anchor and the end the current date. A range that holds a day outside the date range
  // or an unavailable day, or more days than maximumRangeLength, is refused with a warning and
  // the beep, and so is any range in the other modes.
  void setSelectedRange(QDate first, QDate last);
  // The most days a range may hold; 0 (the default) sets no limit. A shorter limit cuts the
  // range after its start; a negative one is refused with a warning.
  int maximumRangeLength() const;
  void setMaximumRangeLength(int days);
  // A press on a grey day of a neighbouring month (shown with showWeeks) goes to that day and
  // its month, except in NoSelection. On by default.
  bool neighbourDaysSelectable() const;
  void setNeighbourDaysSelectable(bool value);
  // The month on screen.
  int yearShown() const;
  int monthShown() const;

  // Whether resting the mouse on a day shows its tooltip (on by default).
  bool showDayToolTips() const { return m_dayToolTips; }
  void setShowDayToolTips(bool value);

 public slots:
  // Another month on screen, as QCalendarWidget has them. In SingleSelection the selected date
  // goes along, to the same day, or where the month is shorter as far before its end (as the
  // month buttons move it), with dateChanged; in the other modes the page moves alone and the
  // range stays. A month beyond 0001..9999 or without a day that can be selected is refused
  // with the beep; an invalid month or year number with a warning too.
  void setCurrentPage(int year, int month);
  void showNextMonth();
  void showPreviousMonth();
  void showNextYear();
  void showPreviousYear();
  // The month of the selected date (of the range's start); nothing in NoSelection.
  void showSelectedDate();
  void showToday();

 signals:
  // A press on a day that can be chosen, after the selection it made; in every mode.
  void clicked(QDate date);
  // A double click on such a day (one signal, and no second dateChanged), or Return or Enter
  // on the current date (not in NoSelection). Return and Enter still go on to the parent, so
  // in a dialog they also press its default button: the choice is confirmed either way.
  // Escape always goes on to the parent.
  void activated(QDate date);
  // Another month is on screen, for any reason.
  void currentPageChanged(int year, int month);
  // The selected days are others (selectionStart() or selectionEnd() changed), for any reason.
  void selectionChanged();
  void selectedRangeChanged(QDate start, QDate end);
  void selectionModeChanged(calpanel::CalendarPanel::SelectionMode mode);
  void maximumRangeLengthChanged(int days);
  void neighbourDaysSelectableChanged(bool value);
  // A date's format or decoration was set or cleared, or the provider changed.
  void dateDecorationsChanged();
  // The panel raised its date-change event: a press on a day, a month button, a setter.
  void dateChanged(QDate date);
  // The selected date is another one, for any reason, the keys included.
  void selectedDateChanged(QDate date);
  // Each property's value has changed, once per change made through the widget's setters.
  void showDateChanged(bool value);
  void showWeeksChanged(bool value);
  void germanDateChanged(bool value);
  void useLongDateChanged(bool value);
  void dayWidthChanged(calpanel::CalendarPanel::DayWidth value);
  void colHolidayChanged(const QColor& value);
  void colSundayChanged(const QColor& value);
  void colSaturdayChanged(const QColor& value);
  void colMarkedChanged(const QColor& value);
  void holidaysChanged(const QStringList& value);
  void markdaysChanged(const QStringList& value);
  void showButtonHintsChanged(bool value);
  void firstDayOfWeekChanged(Qt::DayOfWeek value);
  void minimalDaysInFirstWeekChanged(int value);
  void weekendDaysChanged(const QList<Qt::DayOfWeek>& value);
  void minimumDateChanged(QDate date);
  void maximumDateChanged(QDate date);
  void showTodayChanged(bool value);
  void dayNameFormatChanged(calpanel::CalendarPanel::DayNameFormat value);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // Follows the palette, the style, the font and the enabled state.
  void changeEvent(QEvent* event) override;

 private:
  class Panel;
  // The calendar of a date field's popup, which takes single dates only.
  friend class DatePopup;
  bool m_singleSelectionOnly = false;
  void attachPanel();
  bool refusedHere(const char* property) const;
  void replacePanel();
  // Emits selectedDateChanged, currentPageChanged and the selection's signals while the date,
  // the page or the selection differs from the one last told; false when a slot destroyed the
  // widget.
  bool noteChanges();
  // Calls the panel, then notes what changed unless a slot destroyed the widget.
  void notedAfter(const std::function<void(Calpnl::TCalenPnl&)>& call);
  void showChange();
  QWidget* host() const;
  QSize panelSize() const;

  // The widget as a Qt citizen (Appearance.cpp): the panel's colours from the palette, its font
  // from the widget's, one Tab stop.
  void followAppearance();
  void followFont();
  void followPalette();
  // The smallest readable size may have changed: layouts are told, and a widget that no layout
  // manages (one on a Designer form, say) grows to it.
  void readableSizeChanged();
  // The lists (DayLists.cpp).
  void setList(void (Calpnl::TCalenPnl::*set)(const vcl::TStrings&), const QStringList& value,
               QStringList (CalendarPanel::*get)() const,
               void (CalendarPanel::*changed)(const QStringList&), const char* property);

  FocusRing* m_ring;  // a child of the widget
  std::unique_ptr<Panel> m_panel;
  QDate m_selected;                        // the date selectedDateChanged told last
  QDate m_selectionStart, m_selectionEnd;  // the days selectionChanged told last
  std::pair<int, int> m_page{};            // the year and month currentPageChanged told last
  QDate m_beforeSecondPress;               // the date before the second press of a double click
  bool m_noting = false;                   // inside selectedDateChanged
  bool m_followsFont = false;              // the panel's font is the widget's

  // Week rules, weekend, date range and today: the values last announced, for NOTIFY.
  struct Rules {
    Qt::DayOfWeek firstDay;
    int minimalDays;
    QList<Qt::DayOfWeek> weekend;
    QDate minimum, maximum;
    bool today;
  };
  Rules rules() const;
  void setUpRules();
  // The two properties' own reading and writing (see above).
  void writeFirstDayOfWeek(const Qt::DayOfWeek& stored);
  QVariant weekendDaysValue() const;
  void writeWeekendDays(const QVariant& value);
  void noteRules();
  Rules m_rules{};

  // Decorations of single dates, as the program gave them.
  void pushDecoration(QDate date);
  QMap<QDate, QTextCharFormat> m_formats;
  QMap<QDate, DayDecoration> m_decorations;
  bool m_dayToolTips = true;
  QTimer* m_todayTimer = nullptr;  // asks the panel every minute whether the day has changed
};

}  // namespace calpanel
