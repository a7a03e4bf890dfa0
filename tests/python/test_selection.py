"""Selection modes, ranges and the page slots from Python: the enum, the range's signals with
their QDates, the slots as Qt slots, and the refusals with their warnings."""
import enum

from PyQt6.QtCore import QDate, Qt
from PyQt6.QtTest import QTest

from calendarpanel import CalendarPanel

Mode = CalendarPanel.SelectionMode


def test_selection_mode_is_a_python_enum_with_the_qt_enum_keys():
    assert issubclass(Mode, enum.Enum)
    meta = CalendarPanel.staticMetaObject
    qt_enum = meta.enumerator(meta.indexOfEnumerator("SelectionMode"))
    keys = {qt_enum.key(i): qt_enum.value(i) for i in range(qt_enum.keyCount())}
    assert {member.name: member.value for member in Mode} == keys


def test_shift_and_arrows_extend_a_range_and_tell_it(calendar):
    calendar.setSelectionMode(Mode.RangeSelection)
    ranges = []
    calendar.selectedRangeChanged.connect(lambda start, end: ranges.append((start, end)))
    for _ in range(2):
        QTest.keyClick(calendar.focusProxy(), Qt.Key.Key_Right, Qt.KeyboardModifier.ShiftModifier)
    assert ranges == [(QDate(2024, 3, 10), QDate(2024, 3, 11)),
                      (QDate(2024, 3, 10), QDate(2024, 3, 12))]
    assert (calendar.selectionStart(), calendar.selectionEnd()) == ranges[-1]


def test_a_set_range_and_its_maximum(calendar, warnings):
    calendar.setSelectionMode(Mode.RangeSelection)
    calendar.setMaximumRangeLength(7)
    calendar.setSelectedRange(QDate(2024, 5, 9), QDate(2024, 5, 3))
    assert (calendar.selectionStart(), calendar.selectionEnd()) == (QDate(2024, 5, 3),
                                                                    QDate(2024, 5, 9))
    calendar.setSelectedRange(QDate(2024, 5, 1), QDate(2024, 5, 31))
    assert calendar.selectionEnd() == QDate(2024, 5, 9)
    assert len(warnings) == 1 and "maximumRangeLength" in warnings[0]


def test_the_page_slots_are_qt_slots_and_tell_the_page(calendar):
    pages = []
    calendar.currentPageChanged.connect(lambda year, month: pages.append((year, month)))
    calendar.showNextMonth()
    calendar.showNextYear()
    calendar.setCurrentPage(2030, 1)
    assert pages == [(2024, 4), (2025, 4), (2030, 1)]
    assert (calendar.yearShown(), calendar.monthShown()) == (2030, 1)
    assert calendar.selectedDate() == QDate(2030, 1, 10)  # the date goes along
    meta = CalendarPanel.staticMetaObject
    for name in ("showNextMonth()", "showPreviousYear()", "showToday()", "setCurrentPage(int,int)"):
        assert meta.method(meta.indexOfSlot(name)).name() == name.split("(")[0].encode()


def test_return_activates_the_date(calendar):
    activated = []
    calendar.activated.connect(activated.append)
    QTest.keyClick(calendar.focusProxy(), Qt.Key.Key_Return)
    assert activated == [QDate(2024, 3, 10)]
