// A dialog to pick a date, or a range of dates: a calendar panel, a label with the choice, OK
// and Cancel. A double click on a day picks it; Return picks the selection (the calendar's
// activated signal and the default OK button both accept, and the dialog closes once).
#pragma once

#include <calpanel/CalendarPanel.h>

#include <QDialog>

class QLabel;

class CalendarDialog : public QDialog {
 public:
  explicit CalendarDialog(QWidget* parent = nullptr, calpanel::CalendarPanel::SelectionMode mode =
                                                         calpanel::CalendarPanel::SingleSelection);

  calpanel::CalendarPanel* calendar() const { return FCalendar; }
  QLabel* label() const { return FLabel; }

 private:
  void showChoice();
  calpanel::CalendarPanel* FCalendar;
  QLabel* FLabel;
};
