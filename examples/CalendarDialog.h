// A dialog to pick a date: a calendar panel, a label with the selected date, OK and Cancel.
#pragma once

#include <QDialog>

class QLabel;

namespace calpanel {
class CalendarPanel;
}

class CalendarDialog : public QDialog {
 public:
  explicit CalendarDialog(QWidget* parent = nullptr);

  calpanel::CalendarPanel* calendar() const { return FCalendar; }
  QLabel* label() const { return FLabel; }

 private:
  calpanel::CalendarPanel* FCalendar;
  QLabel* FLabel;
};
