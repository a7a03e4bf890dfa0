// Points and rectangles in client pixels.
#pragma once

namespace vcl {

// The largest width or height of a control and of a font, in pixels. It holds the width of an
// 8K screen, and keeps a control's retained surface within 256 MiB and every sum of sizes and
// positions far inside 32 bits.
inline constexpr int MaxExtent = 8192;
// The widest bevel or border of a panel: a wider one could not be seen on any control.
inline constexpr int MaxFrameWidth = MaxExtent / 2;

struct TPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const TPoint&) const = default;
};

// Right and Bottom are the first column and row outside the rectangle.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool operator==(const TRect&) const = default;
};

inline TRect Rect(int left, int top, int right, int bottom) {
  return {left, top, right, bottom};
}

}  // namespace vcl
