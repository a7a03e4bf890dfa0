"""Who deletes a calendar or a date field, in every order, each in a Python of its own that must
end cleanly: a widget with a parent lives as long as the parent, one without as long as its
Python object, the calendar of a field as long as the field, and nothing is deleted twice,
whether the objects go before the interpreter ends or with it."""
import subprocess
import sys
import textwrap

import pytest

PRELUDE = """
import gc, sys
from PyQt6 import sip
from PyQt6.QtCore import QCoreApplication, QEvent, QTimer
from PyQt6.QtWidgets import QApplication, QVBoxLayout, QWidget
from calendarpanel import CalendarPanel, DateEdit

app = QApplication(sys.argv)
gone = []

def watch(widget, name):
    widget.destroyed.connect(lambda: gone.append(name))

def window_with_calendar():
    window = QWidget()
    calendar = CalendarPanel()
    QVBoxLayout(window).addWidget(calendar)
    calendar.setShowDate(True)
    window.show()
    app.processEvents()
    return window, calendar

def window_with_field():
    window = QWidget()
    field = DateEdit()
    QVBoxLayout(window).addWidget(field)
    window.show()
    app.processEvents()
    return window, field

def deleted_in_cpp(calendar):
    try:
        calendar.showDate()
    except RuntimeError:
        return sip.isdeleted(calendar)
    return False
"""

# The objects go first; the interpreter ends last.
BEFORE_THE_END = {
    "parent-deleted-first": """
        window, calendar = window_with_calendar()
        watch(calendar, "calendar")
        del window
        gc.collect()
        assert gone == ["calendar"] and deleted_in_cpp(calendar)
    """,
    "calendar-deleted-first": """
        window, calendar = window_with_calendar()
        sip.delete(calendar)
        assert window.findChild(CalendarPanel) is None
        window.repaint()
        del window
    """,
    "reference-dropped-while-parented": """
        window, calendar = window_with_calendar()
        watch(calendar, "calendar")
        del calendar
        gc.collect()
        assert gone == [] and window.findChild(CalendarPanel).showDate()
        del window
        assert gone == ["calendar"]
    """,
    "without-a-parent": """
        calendar = CalendarPanel()
        calendar.show()
        app.processEvents()
        watch(calendar, "calendar")
        del calendar
        gc.collect()
        assert gone == ["calendar"]
    """,
    "given-a-parent-later": """
        window = QWidget()
        calendar = CalendarPanel()
        calendar.setParent(window)
        watch(calendar, "calendar")
        del calendar
        gc.collect()
        assert gone == []
        del window
        assert gone == ["calendar"]
    """,
    "parent-deleted-by-qt": """
        window, calendar = window_with_calendar()
        window.deleteLater()
        del window
        QCoreApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete.value)
        assert deleted_in_cpp(calendar)
    """,
    "python-subclass-kept-by-its-parent": """
        class Marked(CalendarPanel):
            def sizeHint(self):
                return super().sizeHint() * 2
        window = QWidget()
        Marked(window).note = "kept"
        gc.collect()
        child = window.findChild(Marked)
        assert isinstance(child, Marked) and child.note == "kept"
        assert child.sizeHint().width() == 320
        del child, window
    """,
    "reparented-from-one-window-to-another": """
        first, calendar = window_with_calendar()
        second = QWidget()
        calendar.setParent(second)
        del first, calendar
        gc.collect()
        assert second.findChild(CalendarPanel) is not None
        del second
    """,
    "field-deleted-then-its-calendar-touched": """
        field = DateEdit()
        calendar, line = field.calendar(), field.lineEdit()
        assert not sip.ispyowned(calendar) and not sip.ispyowned(line)
        watch(calendar, "calendar")
        del field
        gc.collect()
        assert gone == ["calendar"] and deleted_in_cpp(calendar) and sip.isdeleted(line)
        try:
            line.text()
            raise AssertionError("the text part outlived its field")
        except RuntimeError:
            pass
    """,
    "field-dropped-at-once": """
        calendar = DateEdit().calendar()
        assert deleted_in_cpp(calendar)
    """,
    "field-deleted-with-its-popup-open": """
        window, field = window_with_field()
        field.showPopup()
        app.processEvents()
        calendar = field.calendar()
        sip.delete(field)
        assert deleted_in_cpp(calendar) and app.activePopupWidget() is None
        window.repaint()
        app.processEvents()
    """,
    "calendar-references-of-a-field-dropped": """
        field = DateEdit()
        watch(field.calendar(), "calendar")
        field.calendar().setShowWeeks(True)
        gc.collect()
        assert gone == [] and field.calendar().showWeeks()
        del field
        assert gone == ["calendar"]
    """,
    "field-kept-by-its-parent": """
        window = QWidget()
        DateEdit(window).setAllowEmpty(True)
        gc.collect()
        field = window.findChild(DateEdit)
        assert isinstance(field, DateEdit) and field.allowEmpty()
        watch(field, "field")
        watch(field.calendar(), "calendar")
        del field
        gc.collect()
        assert gone == []
        del window
        assert sorted(gone) == ["calendar", "field"]
    """,
    "python-subclass-of-a-field-kept-by-its-parent": """
        from PyQt6.QtCore import QLocale
        class Watched(DateEdit):
            def changeEvent(self, event):
                self.seen.append(event.type())
                super().changeEvent(event)
        window = QWidget()
        Watched(window).seen = []
        gc.collect()
        child = window.findChild(Watched)
        child.setLocale(QLocale("de_DE"))
        assert QEvent.Type.LocaleChange in child.seen
        assert child.calendar().locale().name() == "de_DE"
        del child, window
    """,
    "parent-of-a-field-deleted-first": """
        window, field = window_with_field()
        calendar = field.calendar()
        del window
        gc.collect()
        assert sip.isdeleted(field) and deleted_in_cpp(calendar)
    """,
}

# The interpreter ends first, with the objects still there.
AT_THE_END = {
    "window-and-calendar-alive": """
        window, calendar = window_with_calendar()
    """,
    "calendar-without-a-parent-alive": """
        calendar = CalendarPanel()
        calendar.show()
        app.processEvents()
    """,
    "event-loop-ended-first": """
        window, calendar = window_with_calendar()
        QTimer.singleShot(0, window.close)
        assert app.exec() == 0
    """,
    "parented-by-the-constructor-alive": """
        window = QWidget()
        CalendarPanel(window).setShowWeeks(True)
        window.show()
    """,
    "only-the-calendar-referenced": """
        calendar = window_with_calendar()[1]
        loose = CalendarPanel(holidays=["12/25/"])
    """,
    "field-with-its-popup-open-alive": """
        window, field = window_with_field()
        field.showPopup()
        app.processEvents()
        calendar = field.calendar()
    """,
    "only-the-calendar-of-a-parented-field-referenced": """
        window = QWidget()
        calendar = DateEdit(window).calendar()
    """,
}


def run(body):
    script = PRELUDE + textwrap.dedent(body) + 'print("ok")\n'
    return subprocess.run([sys.executable, "-c", script], capture_output=True, text=True,
                          timeout=120)


@pytest.mark.parametrize("body", list(BEFORE_THE_END.values()) + list(AT_THE_END.values()),
                         ids=list(BEFORE_THE_END) + list(AT_THE_END))
def test_the_program_ends_cleanly(body):
    result = run(body)
    assert result.returncode == 0, result.stdout + result.stderr
    assert result.stdout.endswith("ok\n"), result.stdout + result.stderr
