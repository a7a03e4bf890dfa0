// Keyboard and mouse input of the calendar.
#include "panel/Calpnl.h"

namespace Calpnl {

// Hands keys, presses, releases and double clicks on to the inherited panel handlers with their
// arguments unchanged, so what each does is left to the base class.
void TCalenPnl::KeyDown(Word& Key, vcl::TShiftState Shift) { vcl::TCustomPanel::KeyDown(Key, Shift); }

void TCalenPnl::MouseDown(vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y) {
  vcl::TCustomPanel::MouseDown(Button, Shift, X, Y);
}

void TCalenPnl::MouseUp(vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y) {
  vcl::TCustomPanel::MouseUp(Button, Shift, X, Y);
}

void TCalenPnl::DblClick() { vcl::TCustomPanel::DblClick(); }

}  // namespace Calpnl
