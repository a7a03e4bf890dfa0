/*
 * Exposes the days and headers of a hosted control's table to Qt's accessibility layer. The
 * factory answers for a host widget whose control has a table; cells and headers are made on first
 * request, registered with Qt and kept by id until the table object is destroyed. They hold only
 * their place and read the control's table afresh on each question. When a control changes, each
 * table object showing it compares a new snapshot with its last one and sends events for the
 * differences. A table object must be started once built, so that the first comparison has a base.
 */
#include "calpanel/vcl/qt/Accessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <algorithm>

#include "calpanel/vcl/qt/AccessibleCalendar.h"
#include "calpanel/vcl/qt/HostWidget.h"
#include "calpanel/vcl/qt/Platform.h"

namespace vcl {

namespace {

// What the cells and headers share: no object or children of their own, the table as parent.
class TAccessiblePart : public QAccessibleInterface {
 public:
  explicit TAccessiblePart(const TCalendarTable& table) : FTable(table) {}
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return FTable.Interface()->window(); }
  QAccessibleInterface* parent() const override { return FTable.Interface(); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  // A reference is enough because the table's destructor deletes its registered parts, so a part
  // does not outlive the table it reads.
  const TCalendarTable& FTable;
};

// A column header (a day name) or a row header (a week number).
class TAccessibleHeader : public TAccessiblePart {
 public:
  TAccessibleHeader(const TCalendarTable& table, QAccessible::Role role, int index)
      : TAccessiblePart(table), FRole(role), FIndex(index) {}
  bool isValid() const override { return FTable.Interface()->isValid(); }
  QString text(QAccessible::Text t) const override;
  // A header reports no place on the screen; clients reach it through the cells and tell it by its
  // text.
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return FRole; }
  QAccessible::State state() const override { return {}; }

