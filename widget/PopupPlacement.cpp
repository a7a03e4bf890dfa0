/*
 * Picks the side of the field by comparing the free heights above and below it, then clamps the
 * popup's top-left corner to the screen on each axis separately.
 */
#include "PopupPlacement.h"

#include <algorithm>

namespace calpanel {

namespace {

// start within [low, high - length], or low when the length does not fit.
int Inside(int start, int length, int low, int high) {
  // The outer max comes last so that an oversized popup keeps its start visible: length 500 in
  // 0..400 gives min(start, -100), then 0.
  return std::max(low, std::min(start, high - length));
}

}  // namespace

QPoint PopupPosition(const QRect& field, QSize popup, const QRect& screen, bool rightToLeft) {
  const int screenEnd = screen.y() + screen.height();
  const int roomBelow = screenEnd - (field.y() + field.height());
  const int roomAbove = field.y() - screen.y();
  const bool below = roomBelow >= popup.height() || roomBelow >= roomAbove;
  const int y = below ? field.y() + field.height() : field.y() - popup.height();
  const int x = rightToLeft ? field.x() + field.width() - popup.width() : field.x();
  return {Inside(x, popup.width(), screen.x(), screen.x() + screen.width()),
          Inside(y, popup.height(), screen.y(), screenEnd)};
}

}  // namespace calpanel
