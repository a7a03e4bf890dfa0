"""Each property set and read back, through its setter, Qt's property system and a keyword of
the constructor; the enum as a Python enum; the size hints, also when Python overrides them."""
import enum

import pytest
from PyQt6.QtCore import QDate, QSize, Qt
from PyQt6.QtGui import QColor
from PyQt6.QtWidgets import QVBoxLayout, QWidget

from calendarpanel import CalendarPanel

# A value of each property other than its default.
VALUES = {
    "selectedDate": QDate(2031, 7, 4),
    "showDate": True,
    "showWeeks": True,
    "germanDate": True,
    "useLongDate": True,
    "dayWidth": CalendarPanel.DayWidth.ThreeChars,
    "colHoliday": QColor(200, 10, 20),
    "colSunday": QColor(10, 200, 20),
    "colSaturday": QColor(10, 20, 200),
    "colMarked": QColor(120, 0, 120),
    "holidays": ["12/25/", "1/1/"],
    "markdays": ["3/14/"],
    "showButtonHints": True,
    "firstDayOfWeek": Qt.DayOfWeek.Saturday,
    "minimalDaysInFirstWeek": 1,
    "weekendDays": [Qt.DayOfWeek.Friday],
    "minimumDate": QDate(2000, 1, 1),
    "maximumDate": QDate(2100, 12, 31),
    "showToday": True,
    "dayNameFormat": CalendarPanel.DayNameFormat.ShortNames,
    "selectionMode": CalendarPanel.SelectionMode.RangeSelection,
    "maximumRangeLength": 7,
    "neighbourDaysSelectable": False,
}

# Getters not named as their property: showToday() is the slot that shows today's month.
GETTERS = {"showToday": "isTodayShown"}


def getter(name):
    return GETTERS.get(name, name)


def setter(name):
    return "set" + name[0].upper() + name[1:]


def own_properties():
    meta = CalendarPanel.staticMetaObject
    return [meta.property(i).name() for i in range(meta.propertyOffset(), meta.propertyCount())]


def test_every_qt_property_of_the_widget_is_in_the_table():
    assert sorted(own_properties()) == sorted(VALUES)


@pytest.mark.parametrize("name", VALUES)
def test_a_setter_changes_what_its_getter_reads(calendar, name):
    value = VALUES[name]
    assert getattr(calendar, getter(name))() != value
    getattr(calendar, setter(name))(value)
    assert getattr(calendar, getter(name))() == value


@pytest.mark.parametrize("name", VALUES)
def test_qt_property_system_writes_and_reads_each_property(calendar, name):
    assert calendar.setProperty(name, VALUES[name])
    assert calendar.property(name) == VALUES[name]
    assert getattr(calendar, getter(name))() == VALUES[name]


def test_the_constructor_takes_properties_as_keywords(app):
    calendar = CalendarPanel(**VALUES)
    assert {name: getattr(calendar, getter(name))() for name in VALUES} == VALUES


def test_day_width_is_a_python_enum_with_the_qt_enum_keys():
    assert issubclass(CalendarPanel.DayWidth, enum.Enum)
    meta = CalendarPanel.staticMetaObject
    qt_enum = meta.enumerator(meta.indexOfEnumerator("DayWidth"))
    keys = {qt_enum.key(i): qt_enum.value(i) for i in range(qt_enum.keyCount())}
    assert {member.name: member.value for member in CalendarPanel.DayWidth} == keys


def test_the_size_hints_follow_the_options(calendar):
    assert calendar.sizeHint() == QSize(160, 160)
    small = calendar.minimumSizeHint()
    calendar.setShowWeeks(True)
    calendar.setShowDate(True)
    larger = calendar.minimumSizeHint()
    assert larger.width() > small.width() and larger.height() > small.height()


class Wide(CalendarPanel):
    def sizeHint(self):
        return QSize(333, 222)


def test_a_layout_asks_a_python_subclass_for_its_size_hint(app):
    window = QWidget()
    QVBoxLayout(window).addWidget(Wide())
    window.layout().setContentsMargins(0, 0, 0, 0)
    assert window.layout().sizeHint() == QSize(333, 222)
