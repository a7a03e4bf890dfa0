// Real Qt events on a form with one panel: keys on the panel's host widget and through the
// window to the control that has the focus, presses and releases, a double click in the order
// the window system delivers it, and clicks on the month buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "InputFixture.h"
#include "calpanel/vcl/Forms.h"
#include "calpanel/vcl/qt/HostWidget.h"

namespace {

using namespace inputtest;

// The 250 x 177 panel with both options at (8, 8) on its form, showing 15 September 2024
// (cell 15; cell 1 holds day 1).
class QtEvents : public testing::Test {
 protected:
  QtEvents() {
    form.SetBounds(100, 100, 266, 193);
    panel = new TCountingPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(8, 8, 250, 177);
    panel->SetShowDate(true);
    panel->SetShowWeeks(true);
    form.Show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(HostWidgetOf(form)));
    Select(*panel, {2024, 9, 15});
    probe = std::make_unique<TInputProbe>(*panel);
  }
  ~QtEvents() override { probe.reset(); }

  static QPoint Centre(int index) {
    return {35 + (index - 1) % 7 * 30 + 15, 46 + (index - 1) / 7 * 21 + 10};
  }
  QWindow* Window() { return HostWidgetOf(form)->windowHandle(); }
  QPoint InWindow(QPoint p) { return p + QPoint(8, 8); }

  TForm form{nullptr};
  TCountingPanel* panel = nullptr;  // owned by the form
  std::unique_ptr<TInputProbe> probe;
};

struct TQtKeyCase {
  Qt::Key Key;
  Qt::KeyboardModifiers Modifiers;
  TYmd To;
  int Paints;
};

TEST_F(QtEvents, KeysOnTheHostWidgetMoveTheDate) {
  const TQtKeyCase cases[] = {
      {Qt::Key_Down, Qt::NoModifier, {2024, 9, 22}, 0},
      {Qt::Key_Up, Qt::ShiftModifier, {2024, 9, 15}, 0},
      {Qt::Key_Left, Qt::ControlModifier, {2024, 9, 14}, 0},
      {Qt::Key_Right, Qt::AltModifier, {2024, 9, 15}, 0},
      {Qt::Key_PageUp, Qt::NoModifier, {2024, 8, 15}, 1},
      {Qt::Key_PageDown, Qt::NoModifier, {2024, 9, 15}, 1},
      {Qt::Key_End, Qt::NoModifier, {2023, 9, 15}, 1},
      {Qt::Key_Home, Qt::NoModifier, {2024, 9, 15}, 1},
      // The keypad's keys with NumLock off.
      {Qt::Key_Down, Qt::KeypadModifier, {2024, 9, 22}, 0},
      {Qt::Key_Left, Qt::KeypadModifier, {2024, 9, 21}, 0},
      {Qt::Key_PageDown, Qt::KeypadModifier, {2024, 10, 21}, 1},
      {Qt::Key_End, Qt::KeypadModifier, {2023, 10, 21}, 1},
      // Keys that are no navigation keys.
      {Qt::Key_A, Qt::NoModifier, {2023, 10, 21}, 0},
      {Qt::Key_4, Qt::KeypadModifier, {2023, 10, 21}, 0},
      {Qt::Key_Space, Qt::NoModifier, {2023, 10, 21}, 0},
  };
  for (const TQtKeyCase& c : cases) {
    probe->Clear();
    QTest::keyClick(HostWidgetOf(*panel), c.Key, c.Modifiers);
    EXPECT_EQ(panel->Selected(), c.To) << "Qt key " << c.Key;
    EXPECT_EQ(panel->Paints, c.Paints) << "Qt key " << c.Key;
  }
  EXPECT_EQ(probe->Beeps(), 0);
  EXPECT_EQ(probe->Events(), 0);
}

