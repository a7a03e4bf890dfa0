// When a control gets its window, what the window follows, and how a control that paints
// itself paints and shows its surface, checked on fake windows.
#include <gtest/gtest.h>

#include "calpanel/vcl/Forms.h"
#include "tests/common/ParamName.h"
#include "tests/vcl/FakeBackend.h"

namespace {

using namespace vcl;
using fake::TFakePanel;
using fake::TFakeWinControl;

TEST(WindowRules, AControlGetsItsWindowOnceWhenItIsNeeded) {
  TFakeWinControl control(nullptr);
  control.SetBounds(1, 2, 30, 40);
  // Repainting is no reason to make a window: without one the call does nothing, and it is not
  // made up for later, as the single repaint counted at the end shows.
  control.Refresh();
  EXPECT_FALSE(control.HandleAllocated());
  control.HandleNeeded();
  control.HandleNeeded();
  EXPECT_EQ(control.WindowsMade, 1);
  // SetBounds takes a width and a height, while TRect holds the right and bottom edges: 1 + 30 =
  // 31 and 2 + 40 = 42.
  EXPECT_EQ(control.Fake()->Bounds, (TRect{1, 2, 31, 42}));
  EXPECT_EQ(control.Fake()->Parent, nullptr);
  EXPECT_FALSE(control.Fake()->Shown);  // a control's window shows only on another window
  control.Refresh();
  EXPECT_EQ(control.Fake()->Repaints, 1);
}

// Covers both orders: a child that joins before the parent has a window gets its own along with
// the parent's, and one that joins afterwards gets it at once.
TEST(WindowRules, ChildrenGetWindowsWhenTheirParentHasOne) {
  TFakeWinControl parent(nullptr);
  TFakeWinControl before(nullptr), after(nullptr);
  before.SetParent(&parent);
  EXPECT_FALSE(before.HandleAllocated());
  parent.HandleNeeded();
  ASSERT_TRUE(before.HandleAllocated());
  EXPECT_EQ(before.Fake()->Parent, parent.Fake());
  EXPECT_TRUE(before.Fake()->Shown);
  after.SetParent(&parent);
  ASSERT_TRUE(after.HandleAllocated());
  EXPECT_EQ(after.Fake()->Parent, parent.Fake());
  // Leaving the parent keeps the child's window, but detaches and hides it.
  after.SetParent(nullptr);
  EXPECT_EQ(after.Fake()->Parent, nullptr);
  EXPECT_FALSE(after.Fake()->Shown);
}

TEST(WindowRules, AWindowNeededOnAParentMakesTheParentsWindowFirst) {
  TFakeWinControl parent(nullptr), child(nullptr);
  child.SetParent(&parent);
  child.HandleNeeded();
  ASSERT_TRUE(parent.HandleAllocated());
  EXPECT_EQ(child.Fake()->Parent, parent.Fake());
  // Making the parent's window also makes windows for its children, so the child's own request
  // must notice that this has already happened and not make a second one.
  EXPECT_EQ(child.WindowsMade, 1);
}

TEST(WindowRules, TheWindowFollowsTheControl) {
  TFakeWinControl parent(nullptr), child(nullptr);
  parent.HandleNeeded();
  child.SetParent(&parent);
  // The reference is good only while the child keeps this window; nothing below makes it a new
  // one.
  fake::TFakeWindow& window = *child.Fake();
  child.SetBounds(-5, 6, 0, 4);
  // A negative position and a width of zero pass through unchanged: -5 + 0 = -5 and 6 + 4 = 10.
  EXPECT_EQ(window.Bounds, (TRect{-5, 6, -5, 10}));
  child.SetEnabled(false);
  EXPECT_FALSE(window.Enabled);
  child.SetHint("Letzter Monat");
  EXPECT_EQ(window.ToolTip, "");  // the hint shows only with ShowHint
  child.SetShowHint(true);
  EXPECT_EQ(window.ToolTip, "Letzter Monat");
  child.SetParentShowHint(true);  // the parent's ShowHint, off
  EXPECT_EQ(window.ToolTip, "");
  child.Hide();
  EXPECT_FALSE(window.Shown);
  child.Show();
  EXPECT_TRUE(window.Shown);
}

TEST(WindowRules, ATopLevelWindowShowsOnItsOwn) {
  TFakeWinControl form(nullptr);
  // Set before the window is made. It lets the window show without a parent, which an ordinary
  // control's window does not do.
  form.TopLevel = true;
  form.HandleNeeded();
  EXPECT_TRUE(form.Fake()->Shown);
  form.Hide();
  EXPECT_FALSE(form.Fake()->Shown);
}

TEST(WindowRules, AWindowTheWindowSystemDestroyedIsMadeAnewWhenNeeded) {
  TFakeWinControl parent(nullptr), child(nullptr);
  parent.HandleNeeded();
  child.SetParent(&parent);
  ASSERT_EQ(child.WindowsMade, 1);
  // Stands for a window that went away without the control's doing. The control must then report
  // that it has none, although it made one earlier.
  child.Fake()->Destroyed = true;
  EXPECT_FALSE(child.HandleAllocated());
  child.Refresh();  // nothing to paint
  EXPECT_EQ(child.WindowsMade, 1);
  child.SetBounds(1, 2, 3, 4);  // on a parent with a window, it needs one
  EXPECT_EQ(child.WindowsMade, 2);
  EXPECT_TRUE(child.HandleAllocated());
  // The new window takes over the bounds just set, 1 + 3 = 4 and 2 + 4 = 6, and is again placed on
  // the parent's window.
  EXPECT_EQ(child.Fake()->Bounds, (TRect{1, 2, 4, 6}));
  EXPECT_EQ(child.Fake()->Parent, parent.Fake());
}

TEST(WindowRules, ChildrenLeaveBeforeTheParentsWindowGoes) {
  auto parent = std::make_unique<TFakeWinControl>(nullptr);
  TFakeWinControl child(nullptr);
  child.SetParent(parent.get());
  parent->HandleNeeded();
  // The child is not owned by the parent and outlives it, so both its parent pointer and its
  // window's parent must be cleared, or they would point at destroyed objects.
  parent.reset();
  EXPECT_EQ(child.GetParent(), nullptr);
  EXPECT_EQ(child.Fake()->Parent, nullptr);
}

TEST(SurfaceRules, RefreshPaintsOnlyAControlWithItsWindow) {
  TFakePanel panel(nullptr);
  panel.SetBounds(0, 0, 40, 30);
  // Without a window none of these three calls may paint, and none may make the window either.
  panel.Refresh();
  panel.PaintSurface();
  panel.ShowRects({{1, 1, 2, 2}});
  EXPECT_EQ(panel.Paints, 0);
  EXPECT_FALSE(panel.HandleAllocated());

  panel.GetCanvas();  // makes the window
  ASSERT_TRUE(panel.HandleAllocated());
  panel.Refresh();
  EXPECT_EQ(panel.Paints, 1);
  // The surface is prepared once, at the panel's size of 40 by 30, and then shown once as a single
  // rectangle covering all of it.
  EXPECT_EQ(panel.Fake()->Prepared, (std::vector<TPoint>{{40, 30}}));
  EXPECT_EQ(panel.Fake()->ShownRects, (std::vector<std::vector<TRect>>{{{0, 0, 40, 30}}}));
  EXPECT_EQ(panel.Fake()->Repaints, 0);  // shown from the surface, not painted again
}

TEST(SurfaceRules, ShowRectsShowsTheRectanglesWithoutPainting) {
  TFakePanel panel(nullptr);
  panel.SetBounds(0, 0, 40, 30);
  panel.HandleNeeded();
  const std::vector<TRect> cells{{1, 2, 3, 4}, {5, 6, 7, 8}};
  panel.ShowRects(cells);
  // The outer vector has one entry per call, so this also checks that both cells were shown
  // together, in the order given.
  EXPECT_EQ(panel.Fake()->ShownRects, (std::vector<std::vector<TRect>>{cells}));
  EXPECT_EQ(panel.Paints, 0);
}

// The first control to take the keys, in trees of windowed controls without windows.
struct FocusCase {
  const char* Name;
  // Children of the form in order; each either stands alone or holds the next ones.
  struct TNode {
    bool TabStop, Visible, Enabled;
    // A parent has to come earlier in the list, because the test looks it up among the controls
    // already made.
    int Parent;  // -1: the form, else the index of an earlier node
  };
  std::vector<TNode> Nodes;
  int Expected;  // index of the node, -1 for none
};

// A tab stop is searched depth first: in SearchesIntoChildrenInTurn node 1, inside node 0, is
// found before node 0's sibling, node 2. A hidden parent rules out its children even if they are
// visible themselves, so NotIntoAHiddenParent gives 2. With no usable tab stop the first shown
// control is taken, which is the outer node 0 in NotAnInnerOneWithoutTabStop. Being a tab stop
// does not help a hidden control.
const FocusCase kFocus[] = {
    {"FirstTabStop", {{false, true, true, -1}, {true, true, true, -1}, {true, true, true, -1}}, 1},
    {"SkipsHiddenAndDisabled",
     {{true, false, true, -1}, {true, true, false, -1}, {true, true, true, -1}},
     2},
    {"SearchesIntoChildrenInTurn",
     {{false, true, true, -1}, {true, true, true, 0}, {true, true, true, -1}},
     1},
    {"NotIntoAHiddenParent",
     {{false, false, true, -1}, {true, true, true, 0}, {true, true, true, -1}},
     2},
    {"ElseTheFirstShownControl", {{false, false, true, -1}, {false, true, true, -1}}, 1},
    {"NotAnInnerOneWithoutTabStop", {{false, true, true, -1}, {false, true, true, 0}}, 0},
    {"NoneWhenAllAreHidden", {{true, false, true, -1}, {false, true, false, -1}}, -1},
    {"NoneInAnEmptyForm", {}, -1},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FocusCase; without it, failures would print the raw bytes of the case.
void PrintTo(const FocusCase& c, std::ostream* os) {
  *os << c.Name;
}

class FirstFocus : public ::testing::TestWithParam<FocusCase> {};

TEST_P(FirstFocus, IsTheFirstTabStopElseTheFirstShownControl) {
  const FocusCase& c = GetParam();
  TWinControl form(nullptr);
  std::vector<std::unique_ptr<TWinControl>> nodes;
  for (const FocusCase::TNode& n : c.Nodes) {
    // Made without an owner, so the vector alone deletes the controls.
    auto control = std::make_unique<TWinControl>(nullptr);
    control->SetTabStop(n.TabStop);
    control->SetVisible(n.Visible);
    control->SetEnabled(n.Enabled);
    control->SetParent(n.Parent < 0 ? &form : nodes.at(static_cast<std::size_t>(n.Parent)).get());
    nodes.push_back(std::move(control));
  }
  TWinControl* expected =
      c.Expected < 0 ? nullptr : nodes.at(static_cast<std::size_t>(c.Expected)).get();
  EXPECT_EQ(FirstFocusControl(form), expected);
  // Children have higher indexes than their parents, so going backwards destroys each child before
  // the control it stands on. The form was declared first and outlives them all.
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) it->reset();  // children first
}

INSTANTIATE_TEST_SUITE_P(Trees, FirstFocus, ::testing::ValuesIn(kFocus), testutil::ParamName());

}  // namespace
