// Panels on one window paint in turn on one surface: it is as large as the largest of them,
// and a panel whose picture another has painted over finds it whole again, on its canvas
// and on the screen.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <memory>
#include <vector>

#include "calpanel/vcl/Forms.h"
#include "calpanel/vcl/Windows.h"
#include "calpanel/vcl/qt/Canvas.h"
#include "calpanel/vcl/qt/HostWidget.h"
#include "tests/common/CountingPanel.h"

namespace {

using testutil::TCountingPanel;

// Two panels of different sizes side by side on a shown form, each painted once.
class SharedSurface : public testing::Test {
 protected:
  SharedSurface() {
    form.SetBounds(0, 0, 540, 200);
    left = Place(0, 250, 177, 10);
    right = Place(260, 270, 190, 20);
    form.Show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(HostWidgetOf(form)));
    QCoreApplication::processEvents();
  }
  TCountingPanel* Place(int x, int width, int height, int day) {
    auto* p = new TCountingPanel(&form);
    p->SetParent(&form);
    p->SetBounds(x, 0, width, height);
    p->SetShowDate(true);
    p->SetShowWeeks(true);
    p->SetCalendarDate(vcl::EncodeDate(2024, 3, day));
    return p;
  }
  static const QImage& SurfaceOf(TCountingPanel& p) {
    return vcl::CanvasImplOf(p.GetCanvas()).Surface();
  }
  static std::vector<vcl::TColor> Pixels(TCountingPanel& p) {
    std::vector<vcl::TColor> all;
    for (int y = 0; y < p.GetHeight(); ++y)
      for (int x = 0; x < p.GetWidth(); ++x) all.push_back(p.GetCanvas().GetPixel(x, y));
    return all;
  }
  // The panel as the screen shows it now.
  QImage OnScreen(TCountingPanel& p) {
    QCoreApplication::processEvents();
    QWidget* host = HostWidgetOf(p);
    return QGuiApplication::primaryScreen()
        ->grabWindow(HostWidgetOf(form)->winId(), host->x(), host->y(), host->width(),
                     host->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }
  // Paints the other panel, over the shared surface, outside any paint event.
  static void PaintOver(TCountingPanel& other) {
    other.PaintSurface();
    other.GetCanvas().Backend().Flush();
  }

  vcl::TForm form{nullptr};
  TCountingPanel* left = nullptr;
  TCountingPanel* right = nullptr;
};

TEST_F(SharedSurface, IsOneImageAsLargeAsTheLargestPanel) {
  const QImage& surface = SurfaceOf(*left);
  EXPECT_EQ(&surface, &SurfaceOf(*right));
  const vcl::TDeviceScale scale = vcl::CanvasImplOf(right->GetCanvas()).Scale();
  EXPECT_EQ(surface.size(), scale.Size(270, 190));
  EXPECT_EQ(left->GetCanvas().GetPixel(250, 0), -1) << "a panel reads only its own pixels";

  delete right;
  left->Refresh();
  EXPECT_EQ(SurfaceOf(*left).size(), scale.Size(250, 177)) << "alone, the panel's own size";
}

TEST_F(SharedSurface, AMoveAfterAnotherPanelPaintedDrawsOnTheWholePicture) {
  ASSERT_TRUE(left->SetDate(1));
  left->Refresh();
  const std::vector<vcl::TColor> moved = Pixels(*left);
  ASSERT_TRUE(left->SetDate(-1));
  left->Refresh();
  PaintOver(*right);

  ASSERT_TRUE(left->SetDate(1));
  left->DrawFocusFrame(left->GetCurIndex());
  EXPECT_TRUE(Pixels(*left) == moved);
}

// A key's two-cell redraw waits for the paint event; another panel paints before it comes.
TEST_F(SharedSurface, TheScreenShowsThePanelsOwnPictureAfterAnotherPainted) {
  vcl::Word key = vcl::VK_RIGHT;
  left->KeyDown(key, {});
  PaintOver(*right);
  const QImage shown = OnScreen(*left);
  left->Refresh();
  EXPECT_EQ(shown, OnScreen(*left)) << "the screen after the redraw is the full paint's";
  const QImage right_shown = OnScreen(*right);
  right->Refresh();
  EXPECT_EQ(right_shown, OnScreen(*right));
}

}  // namespace
