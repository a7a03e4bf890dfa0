#include "calpanel/vcl/qt/Accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <map>
#include <vector>

#include "calpanel/vcl/Accessibility.h"
#include "calpanel/vcl/Controls.h"
#include "calpanel/vcl/qt/HostWidget.h"
#include "calpanel/vcl/qt/Platform.h"

namespace vcl {

namespace {

class TAccessibleCalendar;

// What the cells and headers share: no object or children of their own, the table as parent.
class TAccessiblePart : public QAccessibleInterface {
 public:
  explicit TAccessiblePart(TAccessibleCalendar& table) : FTable(table) {}
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  TAccessibleCalendar& FTable;
};

// A column header (a day name) or a row header (a week number).
class TAccessibleHeader : public TAccessiblePart {
 public:
  TAccessibleHeader(TAccessibleCalendar& table, QAccessible::Role role, int index)
      : TAccessiblePart(table), FRole(role), FIndex(index) {}
  bool isValid() const override;
  QString text(QAccessible::Text t) const override;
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
  TAccessibleDay(TAccessibleCalendar& table, int row, int column)
      : TAccessiblePart(table), FRow(row), FColumn(column) {}
  bool isValid() const override;
  QString text(QAccessible::Text t) const override;
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface)
      return static_cast<QAccessibleTableCellInterface*>(this);
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  bool isSelected() const override;
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  QList<QAccessibleInterface*> rowHeaderCells() const override;
  int columnIndex() const override { return FColumn; }
  int rowIndex() const override { return FRow; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override;

  QStringList actionNames() const override;
  void doAction(const QString& name) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  TAccessibleCell Cell() const;
  int FRow, FColumn;
};

// What the table showed when it was last announced.
struct TShown {
  std::string Caption;
  std::vector<std::string> Headers;
  std::vector<TAccessibleCell> Cells;  // row by row
  int Selected = -1;                   // the position of the selected cell in Cells
};

// The host widget of a control with an accessible table: the table, whose children are the
// control's visible child windows (its buttons), then the offered cells row by row.
class TAccessibleCalendar : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  TAccessibleCalendar(QWidget* widget, TWinControl& control);
  ~TAccessibleCalendar() override;

  // The table, or nullptr while the control is being destroyed.
  const TAccessibleTable* Table() const;
  TWinControl& Control() const { return FControl; }
  QWidget* Host() const { return widget(); }
  QAccessibleInterface* Day(int row, int column) const;
  QAccessibleInterface* Header(QAccessible::Role role, int index) const;
  // Sends the events of what changed since the last call.
  void Announce();

  bool isValid() const override { return QAccessibleWidget::isValid() && Table(); }
  QAccessible::Role role() const override { return QAccessible::Table; }
  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override { return Day(row, column); }
  int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
  QList<QAccessibleInterface*> selectedCells() const override;
  QString columnDescription(int column) const override;
  QString rowDescription(int row) const override;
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

 private:
  TShown Shown() const;
  // The offered cells as (row, column), row by row.
  std::vector<std::pair<int, int>> Offered() const;

