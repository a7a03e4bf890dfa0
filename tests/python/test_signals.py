"""The two date signals carry the new QDate after a click on a day and after keys."""
import pytest
from PyQt6.QtCore import QDate, QPoint, Qt
from PyQt6.QtGui import QImage
from PyQt6.QtTest import QTest

from conftest import Recorder


def picture(widget):
    image = widget.grab().toImage().convertToFormat(QImage.Format.Format_RGB32)
    return image, image.constBits().asstring(image.sizeInBytes())


def day_centre(calendar, day):
    """Where a day of the shown month is, found from the picture: selecting it repaints its cell
    and the one of the day selected before (the 10th: a Sunday, left of any later day in its
    week or the next)."""
    window = calendar.focusProxy()
    image, before = picture(window)
    start = calendar.selectedDate()
    calendar.setSelectedDate(QDate(start.year(), start.month(), day))
    _, after = picture(window)
    calendar.setSelectedDate(start)
    width = image.bytesPerLine() // 4
    changed = [(i % width, i // width) for i in range(len(before) // 4)
               if before[4 * i:4 * i + 4] != after[4 * i:4 * i + 4]]
    columns = sorted({x for x, _ in changed})
    gap = max(range(1, len(columns)), key=lambda i: columns[i] - columns[i - 1])
    cell = [(x, y) for x, y in changed if x >= columns[gap]]
    return QPoint(sum(x for x, _ in cell) // len(cell), sum(y for _, y in cell) // len(cell))


def test_a_click_on_a_day_sends_both_signals_with_that_day(calendar):
    at = day_centre(calendar, 21)
    signals = Recorder(calendar)
    QTest.mouseClick(calendar.focusProxy(), Qt.MouseButton.LeftButton,
                     Qt.KeyboardModifier.NoModifier, at)
    assert calendar.selectedDate() == QDate(2024, 3, 21)
    assert signals.date_changed == [QDate(2024, 3, 21)]
    assert signals.selected_date_changed == [QDate(2024, 3, 21)]


KEYS = [
    (Qt.Key.Key_Right, QDate(2024, 3, 11)),
    (Qt.Key.Key_Down, QDate(2024, 3, 17)),
    (Qt.Key.Key_PageDown, QDate(2024, 4, 10)),
    (Qt.Key.Key_PageUp, QDate(2024, 2, 10)),
]


@pytest.mark.parametrize("key, date", KEYS, ids=lambda k: getattr(k, "name", None))
def test_a_key_sends_the_selected_date_signal_with_the_new_day(calendar, signals, key, date):
    QTest.keyClick(calendar.focusProxy(), key)
    assert calendar.selectedDate() == date
    assert signals.selected_date_changed == [date]
    assert signals.date_changed == []


def test_a_key_that_moves_nothing_sends_nothing(calendar, signals):
    QTest.keyClick(calendar.focusProxy(), Qt.Key.Key_A)
    assert signals.date_changed == signals.selected_date_changed == []
