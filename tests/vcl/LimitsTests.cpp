// The limits of sizes, frame widths and font heights, the bevels of a panel narrower than its
// frame, and controls placed at the ends of the integers.
#include <gtest/gtest.h>

#include <QWidget>
#include <climits>
#include <functional>

#include "tests/common/ParamName.h"
#include "vcl/ExtCtrls.h"
#include "vcl/qt/HostWidget.h"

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
