// The panel at the device pixel ratio of its window (this program runs at ratios 1, 1.5 and 2
// by QT_SCALE_FACTOR): its surface holds device pixels, fills and frame lines cover the device
// pixels their logical rectangles map to, text is drawn at the ratio and not scaled up, and the
// two-cell redraw still changes only the two cells.
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTransform>
#include <QWindow>
#include <cmath>
#include <cstdlib>

#include "PaintFixture.h"
#include "calpanel/vcl/Forms.h"
#include "calpanel/vcl/qt/Canvas.h"
#include "calpanel/vcl/qt/Color.h"
#include "calpanel/vcl/qt/HostWidget.h"
#include "tests/common/CountingPanel.h"

namespace {

using namespace painttest;

class HiDpi : public PanelTest {
 protected:
  TCalenPnl& MakeDejaVuPanel(const TPanelSetup& s = {}) {
    MakePanel(s);
    panel->GetFont().SetName("DejaVu Sans");
    panel->Refresh();
    return *panel;
  }
  const QImage& Surface() { return CanvasImplOf(panel->GetCanvas()).Surface(); }
  const TDeviceScale& Scale() { return CanvasImplOf(panel->GetCanvas()).Scale(); }
  QRect DeviceRect(const TRect& r) {
    return Scale().Rect(QRect(r.Left, r.Top, r.Width(), r.Height()));
  }
  TColor DevicePixel(int x, int y) { return ToTColor(Surface().pixel(x, y)); }
  // Every device pixel of the logical rectangle has the colour.
  void ExpectDeviceColour(const TRect& r, TColor colour, const char* what) {
    const QRect d = DeviceRect(r);
    ASSERT_FALSE(d.isEmpty()) << what;
    for (int y = d.top(); y <= d.bottom(); ++y)
      for (int x = d.left(); x <= d.right(); ++x)
        ASSERT_EQ(DevicePixel(x, y), colour) << what << " at device " << x << ", " << y;
  }
};

TEST_F(HiDpi, SurfaceHasTheDevicePixelsOfTheWindow) {
  const char* factor = std::getenv("QT_SCALE_FACTOR");
  const qreal ratio = factor ? std::atof(factor) : 1.0;
  MakePanel();
  EXPECT_EQ(Scale().Ratio(), ratio);
  EXPECT_EQ(Surface().size(), QSize(qRound(250 * ratio), qRound(177 * ratio)));
  EXPECT_EQ(panel->GetGridRect(), (TRect{35, 46, 245, 172})) << "the layout stays logical";
}

// 1 September 2024 is a Sunday: cell 1, rectangle (35, 46, 65, 67), is selected.
TEST_F(HiDpi, FrameLinesCoverTheDevicePixelsOfTheirLogicalPixels) {
  MakeDejaVuPanel({.Year = 2024, .Month = 9, .Day = 1});
  ExpectDeviceColour({35, 47, 36, 67}, Shadow, "left column");
  ExpectDeviceColour({35, 46, 64, 47}, Shadow, "top row");
  ExpectDeviceColour({64, 46, 65, 66}, Highlight, "right column");
  ExpectDeviceColour({36, 66, 65, 67}, Highlight, "bottom row");
  ExpectDeviceColour({36, 47, 40, 49}, Face, "just inside the ring");
  ExpectDeviceColour({65, 46, 67, 67}, Face, "the left edge of cell 2");
  ExpectDeviceColour({35, 67, 65, 69}, Face, "the top edge of cell 8");
  ExpectDeviceColour({5, 42, 245, 43}, Highlight, "the upper separator line");
  ExpectDeviceColour({5, 43, 245, 44}, Shadow, "the lower separator line");
}

// After moves that cleared framed cells again, no frame pixel is left between the cells, and a
// full paint changes nothing.
TEST_F(HiDpi, CellsMeetWithoutSeamsAfterMoves) {
  TCalenPnl& p = MakeDejaVuPanel({.Day = 20});
  for (const int delta : {1, 7, -1, -7, 2}) {
    ASSERT_TRUE(p.SetDate(delta));
    p.DrawFocusFrame(p.GetCurIndex());
  }
  const TRect grid = p.GetGridRect();
  const TRect selected = p.GetRectFromIndex(p.GetCurIndex());
  for (int column = 1; column < 7; ++column) {
    const int x = grid.Left + column * p.GetColWidth();
    for (int row = 0; row < 6; ++row) {
      const int top = grid.Top + row * p.GetRowHeight();
      const TRect edge{x - 1, top + 1, x + 1, top + p.GetRowHeight() - 1};
      if (edge.Top < selected.Bottom && edge.Bottom > selected.Top && edge.Left < selected.Right &&
          edge.Right > selected.Left)
        continue;
      ExpectDeviceColour(edge, Face, "between two cells");
    }
  }
  const QImage moved = Surface().copy();
  p.Refresh();
  EXPECT_TRUE(Surface() == moved) << "a full paint after the moves gives the same device pixels";
}

// The move changes device pixels only inside the two cells, and a full paint then gives the
// same device pixels.
class DeviceMove : public HiDpi, public testing::WithParamInterface<int> {};

TEST_P(DeviceMove, ChangesOnlyTheTwoCellsAndMatchesAFullPaint) {
  TCalenPnl& p = MakeDejaVuPanel({.Day = 20});
  const QImage before = Surface().copy();
  const QRect old = DeviceRect(p.GetRectFromIndex(p.GetCurIndex()));
  ASSERT_TRUE(p.SetDate(GetParam()));
  const QRect now = DeviceRect(p.GetRectFromIndex(p.GetCurIndex()));
  p.DrawFocusFrame(p.GetCurIndex());
  const QImage after = Surface().copy();
  int changedOld = 0, changedNow = 0;
  for (int y = 0; y < after.height(); ++y)
    for (int x = 0; x < after.width(); ++x) {
      if (before.pixel(x, y) == after.pixel(x, y)) continue;
      ASSERT_TRUE(old.contains(x, y) || now.contains(x, y)) << "changed at " << x << ", " << y;
      changedOld += old.contains(x, y);
      changedNow += now.contains(x, y);
    }
  EXPECT_GT(changedOld, 0);
  EXPECT_GT(changedNow, 0);
  p.Refresh();
  EXPECT_TRUE(Surface() == after) << "a full paint gives the same device pixels";
}

INSTANTIATE_TEST_SUITE_P(Moves, DeviceMove, testing::Values(1, -1, 7, -7, 11));

// A day's number as QPainter draws it at the ratio, its origin on the device pixel that the
// logical origin maps to: at whole ratios that is where a painter on an image of that ratio
// puts it by itself.
QImage ReferenceDayText(const QString& text, const TRect& cell, const TDeviceScale& scale,
                        QColor face) {
  QFont font("DejaVu Sans");
  font.setPixelSize(11);
  const QFontMetrics m(font);
  const int w = m.horizontalAdvance(text), h = m.ascent() + m.descent();
  const int x = (cell.Left + cell.Right - w) / 2, y = cell.Top + cell.Height() / 2 - h / 2;
  const QRect device = scale.Rect(QRect(cell.Left, cell.Top, cell.Width(), cell.Height()));
  QImage image(device.size(), QImage::Format_RGB32);
  image.fill(face);
  if (scale.Integral()) image.setDevicePixelRatio(scale.Ratio());
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  if (scale.Integral()) {
    painter.translate(-cell.Left, -cell.Top);
    painter.drawText(x, y + m.ascent(), text);
  } else {
    painter.setTransform(QTransform(scale.Ratio(), 0, 0, scale.Ratio(),
                                    scale.Edge(x) - device.left(),
                                    scale.Edge(y) + scale.Length(m.ascent()) - device.top()));
    painter.drawText(0, 0, text);
  }
  painter.end();
  image.setDevicePixelRatio(1);
  return image;
}

TEST_F(HiDpi, DayTextIsDrawnAtTheRatioNotScaledUp) {
  TCalenPnl& p = MakeDejaVuPanel({.Day = 20});
  // 13 and 28 March: cells 18 and 33, neither selected nor a weekend day.
  for (const auto& [index, text] : {std::pair{18, "13"}, {33, "28"}}) {
    const TRect cell = p.GetRectFromIndex(index);
    const QImage drawn = Surface().copy(DeviceRect(cell));
    const QImage expected = ReferenceDayText(text, cell, Scale(), ToQColor(Face));
    EXPECT_TRUE(drawn == expected) << "cell " << index;
    if (Scale().Ratio() != 2) continue;
    // Scaled up, every 2 x 2 block would be of one colour.
    bool doubled = true;
    for (int y = 0; y + 1 < drawn.height(); y += 2)
      for (int x = 0; x + 1 < drawn.width(); x += 2) {
        const QRgb c = drawn.pixel(x, y);
        doubled = doubled && drawn.pixel(x + 1, y) == c && drawn.pixel(x, y + 1) == c &&
                  drawn.pixel(x + 1, y + 1) == c;
      }
    EXPECT_FALSE(doubled) << "cell " << index;
  }
}

}  // namespace

