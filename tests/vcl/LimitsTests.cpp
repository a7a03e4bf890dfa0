// The limits of sizes, frame widths and font heights, the bevels of a panel narrower than its
// frame, and controls placed at the ends of the integers.
#include <gtest/gtest.h>

#include <QPalette>
#include <QWidget>
#include <climits>
#include <functional>

#include "calpanel/vcl/ExtCtrls.h"
#include "calpanel/vcl/qt/HostWidget.h"
#include "tests/common/ParamName.h"

namespace {

using namespace vcl;

struct TLimit {
  const char* What;  // as the error names it
  std::function<void(TCustomPanel&, int)> Set;
  std::function<int(TCustomPanel&)> Get;
  int Low, High;
};

std::ostream& operator<<(std::ostream& os, const TLimit& l) {
  return os << l.What;
}

const TLimit kLimits[] = {
    {"Width", [](TCustomPanel& p, int v) { p.SetWidth(v); },
     [](TCustomPanel& p) { return p.GetWidth(); }, 0, MaxExtent},
    {"Height", [](TCustomPanel& p, int v) { p.SetHeight(v); },
     [](TCustomPanel& p) { return p.GetHeight(); }, 0, MaxExtent},
    {"BevelWidth", [](TCustomPanel& p, int v) { p.SetBevelWidth(v); },
     [](TCustomPanel& p) { return p.GetBevelWidth(); }, 0, MaxFrameWidth},
    {"BorderWidth", [](TCustomPanel& p, int v) { p.SetBorderWidth(v); },
     [](TCustomPanel& p) { return p.GetBorderWidth(); }, 0, MaxFrameWidth},
    {"Font.Height", [](TCustomPanel& p, int v) { p.GetFont().SetHeight(v); },
     [](TCustomPanel& p) { return p.GetFont().GetHeight(); }, -MaxExtent, MaxExtent},
};

class Limits : public ::testing::TestWithParam<TLimit> {};

TEST_P(Limits, BothEndsAreTakenAndBeyondIsARangeErrorThatChangesNothing) {
  const TLimit& limit = GetParam();
  TCustomPanel panel(nullptr);
  for (const int value : {limit.Low, limit.High}) {
    limit.Set(panel, value);
    EXPECT_EQ(limit.Get(panel), value);
  }
  for (const int value : {limit.Low - 1, limit.High + 1, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(value);
    try {
      limit.Set(panel, value);
      ADD_FAILURE() << "no error";
    } catch (const ERangeError& e) {
      EXPECT_EQ(std::string(e.what()), std::string(limit.What) + " " + std::to_string(value) +
                                           " is out of range " + std::to_string(limit.Low) + ".." +
                                           std::to_string(limit.High));
    }
    EXPECT_EQ(limit.Get(panel), limit.High);
  }
}

INSTANTIATE_TEST_SUITE_P(Properties, Limits, ::testing::ValuesIn(kLimits),
                         [](const auto& info) { return testutil::TestName(info.param.What); });

// The pixels and the number of operations of one paint.
struct TPainted {
  std::vector<TColor> Pixels;
  int Operations = 0;
};

TPainted PaintPanel(int width, int height, int bevel, int border) {
  TCustomPanel panel(nullptr);
  panel.SetBounds(0, 0, width, height);
  panel.SetBevelInner(bvLowered);
  panel.SetBevelWidth(bevel);
  panel.SetBorderWidth(border);
  panel.HandleNeeded();
  TPainted painted;
  panel.GetCanvas().SetObserver([&](const TCanvasOp&) { ++painted.Operations; });
  panel.PaintSurface();
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) painted.Pixels.push_back(panel.GetCanvas().GetPixel(x, y));
  return painted;
}

// A frame wider than the panel draws no more than the rings that fit, and the same pixels as a
// frame of exactly that width.
TEST(Frame, WiderThanThePanelDrawsOnlyTheRingsThatFit) {
  const struct {
    int Width, Height, Bevel, Border, FittingBevel, FittingBorder;
  } cases[] = {
      {40, 30, MaxFrameWidth, 0, 15, 0},             // the outer bevel fills the panel
      {41, 30, 10, MaxFrameWidth, 10, 5},            // the border ends it; the inner bevel is empty
      {7, 200, MaxFrameWidth, MaxFrameWidth, 4, 0},  // an odd width: the middle column is a ring
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Width << " x " << c.Height);
    const TPainted absurd = PaintPanel(c.Width, c.Height, c.Bevel, c.Border);
    const TPainted fitting = PaintPanel(c.Width, c.Height, c.FittingBevel, c.FittingBorder);
    EXPECT_EQ(absurd.Pixels, fitting.Pixels);
    EXPECT_EQ(absurd.Operations, fitting.Operations);
  }
}

