"""Date text formats through the module: set, read back, cleared by an invalid date, each change
told by dateDecorationsChanged; the day tooltips turned off."""
from PyQt6.QtCore import QDate
from PyQt6.QtGui import QColor, QFont, QTextCharFormat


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
