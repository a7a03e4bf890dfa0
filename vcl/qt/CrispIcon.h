// Icons from small pictures (button glyphs, palette pictures) that stay sharp at every device
// pixel ratio: scaled by nearest neighbour, so at whole ratios each pixel becomes a block.
#pragma once

#include <QIcon>
#include <QImage>

namespace vcl {

QIcon CrispIcon(const QImage& picture);
// A button glyph with the colour of its bottom left pixel, the button face, made transparent.
QImage TransparentGlyph(const QImage& glyph);

}  // namespace vcl
