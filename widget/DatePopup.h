// The popup of a date field: the calendar panel and a "No date" button in a frame that closes
// when a press lands outside it. A click on a day or Return (the calendar's clicked and
// activated) takes the date, Delete (with empty dates allowed) or the button takes no date,
// Escape closes it and takes nothing.
#pragma once

#include <QDate>
#include <QFrame>

class QPushButton;

namespace calpanel {

class CalendarPanel;

class DatePopup : public QFrame {
  Q_OBJECT

 public:
  explicit DatePopup(QWidget* field);

  CalendarPanel* calendar() const { return m_calendar; }
  void setAllowEmpty(bool allow);
  // Closes the popup and then, once the event being handled is done, emits picked(date); an
  // invalid date is "no date". A slot may so delete the field, the popup and its panel.
  void take(QDate date);

 signals:
  void picked(QDate date);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  CalendarPanel* m_calendar;
  QPushButton* m_noDate;
};

}  // namespace calpanel
