#!/usr/bin/env python3
"""calendar_dialog.py [YYYY-MM-DD]: a dialog to pick a date, the example program in Python.

Shows a calendar panel, a label with the selected date, OK and Cancel, with that date (today
without one); prints the date picked when OK is pressed, and exits with 1 when the dialog is
cancelled.
"""
import sys

from PyQt6.QtCore import QDate, QLocale, Qt
from PyQt6.QtWidgets import QApplication, QDialog, QDialogButtonBox, QLabel, QVBoxLayout

from calendarpanel import CalendarPanel


class CalendarDialog(QDialog):
    def __init__(self, parent=None):
        super().__init__(parent)
        self.setWindowTitle("Pick a date")
        self.calendar = CalendarPanel()
        self.calendar.setShowDate(True)
        self.calendar.setShowWeeks(True)
        self.calendar.setHolidays(["12/25/", "1/1/"])
        self.calendar.setColHoliday(Qt.GlobalColor.red)
        self.label = QLabel()

        buttons = QDialogButtonBox(QDialogButtonBox.StandardButton.Ok
                                   | QDialogButtonBox.StandardButton.Cancel)
        buttons.accepted.connect(self.accept)
        buttons.rejected.connect(self.reject)

        layout = QVBoxLayout(self)  # the layout gives the widgets to the dialog
        layout.addWidget(self.calendar, 1)
        layout.addWidget(self.label)
        layout.addWidget(buttons)
        buttons.button(QDialogButtonBox.StandardButton.Ok).setDefault(True)

        self.calendar.selectedDateChanged.connect(self.show_date)
        self.show_date(self.calendar.selectedDate())
        self.calendar.setFocus()

    def show_date(self, date):
        self.label.setText(QLocale().toString(date, QLocale.FormatType.LongFormat))


def main():
    app = QApplication(sys.argv)
    dialog = CalendarDialog()
    if len(sys.argv) > 1:
        dialog.calendar.setSelectedDate(QDate.fromString(sys.argv[1], Qt.DateFormat.ISODate))
    if dialog.exec() != QDialog.DialogCode.Accepted:
        return 1
    print(dialog.calendar.selectedDate().toString(Qt.DateFormat.ISODate))
    return 0


if __name__ == "__main__":
    sys.exit(main())
