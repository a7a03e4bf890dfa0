// The calendar panel as a Qt Quick item (import CalendarPanel 1.0): one TCalenPnl shown in the
// scene, with QML properties that notify, the panel's signals, an implicit size, keys while the
// item has the active focus, and taps on days and on the month buttons.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QDate>
#include <QStringList>
#include <memory>

#include "calpanel/vcl/qt/QuickHost.h"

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

 public:
  // Leading characters of each day name in the day header.
  enum DayWidth : int { OneChar, TwoChars, ThreeChars };
  Q_ENUM(DayWidth)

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

 private:
  class Panel;
  void noteSelectedDate();
  // Runs a setter of the panel and emits the signal when the property's value changed.
  template <typename Get, typename Set>
  void change(Get get, Set set, void (CalendarPanel::*notify)());

  std::unique_ptr<Panel> FPanel;
  QDate FSelected;
};

}  // namespace calpanel::quick
