// What a program can say about one date: its colours and font, a mark, a hint, a description
// for screen readers, and whether it can be chosen.
#pragma once

#include <optional>
#include <string>

#include "calpanel/vcl/Graphics.h"

namespace Calpnl {

enum class TDayMark { dmNone, dmDot, dmBadge };

struct TDayDecoration {
  std::optional<vcl::TColor> Color;      // the day text's colour; none keeps the panel's
  std::optional<vcl::TColor> BackColor;  // the cell's background; none keeps the face
  bool Bold = false, Italic = false, StrikeOut = false;
  TDayMark Mark = TDayMark::dmNone;
  std::string Badge;                   // one to three characters, shown when Mark is dmBadge
  vcl::TColor MarkColor = vcl::clRed;  // the dot's or the badge's colour
  std::string Hint;                    // the tooltip over the day
  std::string Description;             // told to screen readers after the date
  bool Selectable = true;              // false: painted and refused as a day outside the range
  bool operator==(const TDayDecoration&) const = default;
};

}  // namespace Calpnl
