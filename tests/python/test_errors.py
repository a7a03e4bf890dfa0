"""Values of a wrong type raise TypeError; values of the right type that the widget cannot take
are refused as in C++: a warning naming the property, and nothing changes."""
import datetime

import pytest
from PyQt6.QtCore import QDate, Qt
from PyQt6.QtGui import QColor
from PyQt6.QtWidgets import QWidget

from calendarpanel import CalendarPanel

WRONG_TYPES = [
    ("setSelectedDate", "2024-03-21"),
    ("setSelectedDate", 20240321),
    ("setSelectedDate", None),
    ("setShowDate", "yes"),
    ("setShowWeeks", None),
    ("setDayWidth", 1),
    ("setDayWidth", "TwoChars"),
    ("setColHoliday", "red"),
    ("setColMarked", None),
    ("setHolidays", "12/25/"),
    ("setMarkdays", [3, 14]),
]


@pytest.mark.parametrize("method, value", WRONG_TYPES)
def test_a_wrong_type_raises_type_error_and_changes_nothing(calendar, signals, method, value):
    getter = method[3].lower() + method[4:]
    before = getattr(calendar, getter)()
    with pytest.raises(TypeError):
        getattr(calendar, method)(value)
    assert getattr(calendar, getter)() == before
    assert signals.date_changed == signals.selected_date_changed == []


def test_the_constructor_wants_a_widget_or_nothing(app):
    with pytest.raises(TypeError):
        CalendarPanel("parent")
    with pytest.raises(TypeError):
        CalendarPanel(dayWidth=1)
    assert CalendarPanel(parent=QWidget()).parent() is not None


def set_by_setter(calendar, name, value):
    getattr(calendar, "set" + name[0].upper() + name[1:])(value)


def set_by_property(calendar, name, value):
    calendar.setProperty(name, value)


REFUSED = [
    ("selectedDate", QDate(), "selectedDate (invalid) is not a valid date"),
    ("selectedDate", QDate(10000, 1, 1), "selectedDate 10000-01-01"),
    ("selectedDate", QDate(-1, 12, 31), "selectedDate -001-12-31"),
    ("colHoliday", QColor(), "colHoliday is no valid colour"),
    ("colSunday", QColor("no such colour"), "colSunday is no valid colour"),
]


@pytest.mark.parametrize("name, value, warning", REFUSED)
@pytest.mark.parametrize("how", [set_by_setter, set_by_property])
def test_a_value_out_of_range_is_refused_with_a_warning(calendar, signals, warnings, how, name,
                                                         value, warning):
    before = getattr(calendar, name)()
    how(calendar, name, value)
    assert getattr(calendar, name)() == before
    assert signals.date_changed == signals.selected_date_changed == []
    assert len(warnings) == 1 and warning in warnings[0], warnings


def test_a_day_width_outside_the_enum_is_refused_through_qt_properties(calendar, warnings):
    calendar.setProperty("dayWidth", 7)
    assert calendar.dayWidth() == CalendarPanel.DayWidth.TwoChars
    assert warnings == ["calpanel::CalendarPanel: dayWidth 7 is none of the three widths; kept"]


WEEKDAYS_REFUSED = [
    ("firstDayOfWeek", 9, "firstDayOfWeek 9 is no weekday"),
    ("weekendDays", [Qt.DayOfWeek.Friday, 9], "weekendDays holds 9, no weekday"),
    ("weekendDays", [True], "weekendDays holds true, no weekday"),
    ("weekendDays", [5.5], "weekendDays holds 5.5, no weekday"),
    ("weekendDays", [Qt.DayOfWeek.Friday, "Saturday"], 'weekendDays holds "Saturday", no weekday'),
]


@pytest.mark.parametrize("name, value, warning", WEEKDAYS_REFUSED)
def test_a_weekday_property_names_the_value_it_refuses(calendar, warnings, name, value, warning):
    before = getattr(calendar, name)()
    calendar.setProperty(name, value)
    assert getattr(calendar, name)() == before
    assert len(warnings) == 1 and warning in warnings[0], warnings


def test_the_first_and_last_days_and_python_dates_are_taken(calendar, warnings):
    for date in (QDate(1, 1, 1), QDate(9999, 12, 31), datetime.date(2024, 2, 29)):
        calendar.setSelectedDate(date)
        assert calendar.selectedDate() == QDate(date)
    assert warnings == []