namespace {

// What the window shows is the surface, device pixel for device pixel.
TEST_F(HiDpi, WindowShowsTheSurfacePixelForPixel) {
  MakeDejaVuPanel({.Day = 20});
  QImage shown(Surface().size(), QImage::Format_RGB32);
  shown.setDevicePixelRatio(Scale().Ratio());
  HostWidgetOf(*panel)->render(&shown, QPoint(), QRegion(),
                               QWidget::DrawWindowBackground);  // no buttons
  int differing = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) differing += shown.pixel(x, y) != Surface().pixel(x, y);
  EXPECT_EQ(differing, 0);
}

// The month buttons' 8 x 6 glyphs at the ratio: black and clear only, never a blurred grey; at
// whole ratios each glyph pixel is a square block.
TEST_F(HiDpi, MonthButtonGlyphsAreScaledWithoutBlur) {
  TCalenPnl& p = MakeDejaVuPanel();
  const qreal ratio = Scale().Ratio();
  vcl::TBitmap glyph;
  glyph.LoadFromResourceName(vcl::HInstance(), "DECMONTH");
  auto* button = qobject_cast<QPushButton*>(HostWidgetOf(*p.GetPrevMonthButton()));
  ASSERT_NE(button, nullptr);
  const QImage icon = button->icon().pixmap(button->iconSize(), ratio).toImage();
  ASSERT_EQ(icon.size(), QSize(qRound(8 * ratio), qRound(6 * ratio)));
  for (int y = 0; y < icon.height(); ++y)
    for (int x = 0; x < icon.width(); ++x) {
      const QColor c = icon.pixelColor(x, y);
      const bool black = c.alpha() == 255 && c.rgb() == qRgb(0, 0, 0);
      ASSERT_TRUE(black || c.alpha() == 0) << x << ", " << y;
      if (ratio != std::floor(ratio)) continue;
      const int r = static_cast<int>(ratio);
      EXPECT_EQ(black, glyph.GetPixel(x / r, y / r) == clBlack) << x << ", " << y;
    }
}

