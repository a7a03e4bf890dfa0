#!/usr/bin/env python3
"""trip_dialog.py [YYYY-MM-DD]: a dialog to plan a trip with two date fields, the example program
in Python.

The first day (that date, today without one), and the last day, which may be left open and is
never before the first; OK and Cancel. Prints the first and the last day when OK is pressed
("open" for a last day left empty), and exits with 1 when the dialog is cancelled.
"""
import sys

from PyQt6.QtCore import QDate, Qt
from PyQt6.QtWidgets import QApplication, QDialog, QDialogButtonBox, QFormLayout

from calendarpanel import DateEdit


class TripDialog(QDialog):
    def __init__(self, parent=None):
        super().__init__(parent)
        self.setWindowTitle("Plan a trip")
        self.first_day = DateEdit()
        self.last_day = DateEdit(allowEmpty=True)
        self.last_day.setDate(QDate())
        # Both calendars show the week numbers and the same holidays in red.
        for field in (self.first_day, self.last_day):
            field.calendar().setShowWeeks(True)
            field.calendar().setHolidays(["12/25/", "1/1/"])
            field.calendar().setColHoliday(Qt.GlobalColor.red)
        self.first_day.dateChanged.connect(self.last_day.setMinimumDate)
        self.last_day.setMinimumDate(self.first_day.date())

        buttons = QDialogButtonBox(QDialogButtonBox.StandardButton.Ok
                                   | QDialogButtonBox.StandardButton.Cancel)
        buttons.accepted.connect(self.accept)
        buttons.rejected.connect(self.reject)
        buttons.button(QDialogButtonBox.StandardButton.Ok).setDefault(True)

        layout = QFormLayout(self)  # the layout gives the fields to the dialog
        layout.addRow("&From:", self.first_day)
        layout.addRow("&To (optional):", self.last_day)
        layout.addRow(buttons)
        self.first_day.setFocus()


def main():
    app = QApplication(sys.argv)
    dialog = TripDialog()
    if len(sys.argv) > 1:
        dialog.first_day.setDate(QDate.fromString(sys.argv[1], Qt.DateFormat.ISODate))
    if dialog.exec() != QDialog.DialogCode.Accepted:
        return 1
    iso = Qt.DateFormat.ISODate
    last = dialog.last_day.date()
    print(dialog.first_day.date().toString(iso), last.toString(iso) if last.isValid() else "open")
    return 0


if __name__ == "__main__":
    sys.exit(main())
