// The selected date: bold inside a one-pixel sunken frame; the cell selected before it is
// drawn plain again.
#include <vector>

#include "calpanel/panel/Calpnl.h"

namespace Calpnl {

namespace {

// LineTo leaves out its end point, so this is exactly the cell's outer ring of pixels.
void DrawSunkenFrame(vcl::TCanvas& canvas, const TRect& rect) {
  canvas.Pen.Color = vcl::clBtnShadow;
  canvas.MoveTo(rect.Left, rect.Bottom - 1);
  canvas.LineTo(rect.Left, rect.Top);
  canvas.LineTo(rect.Right - 1, rect.Top);
  canvas.Pen.Color = vcl::clBtnHighlight;
  canvas.LineTo(rect.Right - 1, rect.Bottom - 1);
  canvas.LineTo(rect.Left, rect.Bottom - 1);
  canvas.Pen.Color = vcl::clBlack;
}

}  // namespace

// Like Refresh, it does nothing while the panel has no window. A range is painted with the
// cells; its current date keeps the frame. Without a selection no cell is marked.
void TCalenPnl::DrawFocusFrame(int index) {
  if (index <= 0 || index >= 42 || !HandleAllocated()) return;
  vcl::TCanvas& canvas = GetCanvas();
  if (FSelectionMode != TSelectionMode::smSingle) {
    if (FSelectionMode == TSelectionMode::smRange) DrawSunkenFrame(canvas, GetRectFromIndex(index));
    if (!FPainting) ShowRects({GetRectFromIndex(index)});
    vcl::AccessibleTableChanged(*this);
    return;
  }
  std::vector<TRect> changed;
  if (FPrevIndex > 0) {
    const TCellLook previous = CellLook(FPrevIndex);
    canvas.Font.SetColor(CellColor(FPrevIndex, previous));
    canvas.Font.SetStyle(CellStyle(previous));
    canvas.Brush.Color = vcl::clBtnFace;
    canvas.Brush.Style = vcl::TBrushStyle::bsSolid;
    canvas.FillRect(previous.Rect);
    DrawDayText(FPrevIndex, previous);
    DrawTodayMark(FPrevIndex, previous.Rect);
    changed.push_back(previous.Rect);
  }

  // Drawn over the plain text without clearing: the opaque text box covers it.
  const TCellLook look = CellLook(index);
  canvas.Font.SetColor(CellColor(index, look));
  canvas.Font.SetStyle(CellStyle(look).Include(vcl::fsBold));
  const TRect& rect = look.Rect;
  DrawDayText(index, look);
  DrawTodayMark(index, rect);

  DrawSunkenFrame(canvas, rect);
  canvas.Font.SetStyle({});

  // After a key or a click the two cells go to the screen on their own; a paint shows all.
  changed.push_back(rect);
  if (!FPainting) ShowRects(changed);
  // Every move of the selection and every paint ends here: screen readers hear of it.
  vcl::AccessibleTableChanged(*this);
}

}  // namespace Calpnl
