// A long random sequence of sizes, positions, frame settings, font heights and day widths, in
// range, at the limits, beyond them and at the ends of the integers, mixed with keys and
// presses, on a panel with its window. After each step: a value beyond its limit was refused
// with ERangeError and changed nothing, any other was taken; the paint that follows draws a
// number of operations bounded by the panel's size, whatever the frame; every point of the
// panel hits a cell or nothing.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <random>
#include <string>

#include "InputFixture.h"

namespace {

using namespace inputtest;

// Operations of a paint of the calendar apart from the frame: fills, lines and texts of the
// header, the day names, 42 cells, the week column and the selected cell.
constexpr int CalendarOperations = 200;

struct TSetting {
  const char* Name;
  int Low, High;
  std::function<void(TCalenPnl&, int)> Set;
  std::function<int(const TCalenPnl&)> Get;
};

const TSetting kSettings[] = {
    {"Width", 0, MaxExtent, [](TCalenPnl& p, int v) { p.SetWidth(v); },
     [](const TCalenPnl& p) { return p.GetWidth(); }},
    {"Height", 0, MaxExtent, [](TCalenPnl& p, int v) { p.SetHeight(v); },
     [](const TCalenPnl& p) { return p.GetHeight(); }},
    {"Left", INT_MIN, INT_MAX, [](TCalenPnl& p, int v) { p.SetLeft(v); },
     [](const TCalenPnl& p) { return p.GetLeft(); }},
    {"Top", INT_MIN, INT_MAX, [](TCalenPnl& p, int v) { p.SetTop(v); },
     [](const TCalenPnl& p) { return p.GetTop(); }},
    {"BevelWidth", 0, MaxFrameWidth, [](TCalenPnl& p, int v) { p.SetBevelWidth(v); },
     [](const TCalenPnl& p) { return p.GetBevelWidth(); }},
    {"BorderWidth", 0, MaxFrameWidth, [](TCalenPnl& p, int v) { p.SetBorderWidth(v); },
     [](const TCalenPnl& p) { return p.GetBorderWidth(); }},
    {"Font.Height", -MaxExtent, MaxExtent, [](TCalenPnl& p, int v) { p.GetFont().SetHeight(v); },
     [](const TCalenPnl& p) { return p.GetFont().GetHeight(); }},
    {"DayWidth", dw1Char, dw3Char,
     [](TCalenPnl& p, int v) { p.SetDayWidth(static_cast<TDayWidth>(v)); },
     [](const TCalenPnl& p) { return static_cast<int>(p.GetDayWidth()); }},
};

class TLimitWalk {
 public:
  TLimitWalk() : FPanel(MakePanel({2024, 3, 20})) {}

  void Step(int step) {
    TCountingPanel& panel = *FPanel;
    std::string what;
    if (Pick(0, 9) < 7)
      ChangeSetting(panel, what);
    else
      Input(panel, what);
    SCOPED_TRACE("step " + std::to_string(step) + ": " + what);
    int operations = 0;
    panel.GetCanvas().SetObserver([&](const TCanvasOp&) { ++operations; });
    ASSERT_NO_THROW(panel.Refresh());
    panel.GetCanvas().SetObserver(nullptr);
    // The three frames share one shrinking rectangle: at most one ring per pixel of its half.
    const int rings = (std::min(panel.GetWidth(), panel.GetHeight()) + 1) / 2 + 1;
    ASSERT_LE(operations, CalendarOperations + 5 * rings);
    for (int i = 0; i < 5; ++i) {
      const int x = Pick(-2, panel.GetWidth() + 2), y = Pick(-2, panel.GetHeight() + 2);
      const int index = panel.GetIndexFromPoint(x, y);
      ASSERT_TRUE(index == -1 || (index >= 1 && index <= 42)) << x << ", " << y << ": " << index;
    }
  }

 private:
  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(FRandom); }

  // In range mostly, else at a limit, just beyond it or at an end of the integers. A panel
  // at its largest in both directions is left out: its paint is a large one.
  int Value(const TSetting& s, const TCalenPnl& panel) {
    if (std::string(s.Name) == "DayWidth") return Pick(0, 3) ? Pick(0, 2) : Pick(3, 255);  // a byte
    const bool size = s.High == MaxExtent && s.Low == 0;
    const int other = std::string(s.Name) == "Width" ? panel.GetHeight() : panel.GetWidth();
    const int high = size && other > 600 ? 600 : s.High;
    switch (Pick(0, 9)) {
      case 0:
        return s.Low;
      case 1:
        return high;
      case 2:
        return s.Low == INT_MIN ? INT_MIN : s.Low - 1;
      case 3:
        return s.High == INT_MAX ? INT_MAX : s.High + 1;
      case 4:
        return Pick(0, 1) ? INT_MIN : INT_MAX;
      default:
        return Pick(std::max(s.Low, -600), std::min(high, 600));
    }
  }

  void ChangeSetting(TCountingPanel& panel, std::string& what) {
    const TSetting& s = kSettings[Pick(0, static_cast<int>(std::size(kSettings)) - 1)];
    const int value = Value(s, panel);
    what = std::string(s.Name) + " = " + std::to_string(value);
    const int before = s.Get(panel);
    const bool within = value >= s.Low && value <= s.High;
    if (within) {
      ASSERT_NO_THROW(s.Set(panel, value)) << what;
      ASSERT_EQ(s.Get(panel), value) << what;
    } else {
      ASSERT_THROW(s.Set(panel, value), ERangeError) << what;
      ASSERT_EQ(s.Get(panel), before) << what;
    }
    if (Pick(0, 19) == 0) panel.SetShowDate(!panel.GetShowDate());
    if (Pick(0, 19) == 0) panel.SetShowWeeks(!panel.GetShowWeeks());
    if (Pick(0, 19) == 0) panel.SetBevelInner(panel.GetBevelInner() == bvNone ? bvLowered : bvNone);
    if (Pick(0, 19) == 0)
      panel.SetBorderStyle(panel.GetBorderStyle() == bsNone ? bsSingle : bsNone);
  }

  void Input(TCountingPanel& panel, std::string& what) {
    if (Pick(0, 1)) {
      Word key = static_cast<Word>(Pick(VK_PRIOR, VK_DOWN));
      what = "key " + std::to_string(key);
      panel.KeyDown(key, {});
    } else {
      const int x = Pick(-5, panel.GetWidth() + 5), y = Pick(-5, panel.GetHeight() + 5);
      what = "press at " + std::to_string(x) + ", " + std::to_string(y);
      panel.MouseDown(mbLeft, {}, x, y);
    }
  }

  std::mt19937 FRandom{20241222};
  std::unique_ptr<TCountingPanel> FPanel;
};

TEST(RandomLimits, RefusedBeyondTakenWithinAndPaintedWithBoundedWork) {
  TLimitWalk walk;
  for (int step = 0; step < 5000; ++step) {
    walk.Step(step);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
