// Repaints that wait: those a panel being set up asks for before its window is first painted,
// and those of several changes made as one.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "calpanel/vcl/qt/HostBridge.h"
#include "calpanel/vcl/qt/HostWidget.h"
#include "tests/common/CountingPanel.h"

namespace {

using testutil::TCountingPanel;

// The picture the panel's window shows now.
QImage Shown(TCountingPanel& panel) {
  QWidget& window = *vcl::HostWidgetOf(panel);
  QImage image(window.size(), QImage::Format_RGB32);
  window.render(&image);
  return image;
}

// A panel with its window, not yet painted, whose repaints wait for the first paint.
class DeferredPanel : public testing::Test {
 protected:
  DeferredPanel() {
    panel.SetBounds(0, 0, 250, 177);
    panel.HandleNeeded();
    vcl::DeferPaintsUntilPainted(panel);
  }
  // Sets the panel up as a program would, each setter asking for a repaint.
  void SetUpAsAProgramWould() {
    panel.SetShowDate(true);
    panel.SetShowWeeks(true);
    panel.SetCalendarDate(vcl::EncodeDate(2024, 3, 10));
    panel.SetColSunday(vcl::clGreen);
  }
  TCountingPanel panel{nullptr};
};

// The first paint of the window paints once, whole: as the same panel painted at each setter.
TEST_F(DeferredPanel, TheSettersPaintOnceWhenTheWindowFirstPaints) {
  SetUpAsAProgramWould();
  EXPECT_EQ(panel.Paints, 0);
  const QImage first = Shown(panel);
  EXPECT_EQ(panel.Paints, 1);

  TCountingPanel atOnce(nullptr);
  atOnce.SetBounds(0, 0, 250, 177);
  atOnce.HandleNeeded();
  atOnce.SetShowDate(true);
  atOnce.SetShowWeeks(true);
  atOnce.SetCalendarDate(vcl::EncodeDate(2024, 3, 10));
  atOnce.SetColSunday(vcl::clGreen);
  EXPECT_EQ(atOnce.Paints, 4);
  EXPECT_EQ(first, Shown(atOnce));

  panel.SetColSunday(vcl::clRed);
  EXPECT_EQ(panel.Paints, 2) << "once painted, a repaint runs at once again";
}

// A program that asks for the canvas finds the picture whole, and its repaints run at once.
TEST_F(DeferredPanel, TheCanvasAskedForPaintsTheWaitingRepaint) {
  SetUpAsAProgramWould();
  panel.GetCanvas();
  EXPECT_EQ(panel.Paints, 1);
  panel.SetColSunday(vcl::clRed);
  EXPECT_EQ(panel.Paints, 2);
  Shown(panel);
  EXPECT_EQ(panel.Paints, 2) << "the window shows the picture painted";
}

// A batch of changes repaints once at its end, and not at all when none asked for a repaint.
TEST(RepaintBatch, ChangesInABatchRepaintOnceAtItsEnd) {
  TCountingPanel panel(nullptr);
  panel.SetBounds(0, 0, 250, 177);
  panel.HandleNeeded();
  {
    const vcl::TRepaintBatch batch(panel);
    panel.SetShowDate(true);
    {
      const vcl::TRepaintBatch inner(panel);
      panel.SetShowWeeks(true);
    }
    panel.SetColSunday(vcl::clGreen);
    EXPECT_EQ(panel.Paints, 0);
  }
  EXPECT_EQ(panel.Paints, 1);
  {
    const vcl::TRepaintBatch batch(panel);
    panel.SetShowDate(true);  // no change
  }
  EXPECT_EQ(panel.Paints, 1);
}

}  // namespace