 private:
  QAccessible::Role FRole;
  int FIndex;
};

// A cell of the table that shows a day; a press on it is a click on it.
class TAccessibleDay : public TAccessiblePart,
                       public QAccessibleTableCellInterface,
                       public QAccessibleActionInterface {
 public:
  TAccessibleDay(const TCalendarTable& table, int row, int column)
      : TAccessiblePart(table), FRow(row), FColumn(column) {}
  bool isValid() const override;
  QString text(QAccessible::Text t) const override;
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override;
  // The result is an untyped pointer, so each branch must first cast to the exact base asked for.
  // With several bases these lie at different addresses, and returning plain this would hand the
  // caller the wrong one.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface)
      return static_cast<QAccessibleTableCellInterface*>(this);
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  bool isSelected() const override { return Cell().Selected; }
  QList<QAccessibleInterface*> columnHeaderCells() const override {
    return {FTable.Header(QAccessible::ColumnHeader, FColumn)};
  }
  QList<QAccessibleInterface*> rowHeaderCells() const override;
  int columnIndex() const override { return FColumn; }
  int rowIndex() const override { return FRow; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return FTable.Interface(); }

  QStringList actionNames() const override;
  void doAction(const QString& name) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  // Fetches the cell anew on each call, so a change of month or selection needs no update of this
  // object.
  TAccessibleCell Cell() const;
  int FRow, FColumn;
};

// The tables made, so that a control's changes reach the tables that show it.
std::vector<TCalendarTable*>& Tables() {
  // Built on first use, so the list exists whenever the first table registers itself.
  static std::vector<TCalendarTable*> tables;
  return tables;
}

QString TAccessibleHeader::text(QAccessible::Text t) const {
  if (t != QAccessible::Name) return {};
  return FRole == QAccessible::ColumnHeader ? FTable.ColumnDescription(FIndex)
                                            : FTable.RowDescription(FIndex);
}

// Falls back to a default cell once the control or its table has gone, since a client may still
// hold this object and question it.
TAccessibleCell TAccessibleDay::Cell() const {
  const TAccessibleTable* table = FTable.Table();
  return table ? table->Cell(FRow, FColumn) : TAccessibleCell{};
}

// The object is kept when its place stops showing a day, for example after a change of month. It
// is invalid for that time and valid again once the place is offered.
bool TAccessibleDay::isValid() const {
  return FTable.Interface()->isValid() && Cell().Offered;
}

QString TAccessibleDay::text(QAccessible::Text t) const {
  const TAccessibleCell cell = Cell();
  if (!cell.Offered) return {};
  if (t == QAccessible::Name) return QString::fromStdString(cell.Name);
  if (t == QAccessible::Description)
    return QString::fromStdString(FTable.Table()->CellDescription(FRow, FColumn));
  return {};
}

// Only the top left corner is mapped to the screen; the size is carried over unchanged. A cell at
// client (30, 20) to (60, 44) in a control whose origin is at (100, 200) gives (130, 220), 30 wide
// and 24 high.
QRect TAccessibleDay::rect() const {
  const TRect r = Cell().Rect;
  return QRect(FTable.ToGlobal(QPoint(r.Left, r.Top)), QSize(r.Width(), r.Height()));
}

QAccessible::State TAccessibleDay::state() const {
  const TAccessibleCell cell = Cell();
  QAccessible::State state;
  state.invisible = !cell.Offered;
  // Focusable goes with selectable, so a day that is shown but cannot be chosen is offered neither
  // for selection nor for focus.
  state.selectable = state.focusable = cell.Selectable;
  state.selected = cell.Selected;
  // The current cell counts as focused only while its control has the keys; otherwise the real
  // focus is elsewhere.
  state.focused = cell.Current && FTable.HasKeys();
  return state;
}

// A table without row headers describes its rows with empty text, and then no header object is
// made for the row.
QList<QAccessibleInterface*> TAccessibleDay::rowHeaderCells() const {
  if (FTable.RowDescription(FRow).isEmpty()) return {};
  return {FTable.Header(QAccessible::RowHeader, FRow)};
}

QStringList TAccessibleDay::actionNames() const {
  return Cell().Selectable ? QStringList{pressAction()} : QStringList{};
}

// A press is a click of the left button at the cell's centre. A handler of the press may
// destroy the control, and with it this cell: the rest of the click then stops, as it does for
// a real click whose window has gone.
void TAccessibleDay::doAction(const QString& name) {
  // The cell is copied before the press, because the press may change what the table shows at this
  // place. The release and the click still go to the point that was pressed.
  const TAccessibleCell cell = Cell();
  TWinControl* control = FTable.ShownControl();
  if (name != pressAction() || !cell.Selectable || !control) return;
  // The centre is in client pixels and rounds down: a cell with Left 10 and Width 25 is pressed at
  // x = 22.
  const int x = cell.Rect.Left + cell.Rect.Width() / 2, y = cell.Rect.Top + cell.Rect.Height() / 2;
  // The guarded pointer turns null when the host object is destroyed. It is a local, as are the
  // control and the point, so that nothing after the press reads a member of this cell, which may
  // be gone by then.
  const QPointer<QObject> host = FTable.Interface()->object();
  control->MouseDown(mbLeft, TShiftState{ssLeft}, x, y);
  if (!host) return;
  control->MouseUp(mbLeft, {}, x, y);
  if (!host) return;
  control->Click();
}

// The host widget of a control with an accessible table.
class TWidgetHost : public QAccessibleWidget {
 public:
  explicit TWidgetHost(THostWidget* widget) : QAccessibleWidget(widget, QAccessible::Table) {}
  // The cast holds because the factory creates this host only for an object it has found to be a
  // THostWidget.
  TWinControl* Control() const { return &static_cast<THostWidget*>(widget())->Control(); }
  bool Focused() const { return widget()->hasFocus(); }
  QPoint Global(QPoint client) const { return widget()->mapToGlobal(client); }
};

// Returning nullptr declines the object, and Qt goes on to look for another interface for it, so
// widgets without a table keep their usual one.
QAccessibleInterface* Factory(const QString&, QObject* object) {
  auto* host = qobject_cast<THostWidget*>(object);
  if (!host || !host->Control().GetAccessibleTable()) return nullptr;
  return new TAccessibleCalendar<TWidgetHost>(host);
}

}  // namespace

TCalendarTable::TCalendarTable() {
  // Only the address is stored here. The functions that lead to the control are still pure virtual
  // at this point, so the first snapshot waits for Start, called by the derived class.
  Tables().push_back(this);
}

