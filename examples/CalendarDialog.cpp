#include "CalendarDialog.h"

#include <calpanel/CalendarPanel.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

CalendarDialog::CalendarDialog(QWidget* parent)
    : QDialog(parent), FCalendar(new calpanel::CalendarPanel), FLabel(new QLabel) {
  setWindowTitle("Pick a date");
  FCalendar->setShowDate(true);
  FCalendar->setShowWeeks(true);
  FCalendar->setHolidays({"12/25/", "1/1/"});
  FCalendar->setColHoliday(Qt::red);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FCalendar, 1);
  layout->addWidget(FLabel);
  layout->addWidget(buttons);
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);  // in the dialog: its default button

  const auto showDate = [this](QDate date) {
    FLabel->setText(QLocale().toString(date, QLocale::LongFormat));
  };
  connect(FCalendar, &calpanel::CalendarPanel::selectedDateChanged, this, showDate);
  showDate(FCalendar->selectedDate());
  FCalendar->setFocus();
}