TEST(QtKeyCodes, NavigationKeysAndTheKeypad) {
  EXPECT_EQ(VirtualKeyOf(Qt::Key_PageUp, Qt::NoModifier), VK_PRIOR);
  EXPECT_EQ(VirtualKeyOf(Qt::Key_PageDown, Qt::KeypadModifier), VK_NEXT);
  EXPECT_EQ(VirtualKeyOf(Qt::Key_End, Qt::NoModifier), VK_END);
  EXPECT_EQ(VirtualKeyOf(Qt::Key_Home, Qt::KeypadModifier), VK_HOME);
  EXPECT_EQ(VirtualKeyOf(Qt::Key_Left, Qt::NoModifier), VK_LEFT);
  EXPECT_EQ(VirtualKeyOf(Qt::Key_Up, Qt::KeypadModifier), VK_UP);
  EXPECT_EQ(VirtualKeyOf(Qt::Key_Right, Qt::NoModifier), VK_RIGHT);
  EXPECT_EQ(VirtualKeyOf(Qt::Key_Down, Qt::ShiftModifier), VK_DOWN);
  EXPECT_EQ(VirtualKeyOf(Qt::Key_A, Qt::NoModifier), 65);
  EXPECT_EQ(VirtualKeyOf(Qt::Key_7, Qt::NoModifier), 55);
  EXPECT_EQ(VirtualKeyOf(Qt::Key_7, Qt::KeypadModifier), 103);  // VK_NUMPAD7
  EXPECT_EQ(VirtualKeyOf(Qt::Key_F1, Qt::NoModifier), 112);
  EXPECT_EQ(VirtualKeyOf(Qt::Key_Clear, Qt::KeypadModifier), 12);
  EXPECT_EQ(VirtualKeyOf(Qt::Key_Eacute, Qt::NoModifier), 0);
}

// The panel takes no focus of its own, yet the form gives it the keys: it is the first
// windowed control, and no control has TabStop on.
TEST_F(QtEvents, TheFormGivesTheKeysToItsFirstControl) {
  EXPECT_FALSE(panel->GetTabStop());
  EXPECT_EQ(HostWidgetOf(form)->focusWidget(), HostWidgetOf(*panel));
  QTest::keyClick(Window(), Qt::Key_Down);
  EXPECT_EQ(panel->Selected(), (TYmd{2024, 9, 22}));
  // A click on a month button leaves the keys with the panel.
  QTest::mouseClick(HostWidgetOf(*panel->GetNextMonthButton()), Qt::LeftButton);
  EXPECT_EQ(HostWidgetOf(form)->focusWidget(), HostWidgetOf(*panel));
  QTest::keyClick(Window(), Qt::Key_Left);
  EXPECT_EQ(panel->Selected(), (TYmd{2024, 10, 21}));
}

// With a month button focused by Tab the navigation keys still reach the panel: the button
// passes on the keys it has no use for.
TEST_F(QtEvents, KeysPassFromAFocusedMonthButtonToThePanel) {
  QWidget* next = HostWidgetOf(*panel->GetNextMonthButton());
  next->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(HostWidgetOf(form)->focusWidget(), next);
  QTest::keyClick(Window(), Qt::Key_PageDown);
  QTest::keyClick(Window(), Qt::Key_Home);
  EXPECT_EQ(panel->Selected(), (TYmd{2025, 10, 15}));
  EXPECT_EQ(probe->Events(), 0);
}

TEST(QtFormFocus, PrefersAControlWithTabStop) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 300, 200);
  auto* first = new TCountingPanel(&form);
  first->SetParent(&form);
  auto* second = new TCountingPanel(&form);
  second->SetParent(&form);
  second->SetTabStop(true);
  form.Show();
  form.HandleNeeded();
  QApplication::processEvents();
  EXPECT_EQ(HostWidgetOf(form)->focusWidget(), HostWidgetOf(*second));
}