// Leaves the list first, so no later change is announced to a dying table. The cells and headers
// have no QObject whose end would remove them from Qt's registry, so they are deleted here by id.
TCalendarTable::~TCalendarTable() {
  std::erase(Tables(), this);
  for (const auto& [place, id] : FDays) QAccessible::deleteAccessibleInterface(id);
  for (const auto& [key, id] : FHeaders) QAccessible::deleteAccessibleInterface(id);
}

const TAccessibleTable* TCalendarTable::Table() const {
  const TWinControl* control = ShownControl();
  return control ? control->GetAccessibleTable() : nullptr;
}

// The bounds are tested before the cell is read, as a client may ask for any row and column. A
// place that is not offered gives nullptr even if an object was made for it earlier.
QAccessibleInterface* TCalendarTable::Day(int row, int column) const {
  const TAccessibleTable* table = Table();
  if (!table || row < 0 || column < 0 || row >= table->RowCount() ||
      column >= table->ColumnCount() || !table->Cell(row, column).Offered)
    return nullptr;
  // A new map entry starts as 0, which is no valid id, so 0 means not made yet. Later calls return
  // the same object, which clients rely on to recognise a cell.
  auto& id = FDays[{row, column}];
  if (!id) id = QAccessible::registerAccessibleInterface(new TAccessibleDay(*this, row, column));
  return QAccessible::accessibleInterface(id);
}

QAccessibleInterface* TCalendarTable::Header(QAccessible::Role role, int index) const {
  // The role is part of the key because column 2 and row 2 have different headers under the same
  // index.
  auto& id = FHeaders[{static_cast<int>(role), index}];
  if (!id) id = QAccessible::registerAccessibleInterface(new TAccessibleHeader(*this, role, index));
  return QAccessible::accessibleInterface(id);
}

// The order matters: a day's position in this list is its child index after the host's own
// children. If row 0 offers only columns 5 and 6, the cell (1, 0) has position 2.
std::vector<std::pair<int, int>> TCalendarTable::Offered() const {
  std::vector<std::pair<int, int>> offered;
  const TAccessibleTable* table = Table();
  if (!table) return offered;
  for (int row = 0; row < table->RowCount(); ++row)
    for (int column = 0; column < table->ColumnCount(); ++column)
      if (table->Cell(row, column).Offered) offered.emplace_back(row, column);
  return offered;
}

int TCalendarTable::IndexOfDay(const QAccessibleInterface* child) const {
  const auto* day = dynamic_cast<const TAccessibleDay*>(child);
  // A day of another table can have the same row and column, so its table is compared before its
  // place is looked up.
  if (!day || day->table() != Interface()) return -1;
  const auto offered = Offered();
  const auto found =
      std::find(offered.begin(), offered.end(), std::pair{day->rowIndex(), day->columnIndex()});
  return found == offered.end() ? -1 : static_cast<int>(found - offered.begin());
}

// The point is in screen coordinates, as are the rectangles it is tested against.
QAccessibleInterface* TCalendarTable::DayAt(int x, int y) const {
  for (const auto& [row, column] : Offered())
    if (QAccessibleInterface* day = Day(row, column); day && day->rect().contains(x, y)) return day;
  return nullptr;
}

QList<QAccessibleInterface*> TCalendarTable::SelectedCells() const {
  QList<QAccessibleInterface*> cells;
  const TAccessibleTable* table = Table();
  // Without a table the list of offered cells is empty, so the loop body never uses a null table.
  for (const auto& [row, column] : Offered())
    if (table->Cell(row, column).Selected) cells.push_back(Day(row, column));
  return cells;
}

QAccessibleInterface* TCalendarTable::CurrentCell() const {
  const TAccessibleTable* table = Table();
  for (const auto& [row, column] : Offered())
    if (table->Cell(row, column).Current) return Day(row, column);
  return nullptr;
}

QString TCalendarTable::ColumnDescription(int column) const {
  const TAccessibleTable* table = Table();
  if (!table || column < 0 || column >= table->ColumnCount()) return {};
  return QString::fromStdString(table->ColumnHeader(column));
}

QString TCalendarTable::RowDescription(int row) const {
  const TAccessibleTable* table = Table();
  if (!table || row < 0 || row >= table->RowCount()) return {};
  return QString::fromStdString(table->RowHeader(row));
}

