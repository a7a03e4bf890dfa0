// The accessible table of a control that shows one (vcl/Accessibility.h), whatever hosts the
// control: a QWidget or a Qt Quick item. The host's accessible object (Host) gives the table's
// object, window and parent, its place on the screen and whether it has the keys; the table,
// its cells and headers are the same for every host.
#pragma once

#include <QAccessible>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "calpanel/vcl/Accessibility.h"
#include "calpanel/vcl/Controls.h"

namespace vcl {

// What the table showed when it was last announced.
struct TShownTable {
  std::string Caption;
  std::vector<std::string> Headers;
  std::vector<TAccessibleCell> Cells;  // row by row
  int Current = -1;                    // the position of the current cell in Cells
  std::vector<int> Selected;           // the positions of the selected cells
  std::string Summary;                 // the table's SelectionSummary
};

// The table's cells and headers, and what it tells when the control changes.
class TCalendarTable {
 public:
  TCalendarTable();
  virtual ~TCalendarTable();
  TCalendarTable(const TCalendarTable&) = delete;
  TCalendarTable& operator=(const TCalendarTable&) = delete;

  // The control shown, or nullptr once it has gone before its host.
  virtual TWinControl* ShownControl() const = 0;
  // The table's own accessible object, the parent of its cells.
  virtual QAccessibleInterface* Interface() const = 0;
  virtual QPoint ToGlobal(QPoint client) const = 0;
  // Whether the control has the keys.
  virtual bool HasKeys() const = 0;

  // The control's table, or nullptr while the control is being destroyed or has gone.
  const TAccessibleTable* Table() const;
  QAccessibleInterface* Day(int row, int column) const;
  QAccessibleInterface* Header(QAccessible::Role role, int index) const;
  // The offered cells as (row, column), row by row.
  std::vector<std::pair<int, int>> Offered() const;
  // A day's place among the offered cells; -1 for an object that is no day of this table.
  int IndexOfDay(const QAccessibleInterface* child) const;
  QAccessibleInterface* DayAt(int x, int y) const;
  QList<QAccessibleInterface*> SelectedCells() const;
  // The cell the keys move from, which has the focus while the control has the keys.
  QAccessibleInterface* CurrentCell() const;
  // A client may ask for any index; one outside the table has no description.
  QString ColumnDescription(int column) const;
  QString RowDescription(int row) const;
  // Takes what the table shows now as announced; each host calls it once it is made.
  void Start() { FShown = Shown(); }
  // Sends the events of what changed since the last call.
  void Announce();
  // Announces the change to every table that shows the control.
  static void Changed(const TWinControl& control);

 private:
  TShownTable Shown() const;

  mutable std::map<std::pair<int, int>, QAccessible::Id> FDays;
  mutable std::map<std::pair<int, int>, QAccessible::Id> FHeaders;  // (role, index)
  TShownTable FShown;
};

// The table as its host's accessible object: the host's own children (a widget's buttons) come
// first, then the offered cells row by row. Host derives from QAccessibleInterface and has
// Control() (the control shown, or nullptr), Focused() and Global(QPoint).
template <class Host>
class TAccessibleCalendar : public Host, public QAccessibleTableInterface, public TCalendarTable {
 public:
  template <class Object>
  explicit TAccessibleCalendar(Object* object) : Host(object) {
    Start();
  }

  TWinControl* ShownControl() const override { return Host::Control(); }
  QAccessibleInterface* Interface() const override {
    return const_cast<TAccessibleCalendar*>(this);
  }
  QPoint ToGlobal(QPoint client) const override { return Host::Global(client); }
  bool HasKeys() const override { return Host::Focused(); }

  bool isValid() const override { return Host::isValid() && Table(); }
  QAccessible::Role role() const override { return QAccessible::Table; }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && Table()) return QString::fromStdString(Table()->Caption());
    if (t == QAccessible::Description && Table() && !Table()->SelectionSummary().empty())
      return QString::fromStdString(Table()->SelectionSummary());
    return Host::text(t);
  }
  int childCount() const override {
    return Host::childCount() + static_cast<int>(Offered().size());
  }
  QAccessibleInterface* child(int index) const override {
    const int own = Host::childCount();
    if (index < own) return Host::child(index);
    const auto offered = Offered();
    const auto i = static_cast<std::size_t>(index - own);
    return i < offered.size() ? Day(offered[i].first, offered[i].second) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const int day = IndexOfDay(child);
    return day < 0 ? Host::indexOfChild(child) : Host::childCount() + day;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    if (QAccessibleInterface* own = Host::childAt(x, y)) return own;
    return DayAt(x, y);
  }
  QAccessibleInterface* focusChild() const override {
    if (!HasKeys()) return Host::focusChild();
    return CurrentCell();
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return Host::interface_cast(type);
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override { return Day(row, column); }
  int selectedCellCount() const override { return static_cast<int>(SelectedCells().size()); }
  QList<QAccessibleInterface*> selectedCells() const override { return SelectedCells(); }
  QString columnDescription(int column) const override { return ColumnDescription(column); }
  QString rowDescription(int row) const override { return RowDescription(row); }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return Table() ? Table()->ColumnCount() : 0; }
  int rowCount() const override { return Table() ? Table()->RowCount() : 0; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // Cells are found by their place, so a new model needs nothing here.
  void modelChange(QAccessibleTableModelChangeEvent*) override {}
};

}  // namespace vcl