TEST_F(QtEvents, PressesSelectWithEveryButton) {
  std::vector<std::string> seen;
  panel->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
    seen.push_back("down " + std::to_string(x) + "," + std::to_string(y));
  };
  panel->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { seen.push_back("up"); };
  panel->OnClick = [&](TObject*) { seen.push_back("click"); };

  QTest::mouseClick(HostWidgetOf(*panel), Qt::LeftButton, {}, Centre(20));
  EXPECT_EQ(panel->Selected(), (TYmd{2024, 9, 20}));
  QTest::mouseClick(HostWidgetOf(*panel), Qt::RightButton, Qt::ShiftModifier, Centre(3));
  EXPECT_EQ(panel->Selected(), (TYmd{2024, 9, 3}));
  QTest::mouseClick(HostWidgetOf(*panel), Qt::MiddleButton, {}, Centre(30));
  EXPECT_EQ(panel->Selected(), (TYmd{2024, 9, 30}));
  QTest::mouseClick(HostWidgetOf(*panel), Qt::BackButton, {}, Centre(4));  // no platform button
  EXPECT_EQ(panel->Selected(), (TYmd{2024, 9, 30}));
  QTest::mouseClick(HostWidgetOf(*panel), Qt::LeftButton, {}, Centre(31));  // 1 October
  EXPECT_EQ(panel->Selected(), (TYmd{2024, 9, 30}));

  const std::vector<TYmd> dates{{2024, 9, 20}, {2024, 9, 3}, {2024, 9, 30}};
  EXPECT_EQ(probe->EventDates, dates);
  EXPECT_EQ(panel->Paints, 0);
  const auto down = [](int index) {
    return "down " + std::to_string(Centre(index).x()) + "," + std::to_string(Centre(index).y());
  };
  const std::vector<std::string> expected{down(20), "up", "click",  down(3), "up",
                                          down(30), "up", down(31), "up",    "click"};
  EXPECT_EQ(seen, expected);
}

// Qt turns the second press of a double click into a double-click event: the panel gets
// DblClick, then MouseDown for that press.
TEST_F(QtEvents, DoubleClickComesBetweenThePresses) {
  std::vector<std::string> seen;
  panel->OnMouseDown = [&](TObject*, TMouseButton, TShiftState shift, int, int) {
    seen.push_back(shift.Contains(ssDouble) ? "down (double)" : "down");
  };
  panel->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { seen.push_back("up"); };
  panel->OnDblClick = [&](TObject*) { seen.push_back("double click"); };
  panel->SetOnDateChange([&](TObject*) { seen.push_back("date change"); });

  QTest::mouseDClick(Window(), Qt::LeftButton, {}, InWindow(Centre(12)));
  EXPECT_EQ(panel->Selected(), (TYmd{2024, 9, 12}));
  const std::vector<std::string> inGrid{"down",          "date change", "up", "double click",
                                        "down (double)", "date change", "up"};
  EXPECT_EQ(seen, inGrid);

  seen.clear();
  QTest::mouseDClick(Window(), Qt::LeftButton, {}, InWindow(QPoint(125, 35)));  // day names
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "down (double)", "up"}));
}

TEST_F(QtEvents, MonthButtonsStepAndRaiseTheEvent) {
  QTest::mouseClick(HostWidgetOf(*panel->GetNextMonthButton()), Qt::LeftButton);
  EXPECT_EQ(panel->Selected(), (TYmd{2024, 10, 15}));
  QTest::mouseClick(HostWidgetOf(*panel->GetPrevMonthButton()), Qt::LeftButton);
  QTest::mouseClick(HostWidgetOf(*panel->GetPrevMonthButton()), Qt::LeftButton);
  EXPECT_EQ(panel->Selected(), (TYmd{2024, 8, 15}));
  EXPECT_EQ(probe->EventDates, (std::vector<TYmd>{{2024, 10, 15}, {2024, 9, 15}, {2024, 8, 15}}));
  EXPECT_EQ(probe->EventPaints, (std::vector<int>{1, 2, 3}));

  Select(*panel, {1, 1, 10});
  probe->Clear();
  QTest::mouseClick(HostWidgetOf(*panel->GetPrevMonthButton()), Qt::LeftButton);
  EXPECT_EQ(panel->Selected(), (TYmd{1, 1, 10}));
  EXPECT_EQ(probe->Beeps(), 1);
  EXPECT_EQ(probe->Events(), 1);
  EXPECT_EQ(panel->Paints, 0);
}

}  // namespace
