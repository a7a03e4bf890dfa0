"""The date field from Python: typed dates per locale, its one dateChanged per change, the range
and the empty date, the popup driven by keys, the calendar it hands out, and wrong types."""
import datetime

import pytest
from PyQt6.QtCore import QDate, QLocale, Qt
from PyQt6.QtTest import QTest
from PyQt6.QtWidgets import QApplication, QLineEdit, QVBoxLayout, QWidget

from calendarpanel import CalendarPanel, DateEdit

TODAY = QDate.currentDate()


class Field:
    """A date field on 10 March 2024 in a shown, active window, beside a line edit that can
    take the focus, with what its two signals carried."""

    def __init__(self, locale):
        self.window = QWidget()
        layout = QVBoxLayout(self.window)
        layout.addWidget(QLineEdit())
        self.edit = DateEdit(self.window)
        layout.addWidget(self.edit)
        self.edit.setLocale(locale)
        self.edit.setDate(QDate(2024, 3, 10))
        self.changed, self.finished = [], []
        self.edit.dateChanged.connect(self.changed.append)
        # A field also finishes when its window loses the focus, which a busy X server without
        # a window manager may make it do for a moment around a popup; only ends of editing
        # within the active window count here.
        self.edit.editingFinished.connect(
            lambda: self.window.isActiveWindow() and self.finished.append(True))
        self.window.show()
        self.window.activateWindow()  # no window manager on Xvfb does it
        assert QTest.qWaitForWindowActive(self.window)
        self.edit.setFocus()
        assert wait_until(self.edit.lineEdit().hasFocus)

    def type(self, text):
        """Replaces the text as typed keys, then Return."""
        line = self.edit.lineEdit()
        line.selectAll()
        QTest.keyClick(line, Qt.Key.Key_Backspace)
        QTest.keyClicks(line, text)
        QTest.keyClick(line, Qt.Key.Key_Return)

    def key(self, key, modifier=Qt.KeyboardModifier.NoModifier):
        """A key as the window system gives it: to the focus widget, or to the open popup's."""
        QTest.keyClick(self.window.windowHandle(), key, modifier)


def wait_until(condition):
    for _ in range(200):
        if condition():
            return True
        QTest.qWait(10)
    return condition()


US = QLocale(QLocale.Language.English, QLocale.Country.UnitedStates)
GERMANY = QLocale(QLocale.Language.German, QLocale.Country.Germany)
JAPAN = QLocale(QLocale.Language.Japanese, QLocale.Country.Japan)


@pytest.fixture
def field(app):
    field = Field(US)
    yield field
    field.window.close()


# The locale, the text typed, and the date it stands for (None: refused).
TYPED = [
    ("en_US", US, "3/21/2024", QDate(2024, 3, 21)),
    ("en_US-two-digit-year", US, "3/21/24", QDate(2024, 3, 21)),
    ("en_US-iso", US, "2024-03-21", QDate(2024, 3, 21)),
    ("en_US-tomorrow", US, "tomorrow", TODAY.addDays(1)),
    ("en_US-day-first-refused", US, "21/3/2024", None),
    ("de_DE", GERMANY, "21.3.2024", QDate(2024, 3, 21)),
    ("de_DE-heute", GERMANY, "heute", TODAY),
    ("de_DE-no-such-day", GERMANY, "31.2.2024", None),
    ("ja_JP", JAPAN, "2024/3/21", QDate(2024, 3, 21)),
    ("ja_JP-days-from-today", JAPAN, "+3", TODAY.addDays(3)),
    ("not-a-date", US, "soon", None),
]


@pytest.mark.parametrize("locale, text, date", [case[1:] for case in TYPED],
                         ids=[case[0] for case in TYPED])
def test_a_typed_date_is_taken_in_the_fields_locale(field, locale, text, date):
    field.edit.setLocale(locale)
    field.type(text)
    if date is None:
        assert field.edit.date() == QDate(2024, 3, 10)
        assert field.edit.lineEdit().text() == text, "kept for mending"
        assert field.edit.refusal().startswith("Not a date"), field.edit.refusal()
        assert field.changed == field.finished == []
        return
    assert field.edit.date() == date
    assert field.edit.lineEdit().text() == locale.toString(date, field.edit.displayFormat())
    assert field.edit.refusal() == ""
    assert field.changed == [date] and field.finished == [True]


