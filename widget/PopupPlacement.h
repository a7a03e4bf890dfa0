// Where a field's popup goes on the screen: below the field, or above it when there is no room
// below and there is above (else on the side with more room), and moved to lie inside the
// screen. Its edge lines up with the field's start: the left edge, or the right one right to
// left.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace calpanel {

// field and screen in the same coordinates (the screen's available area).
QPoint PopupPosition(const QRect& field, QSize popup, const QRect& screen, bool rightToLeft);

}  // namespace calpanel
