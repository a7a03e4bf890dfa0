// A screen reader may ask the table about any row, column, child or point: an index outside the
// table gives nothing, never an exception, whatever month is shown and with or without weeks.
#include <QAccessible>
#include <QTest>
#include <random>

#include "PaintFixture.h"
#include "calpanel/vcl/qt/HostWidget.h"
#include "tests/common/ParamName.h"

namespace {

using namespace painttest;

// Drives the panel's accessible table through Qt's interfaces with indices inside and outside its
// 6 rows and 7 columns. The fixture looks the interface up from the panel's host widget, so a test
// must call MakePanel before Table() or Cells(). The parameterised suite checks that descriptions
// outside the table are empty. The random test changes the panel, fetches the table again, probes
// it and then checks the counts that must hold in any state.
class AccessibleIndex : public PanelTest {
 protected:
  QAccessibleInterface* Table() {
    return QAccessible::queryAccessibleInterface(HostWidgetOf(*panel));
  }
  // Table()'s result is used without a null check, so the widget must already have an accessible
  // interface.
  QAccessibleTableInterface* Cells() { return Table()->tableInterface(); }
};

struct DescriptionCase {
  const char* Name;
  bool Row;  // else a column
  int Index;
};

class OutOfRangeDescription : public AccessibleIndex,
                              public testing::WithParamInterface<DescriptionCase> {};

// The week numbers are shown here, yet column 7 still lies outside: the table counts only the
// seven day columns, 0 to 6.
TEST_P(OutOfRangeDescription, IsEmpty) {
  MakePanel({.ShowWeeks = true});
  ASSERT_NE(Cells(), nullptr);
  const int index = GetParam().Index;
  QString text;
  // Both checks are needed: after an exception the text would still be empty and the next check
  // alone would pass.
  EXPECT_NO_THROW(text = GetParam().Row ? Cells()->rowDescription(index)
                                        : Cells()->columnDescription(index));
  EXPECT_TRUE(text.isEmpty()) << text.toStdString();
}

// Row 6 and column 7 are the first past the end. The far indices fit an int, but 1 << 30 times 7
// columns would not fit in 32 bits.
const DescriptionCase descriptions[] = {
    {"RowAfterTheLast", true, 6},        {"RowBeforeTheFirst", true, -1},
    {"RowFarOut", true, 1 << 30},        {"ColumnAfterTheLast", false, 7},
    {"ColumnBeforeTheFirst", false, -9}, {"ColumnFarOut", false, -(1 << 30)},
};
INSTANTIATE_TEST_SUITE_P(Indices, OutOfRangeDescription, testing::ValuesIn(descriptions),
                         testutil::ParamName());

// Every method that takes an index or a point, with random ones in and out of range, after
// random month changes and option changes; whatever comes back is asked for all it tells.
TEST_F(AccessibleIndex, RandomIndicesAfterRandomMonthsGiveNothingOrAValidPart) {
  MakePanel();
  // The fixed seed makes a failing run repeatable with the same standard library.
  std::mt19937 random(20261224);
  const auto any = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  // Four kinds of index, equally likely: around the 42 cells, far out, the two ends of int where
  // adding or negating would overflow, and 0 to 7, which mostly hits.
  const auto index = [&] {
    switch (any(0, 3)) {
      case 0:
        return any(-3, 50);
      case 1:
        return any(-1000000, 1000000);
      case 2:
        return any(0, 1) ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
      default:
        return any(0, 7);
    }
  };
  // A null part is a valid answer and ends the check. The ASSERT leaves only this lambda, so the
  // test itself goes on with the next probe.
  const auto askAll = [&](QAccessibleInterface* part) {
    if (!part) return;
    ASSERT_TRUE(part->isValid());
    for (const auto t : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
      (void)part->text(t);
    (void)part->rect();
    (void)part->state();
    (void)part->role();
    (void)part->parent();
    (void)part->child(index());
    (void)part->childAt(index(), index());
    (void)part->indexOfChild(part);
    if (QAccessibleTableCellInterface* cell = part->tableCellInterface()) {
      (void)cell->columnHeaderCells();
      (void)cell->rowHeaderCells();
      for (QAccessibleInterface* header : cell->columnHeaderCells() + cell->rowHeaderCells())
        if (header) (void)header->text(QAccessible::Name);
    }
    if (QAccessibleActionInterface* action = part->actionInterface()) {
      for (const QString& name : action->actionNames()) (void)action->keyBindingsForAction(name);
      // About one part in sixteen that has actions is pressed, so later probes run on whatever
      // state the press left.
      if (any(0, 15) == 0) action->doAction(QAccessibleActionInterface::pressAction());
    }
  };
  for (int round = 0; round < 300; ++round) {
    switch (any(0, 4)) {
      case 0:
        panel->SetYear(any(1, 9999));
        break;
      case 1:
        panel->SetMonth(any(1, 12));
        break;
      case 2:
        // Adding at most 364 days to 1 January stays within the year, so even 9999 is not passed.
        panel->SetCalendarDate(EncodeDate(static_cast<Word>(any(1, 9999)), 1, 1) + any(0, 364));
        break;
      case 3:
        panel->SetShowWeeks(!panel->GetShowWeeks());
        break;
      default:
        panel->SetGermanDate(!panel->GetGermanDate());
        break;
    }
    QAccessibleInterface* table = Table();
    ASSERT_NE(table, nullptr);
    QAccessibleTableInterface* cells = Cells();
    ASSERT_NE(cells, nullptr);
    for (int probe = 0; probe < 8; ++probe) {
      const int row = index(), column = index();
      (void)cells->rowDescription(row);
      (void)cells->columnDescription(column);
      (void)cells->isRowSelected(row);
      (void)cells->isColumnSelected(column);
      (void)cells->selectRow(row);
      (void)cells->selectColumn(column);
      (void)cells->unselectRow(row);
      (void)cells->unselectColumn(column);
      askAll(cells->cellAt(row, column));
      askAll(table->child(index()));
      askAll(table->childAt(index(), index()));
      const QRect r = table->rect();
      // Both bounds are inclusive, so the point can fall one pixel beyond the right or bottom
      // edge.
      askAll(table->childAt(r.x() + any(0, r.width()), r.y() + any(0, r.height())));
    }
    for (QAccessibleInterface* selected : cells->selectedCells()) askAll(selected);
    // Whatever the select and unselect calls above were given, exactly one cell stays selected.
    EXPECT_EQ(cells->selectedCellCount(), 1);
    (void)cells->selectedRows();
    (void)cells->selectedColumns();
    (void)cells->caption();
    (void)cells->summary();
    (void)table->childCount();
    askAll(table->focusChild());
    EXPECT_EQ(cells->rowCount(), 6);
    EXPECT_EQ(cells->columnCount(), 7);
  }
}

}  // namespace
