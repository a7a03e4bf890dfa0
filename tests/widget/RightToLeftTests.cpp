// Right to left the calendar mirrors: the days run from the right, the week column and the
// previous-month button (its glyph mirrored) stand on the right; presses, the arrow keys (they
// move the way they point) and what screen readers are told follow.
#include <QPushButton>

#include "TextContrast.h"
#include "WidgetFixture.h"
#include "calpanel/vcl/Accessibility.h"

namespace {

using namespace widgettest;

class RightToLeft : public WidgetWindow {
 protected:
  RightToLeft() {
    calendar->setShowDate(true);
    calendar->setShowWeeks(true);
    window.resize(300, 240);
    QCoreApplication::processEvents();
    leftToRight = panel().GetLayout();
    window.setLayoutDirection(Qt::RightToLeft);
    QCoreApplication::processEvents();
  }
  const Calpnl::TCalenPnl& panel() const { return *calendar->panel(); }
  // The rectangle mirrored across the calendar.
  vcl::TRect mirrored(const vcl::TRect& r) const {
    const vcl::TRect& cal = leftToRight.CalRect;
    return {cal.Left + cal.Right - r.Right, r.Top, cal.Left + cal.Right - r.Left, r.Bottom};
  }
  QWidget* button(Calpnl::TCalButton* b) const { return vcl::HostWidgetOf(*b); }
  Calpnl::TCalendarLayout leftToRight;
};

TEST_F(RightToLeft, TheCalendarMirrorsAndItsTextsStayInTheirCells) {
  ASSERT_TRUE(panel().GetRightToLeft());
  const Calpnl::TCalendarLayout& layout = panel().GetLayout();
  const QImage image = panelWindow()->grab().toImage();
  for (int index = 1; index <= 42; ++index)
    EXPECT_EQ(layout.Cell(index), mirrored(leftToRight.Cell(index))) << index;
  for (int row = 0; row < 6; ++row)
    EXPECT_EQ(layout.WeekCell(row), mirrored(leftToRight.WeekCell(row)));
  for (int column = 0; column < 8; ++column)
    EXPECT_EQ(layout.HeaderCell(column), mirrored(leftToRight.HeaderCell(column)));
  // Each text is painted inside its mirrored cell (a cell without text would read 1:1).
  for (const TextCell& cell : TextCells(panel()))
    EXPECT_GT(ColoursIn(image, cell.Rect).Contrast(), 2) << cell.Name;
  EXPECT_GT(button(panel().GetPrevMonthButton())->x(), button(panel().GetNextMonthButton())->x());
}

TEST_F(RightToLeft, TheMonthButtonsGlyphsMirror) {
  auto* previous = static_cast<QPushButton*>(button(panel().GetPrevMonthButton()));
  const QImage shown = previous->icon().pixmap(previous->iconSize()).toImage();
  window.setLayoutDirection(Qt::LeftToRight);
  QCoreApplication::processEvents();
  const QImage before = previous->icon().pixmap(previous->iconSize()).toImage();
  ASSERT_NE(before, before.mirrored(true, false));  // an arrow, not symmetric
  EXPECT_EQ(shown, before.mirrored(true, false));
}

TEST_F(RightToLeft, APressSelectsTheDayUnderIt) {
  const Calpnl::TCalendarLayout& layout = panel().GetLayout();
  const vcl::TRect cell = layout.Cell(panel().GetMonthBegin() + 19);  // day 20
  QTest::mouseClick(panelWindow(), Qt::LeftButton, {},
                    {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2});
  EXPECT_EQ(calendar->selectedDate(), QDate(2024, 3, 20));
  // The previous-month button, on the right, goes back a month.
  QTest::mouseClick(button(panel().GetPrevMonthButton()), Qt::LeftButton);
  EXPECT_EQ(calendar->selectedDate(), QDate(2024, 2, 20));
}

struct ArrowCase {
  Qt::Key Key;
  QDate To;
};

TEST_F(RightToLeft, ArrowsMoveTheWayTheyPoint) {
  for (const ArrowCase& c :
       {ArrowCase{Qt::Key_Left, QDate(2024, 3, 11)}, ArrowCase{Qt::Key_Right, QDate(2024, 3, 10)},
        ArrowCase{Qt::Key_Right, QDate(2024, 3, 9)}, ArrowCase{Qt::Key_Down, QDate(2024, 3, 16)}}) {
    QTest::keyClick(panelWindow(), c.Key);
    EXPECT_EQ(calendar->selectedDate(), c.To) << c.Key;
  }
}

// Screen readers get the same table, Sunday its first column, placed where it is painted.
TEST_F(RightToLeft, TheAccessibleCellsStandWhereTheyArePainted) {
  const vcl::TAccessibleTable& table = *panel().GetAccessibleTable();
  const vcl::TAccessibleCell sunday = table.Cell(2, 0), saturday = table.Cell(2, 6);
  EXPECT_GT(sunday.Rect.Left, saturday.Rect.Left);
  EXPECT_EQ(sunday.Rect, panel().GetLayout().Cell(15));
  EXPECT_EQ(sunday.Name, table.Cell(2, 0).Name);
}

}  // namespace
