// trip_dialog [YYYY-MM-DD]: shows the trip dialog with that first day (today without one) and
// prints the first and last day when OK is pressed ("open" for a last day left empty); exits
// with 1 when the dialog is cancelled.
#include <calpanel/DateEdit.h>

#include <QApplication>
#include <cstdio>

#include "TripDialog.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  TripDialog dialog;
  if (argc > 1) dialog.firstDay()->setDate(QDate::fromString(argv[1], Qt::ISODate));
  if (dialog.exec() != QDialog::Accepted) return 1;
  const QDate last = dialog.lastDay()->date();
  std::printf("%s %s\n", qPrintable(dialog.firstDay()->date().toString(Qt::ISODate)),
              last.isValid() ? qPrintable(last.toString(Qt::ISODate)) : "open");
  return 0;
}
