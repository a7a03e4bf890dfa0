#include "calpanel/vcl/Contrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace vcl {

namespace {

// A channel's linear light, from a table made on first use: painting asks for it per text.
double Linear(int channel) {
  static const std::array<double, 256> table = [] {
    std::array<double, 256> linear{};
    for (std::size_t i = 0; i < linear.size(); ++i) {
      const double c = static_cast<double>(i) / 255.0;
      linear[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return linear;
  }();
  return table[static_cast<std::size_t>(channel & 0xFF)];
}

// Each channel moved the fraction t of its way to the target (0 or 255), rounded toward it so
// that the blend never falls short of the contrast it was chosen for.
TColor Blend(TColor rgb, int target, double t) {
  const auto mix = [&](int c) {
    const double v = c + (target - c) * t;
    return static_cast<int>(target ? std::ceil(v) : std::floor(v));
  };
  return RGB(mix(GetRValue(rgb)), mix(GetGValue(rgb)), mix(GetBValue(rgb)));
}

}  // namespace

double RelativeLuminance(TColor rgb) {
  return 0.2126 * Linear(GetRValue(rgb)) + 0.7152 * Linear(GetGValue(rgb)) +
         0.0722 * Linear(GetBValue(rgb));
}

double ContrastRatio(TColor a, TColor b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDarkFace(TColor face) {
  const double l = RelativeLuminance(face);
  return (1.05 / (l + 0.05)) > ((l + 0.05) / 0.05);
}

TColor ReadableOn(TColor text, TColor face, double contrast) {
  if (ContrastRatio(text, face) >= contrast) return text;
  const int target = IsDarkFace(face) ? 255 : 0;
  // Contrast grows with t: bisect for the least t that reaches it (or t = 1, the most there is).
  double low = 0, high = 1;
  for (int step = 0; step < 20; ++step) {
    const double t = (low + high) / 2;
    (ContrastRatio(Blend(text, target, t), face) >= contrast ? high : low) = t;
  }
  return Blend(text, target, high);
}

}  // namespace vcl