// A window moved to a screen of another ratio (a second offscreen screen of twice the density,
// configured for this test) is painted anew at that ratio.
TEST(ScreenChange, SurfaceIsRepaintedAtTheNewScreensRatio) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  if (screens.size() < 2 || screens[0]->devicePixelRatio() == screens[1]->devicePixelRatio())
    GTEST_SKIP() << "needs two screens of different ratios (the two-screen offscreen setup)";
  vcl::TForm form(nullptr);
  form.SetBounds(0, 0, 270, 200);
  auto* p = new testutil::TCountingPanel(&form);
  p->SetParent(&form);
  p->SetBounds(10, 10, 250, 177);
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(HostWidgetOf(form)));
  QWindow* window = HostWidgetOf(form)->windowHandle();
  window->setScreen(screens[0]);
  QApplication::processEvents();
  const TDeviceScale& scale = CanvasImplOf(p->GetCanvas()).Scale();
  EXPECT_EQ(scale.Ratio(), screens[0]->devicePixelRatio());

  const int paints = p->Paints;
  window->setScreen(screens[1]);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_GT(p->Paints, paints);
  EXPECT_EQ(scale.Ratio(), screens[1]->devicePixelRatio());
  EXPECT_EQ(CanvasImplOf(p->GetCanvas()).Surface().size(), scale.Size(250, 177));
}

}  // namespace
