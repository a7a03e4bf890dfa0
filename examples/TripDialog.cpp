/*
 * Builds the two date fields and ties them together: each change of the first day becomes the
 * earliest date of the last.
 */
#include "TripDialog.h"

#include <calpanel/CalendarPanel.h>
#include <calpanel/DateEdit.h>

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

TripDialog::TripDialog(QWidget* parent)
    : QDialog(parent), FFirst(new calpanel::DateEdit), FLast(new calpanel::DateEdit) {
  setWindowTitle("Plan a trip");
  // Allowed before the empty date is set, since a field may lack a date under this setting.
  FLast->setAllowEmpty(true);
  FLast->setDate(QDate());
  // Both calendars show the week numbers and the same holidays in red.
  for (calpanel::DateEdit* field : {FFirst, FLast}) {
    field->calendar()->setShowWeeks(true);
    field->calendar()->setHolidays({"12/25/", "1/1/"});
    field->calendar()->setColHoliday(Qt::red);
  }
  const auto follow = [this](QDate first) { FLast->setMinimumDate(first); };
  connect(FFirst, &calpanel::DateEdit::dateChanged, this, follow);
  // The signal reports later changes, so the limit for the starting date is set by hand.
  follow(FFirst->date());

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);

  // Rows added here make the fields children of the dialog, which deletes them.
  auto* layout = new QFormLayout(this);
  layout->addRow("&From:", FFirst);
  layout->addRow("&To (optional):", FLast);
  layout->addRow(buttons);
  FFirst->setFocus();
}
