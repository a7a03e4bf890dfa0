// Logical pixels (the controls' coordinates) to the device pixels of a surface painted at a
// device pixel ratio. Every edge goes to the nearest device pixel edge, so rectangles that meet
// in logical pixels meet in device pixels too, without a seam or an overlap, and a rectangle
// one logical pixel wide covers at least one device pixel at every ratio from 1 on.
#pragma once

#include <QRect>
#include <QSize>
#include <cmath>

namespace vcl {

class TDeviceScale {
 public:
  TDeviceScale() = default;
  explicit TDeviceScale(qreal ratio)
      : FRatio(ratio > 0 ? ratio : 1),
        FWhole(FRatio == std::floor(FRatio) ? static_cast<int>(FRatio) : 0) {}

  qreal Ratio() const { return FRatio; }
  bool Integral() const { return FWhole != 0; }
  // The device pixel edge of a logical edge; at a whole ratio a product, which rounds to itself.
  int Edge(int logical) const {
    return FWhole ? logical * FWhole : static_cast<int>(std::lround(logical * FRatio));
  }
  // The device pixels that a logical rectangle covers.
  QRect Rect(const QRect& logical) const {
    const int left = Edge(logical.left()), top = Edge(logical.top());
    return QRect(left, top, Edge(logical.left() + logical.width()) - left,
                 Edge(logical.top() + logical.height()) - top);
  }
  // A length in device pixels, rounded.
  int Length(qreal logical) const { return static_cast<int>(std::lround(logical * FRatio)); }
  // The device size of a surface for a logical size.
  QSize Size(int width, int height) const { return {Edge(width), Edge(height)}; }
  bool operator==(const TDeviceScale&) const = default;

 private:
  qreal FRatio = 1;
  int FWhole = 1;  // the ratio when it is a whole number, else 0
};

}  // namespace vcl
