// Icons from small pictures (button glyphs, palette pictures) that stay sharp at every device
// pixel ratio: scaled by nearest neighbour, so at whole ratios each pixel becomes a block.
#pragma once

#include <QIcon>
#include <QImage>

#include "calpanel/vcl/Graphics.h"

class QWidget;

namespace vcl {

QIcon CrispIcon(const QImage& picture);
// The picture's shape (its opaque pixels) in the colour, a system colour taken from the widget's
// palette whenever the icon is drawn: from its disabled colours for the disabled mode.
QIcon CrispIcon(const QImage& shape, TColor color, const QWidget& widget);
// A button glyph with the colour of its bottom left pixel, the button face, made transparent.
QImage TransparentGlyph(const QImage& glyph);

}  // namespace vcl