def test_date_changed_comes_once_per_change_from_the_program(field):
    field.edit.setDate(QDate(2024, 3, 21))
    field.edit.setDate(QDate(2024, 3, 21))
    field.edit.setDate(datetime.date(2024, 3, 22))
    field.edit.setProperty("date", QDate(2024, 3, 23))
    assert field.changed == [QDate(2024, 3, 21), QDate(2024, 3, 22), QDate(2024, 3, 23)]
    assert field.edit.property("date") == QDate(2024, 3, 23)
    assert field.finished == []


# The range, the text typed or the date set, and what the field holds then.
RANGE = [
    ("typed-after", "3/25/2024", None, "After the latest date, 3/20/2024"),
    ("typed-before", "3/1/2024", None, "Before the earliest date, 3/5/2024"),
    ("typed-inside", "3/20/2024", QDate(2024, 3, 20), ""),
]


@pytest.mark.parametrize("text, date, refusal", [case[1:] for case in RANGE],
                         ids=[case[0] for case in RANGE])
def test_a_typed_date_outside_the_range_is_refused(field, text, date, refusal):
    field.edit.setDateRange(QDate(2024, 3, 5), QDate(2024, 3, 20))
    field.type(text)
    assert field.edit.refusal() == refusal
    assert field.edit.date() == (date or QDate(2024, 3, 10))
    assert field.changed == ([date] if date else [])


@pytest.mark.parametrize("set_to, kept", [(QDate(2025, 1, 1), QDate(2024, 3, 20)),
                                          (QDate(2024, 1, 1), QDate(2024, 3, 5))])
def test_a_date_set_outside_the_range_moves_to_its_nearer_end(field, set_to, kept):
    field.edit.setDateRange(QDate(2024, 3, 5), QDate(2024, 3, 20))
    field.edit.setDate(set_to)
    assert field.edit.date() == kept and field.changed == [kept]


def test_the_calendar_handed_out_is_the_one_of_the_popup(field):
    calendar = field.edit.calendar()
    assert isinstance(calendar, CalendarPanel) and calendar is field.edit.calendar()
    calendar.setMaximumDate(QDate(2024, 3, 1))  # the field's range is its calendar's
    assert field.edit.maximumDate() == QDate(2024, 3, 1)
    assert field.edit.date() == QDate(2024, 3, 1) and field.changed == [QDate(2024, 3, 1)]
    field.edit.clearMaximumDate()
    assert calendar.maximumDate() == QDate(9999, 12, 31)


@pytest.mark.parametrize("how", ["setter", "property"])
def test_the_focused_text_has_the_name_and_description_given(field, how):
    texts = {"accessibleName": "Due date", "accessibleDescription": "The day the bill is due"}
    for name, text in texts.items():
        if how == "setter":
            getattr(field.edit, "set" + name[0].upper() + name[1:])(text)
        else:
            field.edit.setProperty(name, text)
    # The texts a screen reader reads of the focused text part (PyQt has no QAccessible).
    focused = QApplication.focusWidget()
    assert focused is field.edit.lineEdit()
    assert focused.accessibleName() == "Due date"
    assert focused.accessibleDescription() == "The day the bill is due"
    field.edit.setAccessibleName("")
    assert focused.accessibleName() == "Date"


@pytest.mark.parametrize("mode", [CalendarPanel.SelectionMode.NoSelection,
                                  CalendarPanel.SelectionMode.RangeSelection])
def test_the_popups_calendar_keeps_single_selection(field, warnings, mode):
    field.edit.calendar().setSelectionMode(mode)
    assert field.edit.calendar().selectionMode() == CalendarPanel.SelectionMode.SingleSelection
    assert len(warnings) == 1 and "selectionMode " + mode.name in warnings[0], warnings


@pytest.mark.parametrize("allowed", [False, True])
def test_deleted_text_empties_the_field_only_where_allowed(field, allowed):
    field.edit.setAllowEmpty(allowed)
    field.type("")
    if allowed:
        assert not field.edit.date().isValid() and field.edit.refusal() == ""
        assert len(field.changed) == 1 and not field.changed[0].isValid()
    else:
        assert field.edit.date() == QDate(2024, 3, 10)
        assert field.edit.refusal() == "A date is needed" and field.changed == []


