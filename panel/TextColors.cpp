// The colours of the calendar's texts: the day colours by the rules of the grid, and where
// they come from (ColorSource).
#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/Contrast.h"

namespace Calpnl {

namespace {

// The neighbouring months' days aim a little above the readable contrast, which the anti-aliased
// edges of thin digits would miss; the shown month's texts aim at the enhanced one, so that they
// stand out from them.
constexpr double NeighbourContrast = vcl::ReadableContrast + 0.5;

}  // namespace

// A weekend day that ends the weekend (the day after it is a working day) takes ColSunday, any
// other weekend day ColSaturday.
TColor TCalenPnl::WeekdayColor(int column) {
  const auto day = static_cast<TCalDayOfWeek>((FFirstDayOfWeek + column - 1) % 7);
  if (!FWeekendDays.Contains(day)) return TextColor(vcl::clBlack);
  const auto next = static_cast<TCalDayOfWeek>((day + 1) % 7);
  return FWeekendDays.Contains(next) ? TextColor(FColSaturday, FColorsSet & cbSaturday)
                                     : TextColor(FColSunday, FColorsSet & cbSunday);
}

// The last rule that applies wins: a neighbouring month's day and a day outside the range are
// always grey.
TColor TCalenPnl::CellColor(int index, const TCellLook& look) {
  const std::string dayText(FGrid.DayText(index));
  TColor color = WeekdayColor((index - 1) % 7 + 1);
  if (CheckHoliday(*FHolidays, dayText, FMonth))
    color = TextColor(FColHoliday, FColorsSet & cbHoliday);
  if (CheckHoliday(*FMarkdays, dayText, FMonth))
    color = TextColor(FColMarked, FColorsSet & cbMarked);
  if (look.Decoration && look.Decoration->Color) color = TextColor(*look.Decoration->Color, true);
  if (FGrid.Cells[index].Kind == calendar::TCellKind::OtherMonth || look.Unavailable)
    color = TextColor(vcl::clBtnShadow);
  return color;
}

// Under System, black stands for the font's colour; disabled, every text takes the palette's
// disabled text colour (the neighbouring days its disabled shadow). On a dark face a colour that
// neither the program nor the font set is lightened until it reads.
TColor TCalenPnl::TextColor(TColor color, bool set) {
  if (FColorSource == TColorSource::Fixed || !HandleAllocated()) return color;
  if (!GetEnabled()) return color == vcl::clBtnShadow ? color : vcl::clWindowText;
  const TColor font = GetFont().GetColor();
  if (color == vcl::clBlack && !set) {
    color = font;
    set = font != vcl::clWindowText;
  }
  if (set) return color;
  const vcl::TCanvas& canvas = GetCanvas();
  const TColor face = canvas.ResolveColor(vcl::clBtnFace);
  if (!vcl::IsDarkFace(face)) return color;
  return vcl::ReadableOn(canvas.ResolveColor(color), face,
                         color == vcl::clBtnShadow ? NeighbourContrast : vcl::EnhancedContrast);
}

}  // namespace Calpnl