// Each row adds one entry per column, offered or not, so a position is row * columns + column:
// with 7 columns, row 2 and column 3 give 17. Announce divides by the column count to get back to
// the cell.
TShownTable TCalendarTable::Shown() const {
  TShownTable shown;
  const TAccessibleTable* table = Table();
  if (!table) return shown;
  shown.Caption = table->Caption();
  shown.Summary = table->SelectionSummary();
  for (int column = 0; column < table->ColumnCount(); ++column)
    shown.Headers.push_back(table->ColumnHeader(column));
  for (int row = 0; row < table->RowCount(); ++row) {
    shown.Headers.push_back(table->RowHeader(row));
    for (int column = 0; column < table->ColumnCount(); ++column) {
      TAccessibleCell cell = table->Cell(row, column);
      const int position = static_cast<int>(shown.Cells.size());
      if (cell.Selected) shown.Selected.push_back(position);
      if (cell.Current) shown.Current = position;
      cell.Selected = cell.Current = false;  // compared apart
      cell.Rect = {};                        // a new size is no new model
      shown.Cells.push_back(cell);
    }
  }
  return shown;
}

void TCalendarTable::Announce() {
  const TAccessibleTable* table = Table();
  if (!table) return;
  TShownTable now = Shown();
  // Cells are compared without their selection, current mark and rectangle, so moving the
  // selection or resizing the control does not count as a new model.
  const bool newModel = now.Cells != FShown.Cells || now.Headers != FShown.Headers;
  const bool newName = now.Caption != FShown.Caption;
  // With a new model the same position may stand for another day, so selection and current cell
  // count as changed even when their numbers are equal.
  const bool newSelection = now.Selected != FShown.Selected || newModel;
  const bool newCurrent = now.Current != FShown.Current || newModel;
  const bool newSummary = now.Summary != FShown.Summary;
  // The snapshot is stored before any event goes out, so a further announcement set off by a
  // client is compared with the new state and does not repeat these changes.
  FShown = std::move(now);
  QObject* object = Interface()->object();
  if (newModel) {
    QAccessibleTableModelChangeEvent event(object, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&event);
  }
  if (newName) {
    QAccessibleEvent event(object, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
  if (newSummary) {
    QAccessibleEvent event(object, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
  }
  // A selection of many cells is told as a change within the table.
  if (newSelection && FShown.Selected.size() > 1) {
    QAccessibleEvent event(object, QAccessible::SelectionWithin);
    QAccessible::updateAccessibility(&event);
  }
  // Nothing is left to tell when neither changed or no cell is current. A table with no columns
  // has no current position either, so the division below never meets a zero.
  if (!(newSelection || newCurrent) || FShown.Current < 0) return;
  const int columns = table->ColumnCount();
  QAccessibleInterface* day = Day(FShown.Current / columns, FShown.Current % columns);
  if (!day) return;
  // The focus follows the selection only while the control has the keys.
  if (HasKeys()) {
    // A cell has no QObject, so the event is built from its interface, unlike those above that
    // name the host's object.
    QAccessibleEvent focus(day, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }
  // The single selection event is sent only when the current cell is the one selected cell;
  // several are reported above, and an empty selection sends none.
  if (FShown.Selected != std::vector<int>{FShown.Current}) return;
  QAccessibleEvent selection(day, QAccessible::Selection);
  QAccessible::updateAccessibility(&selection);
}

// Each copied pointer is looked up in the live list before it is used, which skips tables
// destroyed during the walk. Tables created meanwhile are not visited, having taken their own
// snapshot at the start.
void TCalendarTable::Changed(const TWinControl& control) {
  // An announcement may reach a client that makes or drops tables: walk a copy.
  const std::vector<TCalendarTable*> tables = Tables();
  for (TCalendarTable* table : tables)
    if (std::find(Tables().begin(), Tables().end(), table) != Tables().end() &&
        table->ShownControl() == &control)
      table->Announce();
}

void InstallAccessibleFactory() {
  // The initialiser of a local static runs once, so repeated calls do not install the factory
  // again.
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

void TQtPlatform::AccessibleTableChanged(TWinControl& control) {
  TCalendarTable::Changed(control);
}

}  // namespace vcl
