// calendar_dialog [--range] [YYYY-MM-DD]: shows the dialog with that date (today without one)
// and prints the date picked when OK is pressed, or with --range the first and the last day
// picked; exits with 1 when the dialog is cancelled.
#include <calpanel/CalendarPanel.h>

#include <QApplication>
#include <cstdio>
#include <cstring>

#include "CalendarDialog.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool range = argc > 1 && std::strcmp(argv[1], "--range") == 0;
  CalendarDialog dialog(nullptr, range ? calpanel::CalendarPanel::RangeSelection
                                       : calpanel::CalendarPanel::SingleSelection);
  if (argc > (range ? 2 : 1))
    dialog.calendar()->setSelectedDate(QDate::fromString(argv[range ? 2 : 1], Qt::ISODate));
  if (dialog.exec() != QDialog::Accepted) return 1;
  const auto iso = [](QDate date) { return date.toString(Qt::ISODate); };
  if (range)
    std::printf("%s %s\n", qPrintable(iso(dialog.calendar()->selectionStart())),
                qPrintable(iso(dialog.calendar()->selectionEnd())));
  else
    std::printf("%s\n", qPrintable(iso(dialog.calendar()->selectedDate())));
  return 0;
}