  TWinControl& FControl;
  mutable std::map<std::pair<int, int>, QAccessible::Id> FDays;
  mutable std::map<std::pair<int, int>, QAccessible::Id> FHeaders;  // (role, index)
  TShown FShown;
};

// The tables made for controls, so that a control's changes reach its table.
std::map<const TWinControl*, TAccessibleCalendar*>& Tables() {
  static std::map<const TWinControl*, TAccessibleCalendar*> tables;
  return tables;
}

QWindow* TAccessiblePart::window() const {
  return FTable.window();
}

QAccessibleInterface* TAccessiblePart::parent() const {
  return &FTable;
}

bool TAccessibleHeader::isValid() const {
  return FTable.isValid();
}

QString TAccessibleHeader::text(QAccessible::Text t) const {
  if (t != QAccessible::Name) return {};
  return FRole == QAccessible::ColumnHeader ? FTable.columnDescription(FIndex)
                                            : FTable.rowDescription(FIndex);
}

TAccessibleCell TAccessibleDay::Cell() const {
  const TAccessibleTable* table = FTable.Table();
  return table ? table->Cell(FRow, FColumn) : TAccessibleCell{};
}

bool TAccessibleDay::isValid() const {
  return FTable.isValid() && Cell().Offered;
}

QString TAccessibleDay::text(QAccessible::Text t) const {
  const TAccessibleCell cell = Cell();
  if (!cell.Offered) return {};
  if (t == QAccessible::Name) return QString::fromStdString(cell.Name);
  if (t == QAccessible::Description)
    return QString::fromStdString(FTable.Table()->CellDescription(FRow, FColumn));
  return {};
}

QRect TAccessibleDay::rect() const {
  const TRect r = Cell().Rect;
  const QWidget* widget = FTable.Host();
  return QRect(widget->mapToGlobal(QPoint(r.Left, r.Top)), QSize(r.Width(), r.Height()));
}

QAccessible::State TAccessibleDay::state() const {
  const TAccessibleCell cell = Cell();
  QAccessible::State state;
  state.invisible = !cell.Offered;
  state.selectable = state.focusable = cell.Selectable;
  state.selected = cell.Selected;
  state.focused = cell.Selected && FTable.Host()->hasFocus();
  return state;
}

bool TAccessibleDay::isSelected() const {
  return Cell().Selected;
}

QList<QAccessibleInterface*> TAccessibleDay::columnHeaderCells() const {
  return {FTable.Header(QAccessible::ColumnHeader, FColumn)};
}

QList<QAccessibleInterface*> TAccessibleDay::rowHeaderCells() const {
  if (FTable.rowDescription(FRow).isEmpty()) return {};
  return {FTable.Header(QAccessible::RowHeader, FRow)};
}

QAccessibleInterface* TAccessibleDay::table() const {
  return &FTable;
}

QStringList TAccessibleDay::actionNames() const {
  return Cell().Selectable ? QStringList{pressAction()} : QStringList{};
}

// A press is a click of the left button at the cell's centre. A handler of the press may
// destroy the control, and with it this cell: the rest of the click then stops, as it does for
// a real click whose window has gone.
void TAccessibleDay::doAction(const QString& name) {
  const TAccessibleCell cell = Cell();
  if (name != pressAction() || !cell.Selectable) return;
  const int x = cell.Rect.Left + cell.Rect.Width() / 2, y = cell.Rect.Top + cell.Rect.Height() / 2;
  TWinControl& control = FTable.Control();
  const QPointer<QWidget> host = FTable.Host();
  control.MouseDown(mbLeft, TShiftState{ssLeft}, x, y);
  if (!host) return;
  control.MouseUp(mbLeft, {}, x, y);
  if (!host) return;
  control.Click();
}

TAccessibleCalendar::TAccessibleCalendar(QWidget* widget, TWinControl& control)
    : QAccessibleWidget(widget, QAccessible::Table), FControl(control) {
  Tables()[&control] = this;
  FShown = Shown();
}

TAccessibleCalendar::~TAccessibleCalendar() {
  Tables().erase(&FControl);
  for (const auto& [place, id] : FDays) QAccessible::deleteAccessibleInterface(id);
  for (const auto& [key, id] : FHeaders) QAccessible::deleteAccessibleInterface(id);
}

const TAccessibleTable* TAccessibleCalendar::Table() const {
  return FControl.GetAccessibleTable();
}

QAccessibleInterface* TAccessibleCalendar::Day(int row, int column) const {
  const TAccessibleTable* table = Table();
  if (!table || row < 0 || column < 0 || row >= table->RowCount() ||
      column >= table->ColumnCount() || !table->Cell(row, column).Offered)
    return nullptr;
  auto& id = FDays[{row, column}];
  if (!id)
    id = QAccessible::registerAccessibleInterface(
        new TAccessibleDay(const_cast<TAccessibleCalendar&>(*this), row, column));
  return QAccessible::accessibleInterface(id);
}

QAccessibleInterface* TAccessibleCalendar::Header(QAccessible::Role role, int index) const {
  auto& id = FHeaders[{static_cast<int>(role), index}];
  if (!id)
    id = QAccessible::registerAccessibleInterface(
        new TAccessibleHeader(const_cast<TAccessibleCalendar&>(*this), role, index));
  return QAccessible::accessibleInterface(id);
}

QString TAccessibleCalendar::text(QAccessible::Text t) const {
  if (t == QAccessible::Name && Table()) return QString::fromStdString(Table()->Caption());
  return QAccessibleWidget::text(t);
}

std::vector<std::pair<int, int>> TAccessibleCalendar::Offered() const {
  std::vector<std::pair<int, int>> offered;
  const TAccessibleTable* table = Table();
  if (!table) return offered;
  for (int row = 0; row < table->RowCount(); ++row)
    for (int column = 0; column < table->ColumnCount(); ++column)
      if (table->Cell(row, column).Offered) offered.emplace_back(row, column);
  return offered;
}

int TAccessibleCalendar::childCount() const {
  return QAccessibleWidget::childCount() + static_cast<int>(Offered().size());
}

QAccessibleInterface* TAccessibleCalendar::child(int index) const {
  const int widgets = QAccessibleWidget::childCount();
  if (index < widgets) return QAccessibleWidget::child(index);
  const auto offered = Offered();
  const auto i = static_cast<std::size_t>(index - widgets);
  return i < offered.size() ? Day(offered[i].first, offered[i].second) : nullptr;
}

int TAccessibleCalendar::indexOfChild(const QAccessibleInterface* child) const {
  const auto* day = dynamic_cast<const TAccessibleDay*>(child);
  if (!day) return QAccessibleWidget::indexOfChild(child);
  const auto offered = Offered();
  for (std::size_t i = 0; i < offered.size(); ++i)
    if (offered[i] == std::pair{day->rowIndex(), day->columnIndex()})
      return QAccessibleWidget::childCount() + static_cast<int>(i);
  return -1;
}

QAccessibleInterface* TAccessibleCalendar::childAt(int x, int y) const {
  if (QAccessibleInterface* button = QAccessibleWidget::childAt(x, y)) return button;
  for (const auto& [row, column] : Offered())
    if (QAccessibleInterface* day = Day(row, column); day && day->rect().contains(x, y)) return day;
  return nullptr;
}

QAccessibleInterface* TAccessibleCalendar::focusChild() const {
  if (!widget()->hasFocus()) return QAccessibleWidget::focusChild();
  const QList<QAccessibleInterface*> selected = selectedCells();
  return selected.isEmpty() ? nullptr : selected.front();
}

QList<QAccessibleInterface*> TAccessibleCalendar::selectedCells() const {
  QList<QAccessibleInterface*> cells;
  const TAccessibleTable* table = Table();
  for (const auto& [row, column] : Offered())
    if (table->Cell(row, column).Selected) cells.push_back(Day(row, column));
  return cells;
}

// A client may ask for any index; one outside the table has no description.
QString TAccessibleCalendar::columnDescription(int column) const {
  const TAccessibleTable* table = Table();
  if (!table || column < 0 || column >= table->ColumnCount()) return {};
  return QString::fromStdString(table->ColumnHeader(column));
}

QString TAccessibleCalendar::rowDescription(int row) const {
  const TAccessibleTable* table = Table();
  if (!table || row < 0 || row >= table->RowCount()) return {};
  return QString::fromStdString(table->RowHeader(row));
}

TShown TAccessibleCalendar::Shown() const {
  TShown shown;
  const TAccessibleTable* table = Table();
  if (!table) return shown;
  shown.Caption = table->Caption();
  for (int column = 0; column < table->ColumnCount(); ++column)
    shown.Headers.push_back(table->ColumnHeader(column));
  for (int row = 0; row < table->RowCount(); ++row) {
    shown.Headers.push_back(table->RowHeader(row));
    for (int column = 0; column < table->ColumnCount(); ++column) {
      TAccessibleCell cell = table->Cell(row, column);
      if (cell.Selected) shown.Selected = static_cast<int>(shown.Cells.size());
      cell.Selected = false;  // compared apart
      cell.Rect = {};         // a new size is no new model
      shown.Cells.push_back(cell);
    }
  }
  return shown;
}

void TAccessibleCalendar::Announce() {
  const TAccessibleTable* table = Table();
  if (!table) return;
  TShown now = Shown();
  const bool newModel = now.Cells != FShown.Cells || now.Headers != FShown.Headers;
  const bool newName = now.Caption != FShown.Caption;
  const bool newSelection = now.Selected != FShown.Selected || newModel;
  FShown = std::move(now);
  if (newModel) {
    QAccessibleTableModelChangeEvent event(widget(), QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&event);
  }
  if (newName) {
    QAccessibleEvent event(widget(), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
  if (!newSelection || FShown.Selected < 0) return;
  const int columns = table->ColumnCount();
  QAccessibleInterface* day = Day(FShown.Selected / columns, FShown.Selected % columns);
  if (!day) return;
  // The focus follows the selection only while the control has the keys.
  if (widget()->hasFocus()) {
    QAccessibleEvent focus(day, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }
  QAccessibleEvent selection(day, QAccessible::Selection);
  QAccessible::updateAccessibility(&selection);
}

QAccessibleInterface* Factory(const QString&, QObject* object) {
  auto* host = qobject_cast<THostWidget*>(object);
  if (!host || !host->Control().GetAccessibleTable()) return nullptr;
  return new TAccessibleCalendar(host, host->Control());
}

}  // namespace

void InstallAccessibleFactory() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

void TQtPlatform::AccessibleTableChanged(TWinControl& control) {
  const auto found = Tables().find(&control);
  if (found != Tables().end()) found->second->Announce();
}

}  // namespace vcl
