// The panel's window in a Qt program's own widgets: its bounds follow the layout with the whole
// area painted, keys it does not take go on to the parent widget (a form does not take those of
// its controls), and the program's widget may go first.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>
#include <QVBoxLayout>

#include "../common/Unpainted.h"
#include "calpanel/vcl/Forms.h"
#include "calpanel/vcl/qt/HostWidget.h"
#include "tests/common/CountingPanel.h"

namespace {

using testutil::TCountingPanel;

// Counts the key presses that reach a widget.
class KeyCounter : public QObject {
 public:
  explicit KeyCounter(QWidget& widget) { widget.installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) ++Presses;
    return false;
  }
  int Presses = 0;
};

// A shown widget of the program whose layout holds the panel's window, which has the focus.
class InAProgramWidget : public testing::Test {
 protected:
  InAProgramWidget() {
    window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(vcl::HostWidgetOf(panel));
    panel.SetShowDate(true);
    panel.SetShowWeeks(true);
    window->resize(250, 177);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    vcl::HostWidgetOf(panel)->setFocus();
  }

  TCountingPanel panel{nullptr};
  std::unique_ptr<QWidget> window;
};

TEST_F(InAProgramWidget, TheBoundsFollowTheLayoutAndTheWholeAreaIsPainted) {
  for (const QSize size : {QSize(398, 196), QSize(200, 300), QSize(250, 177)}) {
    window->resize(size);
    QCoreApplication::processEvents();
    EXPECT_EQ(panel.GetWidth(), size.width());
    EXPECT_EQ(panel.GetHeight(), size.height());
    EXPECT_EQ(testutil::UnpaintedPixels(*vcl::HostWidgetOf(panel)), 0)
        << size.width() << "x" << size.height();
  }
}

TEST_F(InAProgramWidget, KeysThePanelDoesNotTakeGoOnToTheParent) {
  KeyCounter parent(*window);
  for (Qt::Key key : {Qt::Key_Down, Qt::Key_PageUp, Qt::Key_Escape, Qt::Key_Return, Qt::Key_A,
                      Qt::Key_Space, Qt::Key_Home})
    QTest::keyClick(vcl::HostWidgetOf(panel), key);
  EXPECT_EQ(parent.Presses, 4);  // Escape, Return, A, Space
}

// A key that a control's key handler consumes (sets to 0) stays with the control.
TEST(HostKeys, AConsumedKeyStaysWithTheControl) {
  QWidget window;
  vcl::TCustomPanel control(nullptr);
  (new QVBoxLayout(&window))->addWidget(vcl::HostWidgetOf(control));
  control.OnKeyDown = [](vcl::TObject*, vcl::Word& key, vcl::TShiftState) {
    if (key == 'X') key = 0;
  };
  KeyCounter parent(window);
  QTest::keyClick(vcl::HostWidgetOf(control), Qt::Key_X);
  QTest::keyClick(vcl::HostWidgetOf(control), Qt::Key_Y);
  EXPECT_EQ(parent.Presses, 1);  // Y
}

// The exit of a program whose widget goes before the panel: the panel's window and those of
// its buttons go with it, and the panel makes new ones when it needs them.
TEST_F(InAProgramWidget, TheProgramsWidgetMayGoFirst) {
  window.reset();
  panel.Paints = 0;
  EXPECT_FALSE(panel.HandleAllocated());
  EXPECT_FALSE(panel.GetNextMonthButton()->HandleAllocated());
  panel.SetShowDate(false);
  panel.Refresh();
  EXPECT_EQ(panel.Paints, 0);
  panel.HandleNeeded();
  EXPECT_TRUE(panel.HandleAllocated());
  EXPECT_TRUE(panel.GetNextMonthButton()->HandleAllocated());
  panel.Refresh();
  EXPECT_EQ(panel.Paints, 1);
}

// Keys a focused control passes on do not reach its form's key handler.
TEST(FormKeys, AFormDoesNotTakeTheKeysOfItsControls) {
  vcl::TForm form(nullptr);
  form.SetBounds(0, 0, 200, 200);
  auto* panel = new TCountingPanel(&form);
  panel->SetParent(&form);
  int formKeys = 0;
  form.OnKeyDown = [&](vcl::TObject*, vcl::Word&, vcl::TShiftState) { ++formKeys; };
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(vcl::HostWidgetOf(form)));
  vcl::HostWidgetOf(*panel)->setFocus();
  QTest::keyClick(vcl::HostWidgetOf(*panel), Qt::Key_A);
  QTest::keyClick(vcl::HostWidgetOf(*panel), Qt::Key_Escape);
  EXPECT_EQ(formKeys, 0);
}

}  // namespace