// The reference for a raised bevel: rings of one pixel from the outside in, each drawn with
// lines that leave out their end points, until the rectangle is empty. 0 is the face, 1 the lit
// and 2 the dark colour.
std::vector<int> BevelRings(int width, int height, int bevel) {
  std::vector<int> pixels(static_cast<std::size_t>(width * height), 0);
  const auto line = [&](int x0, int y0, int x1, int y1, int colour) {
    const int dx = (x1 > x0) - (x1 < x0), dy = (y1 > y0) - (y1 < y0);
    for (int x = x0, y = y0; x != x1 || y != y1; x += dx, y += dy)
      pixels[static_cast<std::size_t>(y * width + x)] = colour;
  };
  for (int l = 0, t = 0, r = width, b = height, i = 0; i < bevel && r > l && b > t;
       ++i, ++l, ++t, --r, --b) {
    line(l, b - 1, l, t, 1);
    line(l, t, r - 1, t, 1);
    line(r - 1, t, r - 1, b - 1, 2);
    line(r - 1, b - 1, l - 1, b - 1, 2);
  }
  return pixels;
}

// The bevel drawn with fills has the pixels of the rings, on every small size, odd and even.
TEST(Frame, FillsGiveThePixelsOfRingsOfOnePixel) {
  for (int width = 0; width <= 11; ++width)
    for (int height = 0; height <= 11; ++height)
      for (int bevel = 0; bevel <= 7; ++bevel) {
        TCustomPanel panel(nullptr);
        panel.SetBounds(0, 0, width, height);
        panel.SetBevelWidth(bevel);
        panel.HandleNeeded();
        panel.PaintSurface();
        const QPalette palette = HostWidgetOf(panel)->palette();
        const QColor colours[] = {palette.color(QPalette::Button), palette.color(QPalette::Light),
                                  palette.color(QPalette::Dark)};
        const std::vector<int> expected = BevelRings(width, height, bevel);
        int differing = 0;
        for (int y = 0; y < height; ++y)
          for (int x = 0; x < width; ++x) {
            const QColor& c = colours[expected[static_cast<std::size_t>(y * width + x)]];
            differing += panel.GetCanvas().GetPixel(x, y) != RGB(c.red(), c.green(), c.blue());
          }
        EXPECT_EQ(differing, 0) << width << " x " << height << ", bevel " << bevel;
      }
}

// Positions are not limited; the window stands at the nearest place the window system has.
TEST(HostGeometry, PositionsAtTheEndsOfTheIntegersStayInsideTheWindowSystem) {
  TCustomControl control(nullptr);
  control.SetBounds(INT_MAX, INT_MIN, MaxExtent, MaxExtent);
  EXPECT_EQ(control.GetLeft(), INT_MAX);
  EXPECT_EQ(control.GetTop(), INT_MIN);
  EXPECT_EQ(vcl::HostWidgetOf(control)->geometry(), QRect(32767, -32768, MaxExtent, MaxExtent));
  control.SetBounds(INT_MIN, INT_MAX - 1, 1, 1);
  EXPECT_EQ(vcl::HostWidgetOf(control)->geometry(), QRect(-32768, 32767, 1, 1));
}

}  // namespace
