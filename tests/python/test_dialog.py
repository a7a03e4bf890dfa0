"""The widget in a QVBoxLayout of a QDialog: it gives way to the dialog's Escape and Return, keeps
its navigation keys, and is the layout's item as a CalendarPanel."""
import pytest
from PyQt6.QtCore import QDate, Qt
from PyQt6.QtTest import QTest
from PyQt6.QtWidgets import QDialog, QDialogButtonBox, QVBoxLayout

from calendarpanel import CalendarPanel


@pytest.fixture
def dialog(app):
    dialog = QDialog()
    buttons = QDialogButtonBox(QDialogButtonBox.StandardButton.Ok
                               | QDialogButtonBox.StandardButton.Cancel)
    buttons.accepted.connect(dialog.accept)
    buttons.rejected.connect(dialog.reject)
    layout = QVBoxLayout(dialog)
    layout.addWidget(CalendarPanel(selectedDate=QDate(2024, 3, 10)), 1)
    layout.addWidget(buttons)
    buttons.button(QDialogButtonBox.StandardButton.Ok).setDefault(True)
    dialog.show()
    dialog.activateWindow()  # no window manager on Xvfb does it
    assert QTest.qWaitForWindowActive(dialog)
    dialog.layout().itemAt(0).widget().setFocus()
    yield dialog
    dialog.close()


def calendar_of(dialog):
    return dialog.layout().itemAt(0).widget()


def test_the_layout_holds_the_calendar_as_a_calendar_panel(dialog):
    calendar = calendar_of(dialog)
    assert isinstance(calendar, CalendarPanel) and calendar.parent() is dialog
    assert calendar.selectedDate() == QDate(2024, 3, 10)
    assert dialog.minimumSizeHint().width() >= calendar.minimumSizeHint().width()


@pytest.mark.parametrize("key, result", [(Qt.Key.Key_Escape, QDialog.DialogCode.Rejected),
                                         (Qt.Key.Key_Return, QDialog.DialogCode.Accepted)])
def test_escape_and_return_close_the_dialog(dialog, key, result):
    QTest.keyClick(dialog.focusWidget(), Qt.Key.Key_Right)
    assert dialog.isVisible() and calendar_of(dialog).selectedDate() == QDate(2024, 3, 11)
    QTest.keyClick(dialog.focusWidget(), key)
    assert not dialog.isVisible()
    assert dialog.result() == result
    assert calendar_of(dialog).selectedDate() == QDate(2024, 3, 11)
