// calendar_dialog [YYYY-MM-DD]: shows the dialog with that date (today without one) and prints
// the date picked when OK is pressed; exits with 1 when the dialog is cancelled.
#include <calpanel/CalendarPanel.h>

#include <QApplication>
#include <cstdio>

#include "CalendarDialog.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  CalendarDialog dialog;
  if (argc > 1) dialog.calendar()->setSelectedDate(QDate::fromString(argv[1], Qt::ISODate));
  if (dialog.exec() != QDialog::Accepted) return 1;
  std::printf("%s\n", qPrintable(dialog.calendar()->selectedDate().toString(Qt::ISODate)));
  return 0;
}
