#!/usr/bin/env python3
"""calendar_dialog.py [--range] [YYYY-MM-DD]: a dialog to pick a date, or with --range a range
of dates, the example program in Python.

Shows a calendar panel, a label with the choice, OK and Cancel, with that date (today without
one); prints the date picked (the first and the last day of a range) when OK is pressed, and
exits with 1 when the dialog is cancelled. A double click on a day picks it; Return picks the
selection (the calendar's activated signal and the default OK button both accept, once).
"""
import sys

from PyQt6.QtCore import QDate, QLocale, Qt
from PyQt6.QtWidgets import QApplication, QDialog, QDialogButtonBox, QLabel, QVBoxLayout

from calendarpanel import CalendarPanel


class CalendarDialog(QDialog):
    def __init__(self, parent=None, mode=CalendarPanel.SelectionMode.SingleSelection):
        super().__init__(parent)
        single = mode == CalendarPanel.SelectionMode.SingleSelection
        self.setWindowTitle("Pick a date" if single else "Pick dates")
        self.calendar = CalendarPanel()
        self.calendar.setShowDate(True)
        self.calendar.setShowWeeks(True)
        self.calendar.setHolidays(["12/25/", "1/1/"])
        self.calendar.setColHoliday(Qt.GlobalColor.red)
        self.calendar.setSelectionMode(mode)
        self.label = QLabel()

        buttons = QDialogButtonBox(QDialogButtonBox.StandardButton.Ok
                                   | QDialogButtonBox.StandardButton.Cancel)
        buttons.accepted.connect(self.accept)
        buttons.rejected.connect(self.reject)
        # A double click picks its day; in a range the second press would start a new range.
        if single:
            self.calendar.activated.connect(self.accept)

        layout = QVBoxLayout(self)  # the layout gives the widgets to the dialog
        layout.addWidget(self.calendar, 1)
        layout.addWidget(self.label)
        layout.addWidget(buttons)
        buttons.button(QDialogButtonBox.StandardButton.Ok).setDefault(True)

        self.calendar.selectionChanged.connect(self.show_choice)
        self.show_choice()
        self.calendar.setFocus()

    def show_choice(self):
        locale = QLocale()
        start, end = self.calendar.selectionStart(), self.calendar.selectionEnd()
        if start == end:
            self.label.setText(locale.toString(start, QLocale.FormatType.LongFormat))
        else:
            short = QLocale.FormatType.ShortFormat
            self.label.setText(f"{locale.toString(start, short)} to "
                               f"{locale.toString(end, short)}, {start.daysTo(end) + 1} days")


def main():
    app = QApplication(sys.argv)
    args = sys.argv[1:]
    single = not args or args[0] != "--range"
    dialog = CalendarDialog(mode=CalendarPanel.SelectionMode.SingleSelection if single
                            else CalendarPanel.SelectionMode.RangeSelection)
    dates = args if single else args[1:]
    if dates:
        dialog.calendar.setSelectedDate(QDate.fromString(dates[0], Qt.DateFormat.ISODate))
    if dialog.exec() != QDialog.DialogCode.Accepted:
        return 1
    iso = Qt.DateFormat.ISODate
    if single:
        print(dialog.calendar.selectedDate().toString(iso))
    else:
        print(dialog.calendar.selectionStart().toString(iso),
              dialog.calendar.selectionEnd().toString(iso))
    return 0


if __name__ == "__main__":
    sys.exit(main())
