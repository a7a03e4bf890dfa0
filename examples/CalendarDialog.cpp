/*
 * Builds the dialog around one calendar and keeps the label in step with it. The calendar is set
 * up first, then the buttons, the layout and the label's connection; from there each selection
 * change runs showChoice, which reads the selection back from the calendar.
 */
#include "CalendarDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

CalendarDialog::CalendarDialog(QWidget* parent, calpanel::CalendarPanel::SelectionMode mode)
    : QDialog(parent), FCalendar(new calpanel::CalendarPanel), FLabel(new QLabel) {
  using calpanel::CalendarPanel;
  setWindowTitle(mode == CalendarPanel::RangeSelection ? "Pick dates" : "Pick a date");
  FCalendar->setShowDate(true);
  FCalendar->setShowWeeks(true);
  FCalendar->setHolidays({"12/25/", "1/1/"});
  FCalendar->setColHoliday(Qt::red);
  FCalendar->setSelectionMode(mode);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // A double click picks its day; in a range the second press would start a new range.
  if (mode == CalendarPanel::SingleSelection)
    connect(FCalendar, &CalendarPanel::activated, this, &QDialog::accept);

  // The layout belongs to the dialog, so the widgets added to it become the dialog's children and
  // are deleted with it.
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FCalendar, 1);
  layout->addWidget(FLabel);
  layout->addWidget(buttons);
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);  // in the dialog: its default button

  connect(FCalendar, &CalendarPanel::selectionChanged, this, &CalendarDialog::showChoice);
  // The connection reports later changes; this call fills the label for the selection already
  // there.
  showChoice();
  FCalendar->setFocus();
}

void CalendarDialog::showChoice() {
  const QLocale locale;
  const QDate start = FCalendar->selectionStart(), end = FCalendar->selectionEnd();
  // A range of one day reads as a single date. Otherwise both ends count: from the 3rd to the 5th
  // daysTo gives 2, plus 1 makes 3 days.
  if (start == end)
    FLabel->setText(locale.toString(start, QLocale::LongFormat));
  else
    FLabel->setText(QString("%1 to %2, %3 days")
                        .arg(locale.toString(start, QLocale::ShortFormat),
                             locale.toString(end, QLocale::ShortFormat))
                        .arg(start.daysTo(end) + 1));
}
