"""Date text formats through the module: set, read back, also as a map, cleared by an invalid date,
each change told by dateDecorationsChanged; the day tooltips turned off; typed decorations; the
provider, a Python callable asked for the shown dates."""
from PyQt6 import sip
from PyQt6.QtCore import QDate
from PyQt6.QtGui import QColor, QFont, QTextCharFormat

from calendarpanel import DayDecoration


def test_a_format_is_kept_told_and_cleared(calendar):
    told = []
    calendar.dateDecorationsChanged.connect(lambda: told.append(True))
    fmt = QTextCharFormat()
    fmt.setForeground(QColor(200, 0, 0))
    fmt.setFontWeight(QFont.Weight.Bold)
    fmt.setToolTip("Payday")
    calendar.setDateTextFormat(QDate(2024, 3, 5), fmt)
    kept = calendar.dateTextFormat(QDate(2024, 3, 5))
    assert kept.foreground().color() == QColor(200, 0, 0)
    assert kept.toolTip() == "Payday"
    assert calendar.dateTextFormat(QDate(2024, 3, 6)).properties() == {}
    calendar.setDateTextFormat(QDate(), QTextCharFormat())
    assert calendar.dateTextFormat(QDate(2024, 3, 5)).properties() == {}
    assert len(told) == 2
    calendar.setShowDayToolTips(False)
    assert not calendar.showDayToolTips()


def test_the_map_holds_each_date_with_a_format(calendar):
    red, blue = QTextCharFormat(), QTextCharFormat()
    red.setForeground(QColor(200, 0, 0))
    blue.setForeground(QColor(0, 0, 200))
    calendar.setDateTextFormat(QDate(2024, 3, 5), red)
    calendar.setDateTextFormat(QDate(2025, 1, 1), blue)
    formats = calendar.dateTextFormat()
    assert set(formats) == {QDate(2024, 3, 5), QDate(2025, 1, 1)}
    assert formats[QDate(2025, 1, 1)].foreground().color() == QColor(0, 0, 200)
    calendar.setDateTextFormat(QDate(2024, 3, 5), QTextCharFormat())
    assert set(calendar.dateTextFormat()) == {QDate(2025, 1, 1)}
    calendar.setDateTextFormat(QDate(), QTextCharFormat())
    assert calendar.dateTextFormat() == {}


def busy():
    d = DayDecoration()
    d.background = QColor(250, 240, 200)
    d.bold = True
    d.mark = DayDecoration.Mark.Badge
    d.badge = "12"
    d.toolTip = "Two bookings"
    d.description = "two bookings"
    return d


def test_a_typed_decoration_is_kept_and_read_back(calendar):
    told = []
    calendar.dateDecorationsChanged.connect(lambda: told.append(True))
    assert DayDecoration() == DayDecoration()
    assert DayDecoration().selectable and DayDecoration().markColor == QColor(255, 0, 0)
    calendar.setDateDecoration(QDate(2024, 3, 12), busy())
    assert calendar.dateDecoration(QDate(2024, 3, 12)) == busy()
    assert calendar.dateDecoration(QDate(2024, 3, 13)) == DayDecoration()
    assert calendar.dateDecoration(QDate(2024, 3, 12)) != DayDecoration()
    closed = DayDecoration()
    closed.selectable = False
    calendar.setDateDecoration(QDate(2024, 3, 14), closed)
    calendar.setSelectedDate(QDate(2024, 3, 14))
    assert calendar.selectedDate() == QDate(2024, 3, 10), "an unavailable day is refused"
    calendar.setDateDecoration(QDate(), DayDecoration())
    assert calendar.dateDecoration(QDate(2024, 3, 12)) == DayDecoration()
    assert len(told) == 3


def month(year, number):
    first = QDate(year, number, 1)
    return [first.addDays(i) for i in range(first.daysInMonth())]


class Bookings:
    """A provider as a class: every date it is asked for, unavailable on the 14th."""

    def __init__(self):
        self.asked = []

    def __call__(self, date):
        self.asked.append(date)
        if date.day() != 14:
            return None
        closed = DayDecoration()
        closed.selectable = False
        return closed


def test_a_provider_is_asked_for_the_shown_month_once_and_when_refreshed(calendar):
    bookings = Bookings()
    calendar.setDecorationProvider(bookings)
    assert bookings.asked == month(2024, 3), "the days shown, without the week column"
    calendar.setSelectedDate(QDate(2024, 3, 14))
    assert calendar.selectedDate() == QDate(2024, 3, 10)
    calendar.repaint()
    assert len(bookings.asked) == 31, "a paint asks nothing"
    calendar.setSelectedDate(QDate(2024, 4, 2))
    assert bookings.asked[31:] == month(2024, 4)
    calendar.refreshDecorations()
    assert bookings.asked[61:] == month(2024, 4)
    calendar.setDecorationProvider(None)
    calendar.refreshDecorations()
    assert len(bookings.asked) == 91
    calendar.setSelectedDate(QDate(2024, 4, 14))
    assert calendar.selectedDate() == QDate(2024, 4, 14)


def test_a_provider_that_fails_counts_as_giving_nothing(calendar, capfd):
    calendar.setDecorationProvider(lambda date: 1 / 0 if date.day() == 3 else "closed")
    err = capfd.readouterr().err
    assert "ZeroDivisionError" in err
    assert "a decoration provider returned str, not a DayDecoration or None" in err
    calendar.setSelectedDate(QDate(2024, 3, 3))
    assert calendar.selectedDate() == QDate(2024, 3, 3)


def test_a_provider_may_delete_the_widget_while_it_is_asked(calendar, app):
    asked = []

    def provider(date):
        asked.append(date)
        if len(asked) == 1:
            sip.delete(calendar)
        return busy()

    calendar.setDecorationProvider(provider)
    assert sip.isdeleted(calendar)
    assert len(asked) == 1
    app.processEvents()
