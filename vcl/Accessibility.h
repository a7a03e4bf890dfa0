// What a control that shows a table of cells tells assistive technology: the table's caption
// and headers and, for each cell, its text and how it stands. The control says what its cells
// mean; the backend turns the table into the window system's accessible objects.
#pragma once

#include <string>

#include "calpanel/vcl/Types.h"

namespace vcl {

class TWinControl;

struct TAccessibleCell {
  bool Offered = false;     // false for a blank cell, which is not shown to assistive technology
  std::string Name;         // what the cell says
  bool Selectable = false;  // a press on it selects it
  bool Selected = false;
  bool Current = false;  // the cell the keys move from, which takes the focus
  TRect Rect;            // in client coordinates
  bool operator==(const TAccessibleCell&) const = default;
};

class TAccessibleTable {
 public:
  virtual ~TAccessibleTable() = default;
  virtual std::string Caption() const = 0;
  virtual int RowCount() const = 0;
  virtual int ColumnCount() const = 0;
  // Rows and columns count from 0; an empty row header means the row has none.
  virtual std::string ColumnHeader(int column) const = 0;
  virtual std::string RowHeader(int row) const = 0;
  virtual TAccessibleCell Cell(int row, int column) const = 0;
  // What else there is to say of the cell; asked for apart, as it may cost more than the cell.
  virtual std::string CellDescription(int row, int column) const = 0;
  // What is selected, said in words, where the selected cells alone do not say it (a range's
  // ends and length); empty otherwise.
  virtual std::string SelectionSummary() const { return {}; }
};

// Tells assistive technology, where it looks at the control, that the table may have changed:
// a new selected cell gets the focus and selection events, new cells the model-change event.
// Nothing is sent while nothing looks, and nothing when nothing changed.
void AccessibleTableChanged(TWinControl& control);

}  // namespace vcl
