"""Shared by the module's tests: the application, a shown window whose layout holds one calendar
on 10 March 2024, and the widget's warnings as they come."""
import pytest
from PyQt6.QtCore import QDate, QtMsgType, qInstallMessageHandler
from PyQt6.QtTest import QTest
from PyQt6.QtWidgets import QApplication, QVBoxLayout, QWidget


@pytest.fixture(scope="session")
def app():
    return QApplication.instance() or QApplication([])


@pytest.fixture
def calendar(app):
    from calendarpanel import CalendarPanel  # here: the install test imports its own

    window = QWidget()
    layout = QVBoxLayout(window)
    layout.setContentsMargins(0, 0, 0, 0)
    calendar = CalendarPanel()
    layout.addWidget(calendar)
    calendar.setSelectedDate(QDate(2024, 3, 10))
    window.show()
    assert QTest.qWaitForWindowExposed(window)
    yield calendar
    window.close()


@pytest.fixture
def warnings(app):
    """The warnings the calendar writes while the test runs."""
    messages = []

    def keep(kind, context, text):
        if kind == QtMsgType.QtWarningMsg and text.startswith("calpanel::"):
            messages.append(text)

    previous = qInstallMessageHandler(keep)
    yield messages
    qInstallMessageHandler(previous)


class Recorder:
    """The dates each of the calendar's two signals carried."""

    def __init__(self, calendar):
        self.date_changed = []
        self.selected_date_changed = []
        calendar.dateChanged.connect(self.date_changed.append)
        calendar.selectedDateChanged.connect(self.selected_date_changed.append)


@pytest.fixture
def signals(calendar):
    return Recorder(calendar)
