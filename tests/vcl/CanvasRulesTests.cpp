// Where DrawText puts a text, its box and its clip, and which pixels fills and lines cover,
// checked on a fake backend with fixed text metrics (7 pixels a character, 9 + 4 high).
#include <gtest/gtest.h>

#include <optional>

#include "calpanel/vcl/Windows.h"
#include "tests/common/ParamName.h"
#include "tests/vcl/FakeBackend.h"

namespace {

using namespace vcl;
using fake::TFakeCanvas;

// The font is teal and the brush purple, two different colours, so a test that finds one of them
// on a recorded operation knows which of the two it came from.
class CanvasRules : public ::testing::Test {
 protected:
  CanvasRules() {
    canvas.Font.SetColor(clTeal);
    canvas.Brush.Color = clPurple;
  }
  // The downcast holds because the canvas below is constructed with a TFakeCanvas, which it owns
  // through the unique_ptr; a fixture using another backend must not call this.
  TFakeCanvas& Fake() { return static_cast<TFakeCanvas&>(canvas.Backend()); }
  TCanvas canvas{std::make_unique<TFakeCanvas>()};
};

struct PlacementCase {
  const char* Name;
  TRect Rect;
  unsigned Flags;
  const char* Text;
  int Count;  // -1: the whole text
  bool Opaque;
  TRect Box;  // the text's extent; its baseline is 9 below its top
  // The part of Box to be filled: all of it under DT_NOCLIP, otherwise Box cut to Rect, and
  // nullopt under a clear brush. CentredLeftOfOrigin has a box from -11 to 2 in a rectangle from
  // -9 to 0, so its fill runs from -9 to 0.
  std::optional<TRect> Fill;
  bool Clipped;  // to Rect
};

constexpr unsigned Single = DT_SINGLELINE;
constexpr unsigned Centred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

// Expected boxes follow from the fixed metrics. "ab" is 14 wide and 13 high, so Right starts at 50
// - 14 = 36 and BottomOnOneLine at 20 - 13 = 7. Without DT_SINGLELINE the vertical flags have no
// effect and the top stays 0. CountCharacters takes two characters, which are three bytes, and is
// again 14 wide.
const PlacementCase kPlacements[] = {
    {"TopLeft",
     {10, 20, 100, 40},
     Single,
     "ab",
     -1,
     true,
     {10, 20, 24, 33},
     {{10, 20, 24, 33}},
     true},
    // (0 + 25 - 14) / 2 = 5; 0 + 20 / 2 - 13 / 2 = 4
    {"Centred", {0, 0, 25, 20}, Centred, "ab", -1, true, {5, 4, 19, 17}, {{5, 4, 19, 17}}, true},
    // (-30 + 0 - 21) / 2 is -25 in C, not -26
    {"CentredLeftOfOrigin",
     {-30, -9, 0, 0},
     Centred,
     "abc",
     -1,
     true,
     {-25, -11, -4, 2},
     {{-25, -9, -4, 0}},
     true},
    // 10 + (5 - 10) / 2 - 6 is 2 in C, not 1
    {"UpsideDownUnclipped",
     {0, 10, 30, 5},
     Centred | DT_NOCLIP,
     "ab",
     -1,
     true,
     {8, 2, 22, 15},
     {{8, 2, 22, 15}},
     false},
    {"Right",
     {0, 0, 50, 20},
     DT_RIGHT | Single,
     "ab",
     -1,
     true,
     {36, 0, 50, 13},
     {{36, 0, 50, 13}},
     true},
    {"BottomOnOneLine",
     {0, 0, 50, 20},
     DT_BOTTOM | Single,
     "ab",
     -1,
     true,
     {0, 7, 14, 20},
     {{0, 7, 14, 20}},
     true},
    {"BottomNeedsOneLine",
     {0, 0, 50, 20},
     DT_BOTTOM,
     "ab",
     -1,
     true,
     {0, 0, 14, 13},
     {{0, 0, 14, 13}},
     true},
    {"VCentreNeedsOneLine",
     {0, 0, 50, 20},
     DT_CENTER | DT_VCENTER,
     "ab",
     -1,
     true,
     {18, 0, 32, 13},
     {{18, 0, 32, 13}},
     true},
    // The box reaches past the rectangle: its fill is cut, the glyphs are clipped.
    {"WiderThanItsRect",
     {0, 0, 10, 10},
     Centred,
     "abcd",
     -1,
     true,
     {-9, -1, 19, 12},
     {{0, 0, 10, 10}},
     true},
    {"WiderUnclipped",
     {0, 0, 10, 10},
     Centred | DT_NOCLIP,
     "abcd",
     -1,
     true,
     {-9, -1, 19, 12},
     {{-9, -1, 19, 12}},
     false},
    {"Transparent", {0, 0, 25, 20}, Centred, "ab", -1, false, {5, 4, 19, 17}, std::nullopt, true},
    {"CountCharacters",
     {0, 0, 50, 20},
     Single,
     "a\xC3\xA9xyz",
     2,
     true,
     {0, 0, 14, 13},
     {{0, 0, 14, 13}},
     true},
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in place
// of a dump of its bytes.
void PrintTo(const PlacementCase& c, std::ostream* os) {
  *os << c.Name;
}

class DrawTextPlacement : public CanvasRules,
                          public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(DrawTextPlacement, PlacesTheTextAndItsBox) {
  const PlacementCase& c = GetParam();
  canvas.Brush.Style = c.Opaque ? TBrushStyle::bsSolid : TBrushStyle::bsClear;
  // The return value is the line height, 9 + 4 = 13, wherever the text lands and however much of
  // it is clipped.
  EXPECT_EQ(DrawText(canvas.Handle(), c.Text, c.Count, c.Rect, c.Flags),
            fake::Ascent + fake::Descent);
  // An assertion that stops the test, since the next line indexes the first element.
  ASSERT_EQ(Fake().Texts.size(), 1u);
  const fake::TText& t = Fake().Texts[0];
  EXPECT_EQ(t.Text, c.Count < 0 ? std::string(c.Text) : Utf8Left(c.Text, c.Count));
  EXPECT_EQ(t.At.Box, c.Box);
  EXPECT_EQ(t.At.Baseline, c.Box.Top + fake::Ascent);
  EXPECT_EQ(t.At.Fill, c.Fill);
  // The clip is the whole rectangle, even where the box already lies inside it; DT_NOCLIP leaves
  // it unset.
  EXPECT_EQ(t.At.Clip, c.Clipped ? std::optional<TRect>(c.Rect) : std::nullopt);
  EXPECT_EQ(t.Pen, clTeal);
  EXPECT_EQ(t.Brush, clPurple);
  EXPECT_TRUE(Fake().Fills.empty());  // the box is the backend's to fill, with the glyphs
}

INSTANTIATE_TEST_SUITE_P(Rules, DrawTextPlacement, ::testing::ValuesIn(kPlacements),
                         testutil::ParamName());

TEST_F(CanvasRules, ClippedTextInAnEmptyRectangleDrawsNothing) {
  // No width, no height, and Right left of Left: each counts as empty, yet the height is still
  // returned.
  for (const TRect& r : {TRect{5, 5, 5, 20}, TRect{5, 5, 20, 5}, TRect{20, 5, 5, 20}}) {
    SCOPED_TRACE(::testing::Message()
                 << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom);
    EXPECT_EQ(DrawText(canvas.Handle(), "ab", -1, r, Centred), fake::Ascent + fake::Descent);
  }
  EXPECT_TRUE(Fake().Texts.empty());
  // The same empty rectangle without clipping does record a text. Texts accumulate in the fake, so
  // the check for none has to come first.
  DrawText(canvas.Handle(), "ab", -1, {5, 5, 5, 20}, Centred | DT_NOCLIP);
  EXPECT_EQ(Fake().Texts.size(), 1u);
}

TEST_F(CanvasRules, NothingIsDrawnWithoutASurface) {
  Fake().Surface = false;
  EXPECT_EQ(DrawText(canvas.Handle(), "ab", -1, {0, 0, 50, 20}, Centred),
            fake::Ascent + fake::Descent);
  EXPECT_TRUE(Fake().Texts.empty());
}

struct LineCase {
  const char* Name;
  TPoint From, To;
  // A horizontal or vertical line is one span, with Left below Right and Top below Bottom
  // whichever way it was drawn; a slanted one is a span for each pixel, from the start point on.
  std::vector<TRect> Pixels;  // the spans filled, in order
};

// Left runs from 6 to 2 and covers pixels 6, 5, 4 and 3, hence the span 3 to 7. Steep moves x by a
// third per row, 0, 1/3, 2/3, which rounds to columns 0, 0, 1.
const LineCase kLines[] = {
    {"Right", {2, 5}, {6, 5}, {{2, 5, 6, 6}}},
    {"Left", {6, 5}, {2, 5}, {{3, 5, 7, 6}}},
    {"Down", {4, 1}, {4, 4}, {{4, 1, 5, 4}}},
    {"Up", {4, 4}, {4, 1}, {{4, 2, 5, 5}}},
    {"OnePixel", {4, 4}, {5, 4}, {{4, 4, 5, 5}}},
    {"NoLength", {4, 4}, {4, 4}, {}},
    {"Diagonal", {0, 0}, {3, 3}, {{0, 0, 1, 1}, {1, 1, 2, 2}, {2, 2, 3, 3}}},
    {"Steep", {0, 0}, {1, 3}, {{0, 0, 1, 1}, {0, 1, 1, 2}, {1, 2, 2, 3}}},
    {"DiagonalBack", {3, 3}, {0, 0}, {{3, 3, 4, 4}, {2, 2, 3, 3}, {1, 1, 2, 2}}},
};

void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.Name;
}

class LineSpans : public CanvasRules, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineSpans, LeaveOutTheEndPoint) {
  const LineCase& c = GetParam();
  canvas.Pen.Color = clRed;
  canvas.MoveTo(c.From.X, c.From.Y);
  canvas.LineTo(c.To.X, c.To.Y);
  // The pen ends on the end point although that pixel is not painted, so a following LineTo would
  // begin by painting it.
  EXPECT_EQ(canvas.GetPenPos(), c.To);
  std::vector<fake::TFill> expected;
  // Red differs from the fixture's purple brush, so the comparison also shows that lines take the
  // pen's colour.
  for (const TRect& r : c.Pixels) expected.push_back({r, clRed});
  EXPECT_EQ(Fake().Fills, expected);
}

INSTANTIATE_TEST_SUITE_P(Rules, LineSpans, ::testing::ValuesIn(kLines), testutil::ParamName());

// Of the four calls only the first may leave a fill; the last repeats its rectangle, so the clear
// brush alone accounts for the difference.
TEST_F(CanvasRules, FillRectFillsOnlyANonEmptyRectangleWithASolidBrush) {
  canvas.FillRect({1, 2, 3, 4});
  canvas.FillRect({3, 2, 3, 4});  // no width
  canvas.FillRect({1, 4, 3, 2});  // upside down
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.FillRect({1, 2, 3, 4});
  EXPECT_EQ(Fake().Fills, (std::vector<fake::TFill>{{{1, 2, 3, 4}, clPurple}}));
}

}  // namespace
