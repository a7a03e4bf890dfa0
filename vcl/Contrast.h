// Readable text colours: WCAG 2 relative luminance and contrast, and a text colour made
// readable on a face without changing its hue.
#pragma once

#include "calpanel/vcl/Graphics.h"

namespace vcl {

// The relative luminance of an RGB colour, 0 (black) .. 1 (white).
double RelativeLuminance(TColor rgb);
// The contrast ratio of two RGB colours, 1 .. 21, whichever is lighter.
double ContrastRatio(TColor a, TColor b);
// The contrast that text needs against what is behind it, and the enhanced contrast.
inline constexpr double ReadableContrast = 4.5;
inline constexpr double EnhancedContrast = 7;
// Whether white text contrasts more with the face than black text does.
bool IsDarkFace(TColor face);
// The RGB text colour, blended toward white on a dark face or toward black on a light one, by
// the least amount that reaches the contrast; blending with white or black keeps the hue.
TColor ReadableOn(TColor text, TColor face, double contrast = ReadableContrast);

}  // namespace vcl