def test_the_program_may_always_empty_the_field(field):
    assert not field.edit.allowEmpty()
    field.edit.setDate(QDate())
    field.edit.setDate(QDate())
    assert not field.edit.date().isValid() and field.edit.lineEdit().text() == ""
    assert len(field.changed) == 1


OPEN = [("alt-down", Qt.Key.Key_Down, Qt.KeyboardModifier.AltModifier),
        ("f4", Qt.Key.Key_F4, Qt.KeyboardModifier.NoModifier)]
# The keys in the open popup, and the date then (Escape keeps the date).
IN_THE_POPUP = [
    ("right-down-return", [Qt.Key.Key_Right, Qt.Key.Key_Down, Qt.Key.Key_Return],
     QDate(2024, 3, 18)),
    ("page-down-return", [Qt.Key.Key_PageDown, Qt.Key.Key_Return], QDate(2024, 4, 10)),
    ("down-escape", [Qt.Key.Key_Down, Qt.Key.Key_Escape], QDate(2024, 3, 10)),
]


@pytest.mark.parametrize("key, modifier", [case[1:] for case in OPEN],
                         ids=[case[0] for case in OPEN])
@pytest.mark.parametrize("keys, date", [case[1:] for case in IN_THE_POPUP],
                         ids=[case[0] for case in IN_THE_POPUP])
def test_keys_open_the_popup_and_take_a_day(field, key, modifier, keys, date):
    field.key(key, modifier)
    assert wait_until(field.edit.isPopupVisible)
    calendar = field.edit.calendar()
    assert wait_until(lambda: QApplication.focusWidget() is calendar.focusProxy())
    assert calendar.selectedDate() == QDate(2024, 3, 10)
    for key in keys:
        field.key(key)
    assert wait_until(lambda: not field.edit.isPopupVisible())
    taken = date != QDate(2024, 3, 10)
    # The date is taken once the key's event is done; Escape takes nothing, then or later.
    if taken:
        assert wait_until(lambda: field.finished)
    else:
        QTest.qWait(50)
    assert field.edit.date() == date
    assert field.changed == ([date] if taken else [])
    assert field.finished == ([True] if taken else [])


def test_no_date_in_the_popup_empties_a_field_that_allows_it(field):
    field.edit.setAllowEmpty(True)
    field.edit.showPopup()
    assert wait_until(field.edit.isPopupVisible)
    field.key(Qt.Key.Key_Delete)
    assert wait_until(lambda: not field.edit.date().isValid())
    assert not field.edit.isPopupVisible() and len(field.changed) == 1


def test_properties_and_signals_as_keywords(app):
    taken = []
    edit = DateEdit(allowEmpty=True, displayFormat="yyyy-MM-dd", date=QDate(2024, 3, 10),
                    dateChanged=taken.append)
    assert edit.allowEmpty() and edit.calendarPopup()
    assert edit.lineEdit().text() == "2024-03-10"
    edit.setDate(QDate(2024, 3, 11))
    assert taken == [QDate(2024, 3, 11)]


WRONG_TYPES = [
    ("setDate", ("2024-03-21",)),
    ("setDate", (20240321,)),
    ("setDate", (None,)),
    ("setMinimumDate", ("2024-03-01",)),
    ("setMaximumDate", (None,)),
    ("setDateRange", (QDate(2024, 3, 1), "2024-03-31")),
    ("setDisplayFormat", (5,)),
    ("setAllowEmpty", ("yes",)),
]


@pytest.mark.parametrize("method, args", WRONG_TYPES)
def test_a_wrong_type_raises_type_error_and_changes_nothing(field, method, args):
    before = (field.edit.date(), field.edit.minimumDate(), field.edit.maximumDate(),
              field.edit.displayFormat(), field.edit.allowEmpty())
    with pytest.raises(TypeError):
        getattr(field.edit, method)(*args)
    assert (field.edit.date(), field.edit.minimumDate(), field.edit.maximumDate(),
            field.edit.displayFormat(), field.edit.allowEmpty()) == before
    assert field.changed == []


def test_the_constructor_wants_a_widget_or_nothing(app):
    with pytest.raises(TypeError):
        DateEdit("parent")
    with pytest.raises(TypeError):
        DateEdit(QDate(2024, 3, 10))
    parent = QWidget()
    assert DateEdit(parent=parent).parent() is parent
