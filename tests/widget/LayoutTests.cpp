// Geometry: the size hint in a layout, the panel following every size the layout gives it with
// its whole area painted, and the smallest readable size.
#include <QFontMetrics>
#include <QKeyEvent>

#include "../common/Unpainted.h"
#include "WidgetFixture.h"
#include "calpanel/vcl/qt/HostBridge.h"
#include "tests/common/ParamName.h"

namespace {

using namespace widgettest;

TEST_F(WidgetWindow, InALayoutTheWidgetGetsItsSizeHint) {
  window.adjustSize();
  QCoreApplication::processEvents();
  EXPECT_EQ(calendar->sizeHint(), QSize(160, 160));
  EXPECT_EQ(calendar->size(), QSize(160, 160));
  EXPECT_EQ(calendar->panel()->GetWidth(), 160);
  EXPECT_EQ(calendar->panel()->GetHeight(), 160);
}

struct SizeCase {
  const char* Name;
  int Width, Height;
};

class LayoutSizes : public WidgetWindow, public testing::WithParamInterface<SizeCase> {};

// The panel's bounds follow, the bottom right corner is the panel's raised bevel, and no pixel
// of the widget is left unpainted.
TEST_P(LayoutSizes, ThePanelFollowsAndPaintsTheWholeArea) {
  calendar->setShowDate(true);
  calendar->setShowWeeks(true);
  const QSize size =
      GetParam().Width ? QSize(GetParam().Width, GetParam().Height) : calendar->minimumSizeHint();
  window.resize(size);
  QCoreApplication::processEvents();
  ASSERT_EQ(calendar->size(), size);
  const Calpnl::TCalenPnl& panel = *calendar->panel();
  EXPECT_EQ(panel.GetWidth(), size.width());
  EXPECT_EQ(panel.GetHeight(), size.height());
  EXPECT_EQ(testutil::UnpaintedPixels(*calendar), 0);
  const QImage picture = calendar->grab().toImage();
  EXPECT_EQ(picture.pixel(picture.width() - 1, picture.height() - 1),
            calendar->palette().color(QPalette::Dark).rgb());
  // The grid fills the panel's height: six rows below the headers, inside the frame.
  EXPECT_GE(panel.GetGridRect().Bottom, size.height() - 3 - panel.GetRowHeight());
}

const SizeCase sizes[] = {
    {"Grown", 398, 196}, {"Tall", 190, 420}, {"Wide", 640, 200}, {"Smallest", 0, 0}};
INSTANTIATE_TEST_SUITE_P(Sizes, LayoutSizes, testing::ValuesIn(sizes), testutil::ParamName());

// Layouts and programs cannot make the widget larger than the largest panel.
TEST_F(WidgetWindow, NeverLargerThanTheLargestPanel) {
  calendar->resize(vcl::MaxExtent + 100, vcl::MaxExtent + 1);
  EXPECT_EQ(calendar->size(), QSize(vcl::MaxExtent, vcl::MaxExtent));
  EXPECT_EQ(calendar->panel()->GetWidth(), vcl::MaxExtent);
  EXPECT_EQ(calendar->panel()->GetHeight(), vcl::MaxExtent);
}

struct OversizeCase {
  const char* Name;
  void (*Grow)(QWidget& window, CalendarPanel& calendar);
  QSize Size;  // the widget's size afterwards
};

class Oversize : public WidgetWindow, public testing::WithParamInterface<OversizeCase> {};

// A widget made larger than the largest panel keeps working: the panel takes its largest size
// and the rest of the widget shows the panel's face colour.
TEST_P(Oversize, ThePanelStopsAtItsLimitAndTheRestShowsTheFace) {
  EXPECT_NO_THROW({
    GetParam().Grow(window, *calendar);
    QCoreApplication::processEvents();
  });
  const QSize size = GetParam().Size;
  ASSERT_EQ(calendar->size(), size);
  EXPECT_EQ(calendar->panel()->GetWidth(), std::min(size.width(), vcl::MaxExtent));
  EXPECT_EQ(calendar->panel()->GetHeight(), std::min(size.height(), vcl::MaxExtent));
  // Where the panel ends, over a colour nothing paints.
  const QRect seam = QRect(QPoint(std::min(size.width(), vcl::MaxExtent) - 8, 0), QSize(24, 24)) &
                     calendar->rect();
  QImage image(seam.size(), QImage::Format_RGB32);
  image.fill(qRgb(1, 254, 3));
  calendar->render(&image, QPoint(), QRegion(seam), QWidget::DrawChildren);
  const QRgb face = calendar->palette().color(QPalette::Button).rgb();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      ASSERT_NE(image.pixel(x, y), qRgb(1, 254, 3)) << x << "," << y;
      if (seam.x() + x >= vcl::MaxExtent) {
        ASSERT_EQ(image.pixel(x, y), face) << x << "," << y;
      }
    }
}

const OversizeCase oversizes[] = {
    {"FixedSize", [](QWidget&, CalendarPanel& c) { c.setFixedSize(10000, 40); }, {10000, 40}},
    {"MinimumWidthInALayout",
     [](QWidget& w, CalendarPanel& c) {
       c.setMinimumSize(9000, 200);
       w.resize(9000, 200);
     },
     {9000, 200}},
    {"NoMaximum",
     [](QWidget&, CalendarPanel& c) {
       c.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
       c.setFixedHeight(50);
       c.setMinimumWidth(8193);
     },
     {8193, 50}},
    {"TallAndWide", [](QWidget&, CalendarPanel& c) { c.setFixedSize(8200, 8200); }, {8200, 8200}},
};
INSTANTIATE_TEST_SUITE_P(Sizes, Oversize, testing::ValuesIn(oversizes), testutil::ParamName());

struct PlaceCase {
  const char* Name;
  QPoint At;
};

class ExtremePlace : public testing::TestWithParam<PlaceCase> {};

// A widget placed at the ends of the coordinates, focused and shown, keeps its ring over the
// panel's window.
TEST_P(ExtremePlace, KeepsTheRingOverThePanel) {
  QWidget window;
  auto* calendar = new CalendarPanel(&window);
  window.resize(300, 300);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  calendar->setFocus();
  calendar->move(GetParam().At);
  QCoreApplication::processEvents();
  const auto rings = calendar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  const QWidget* panelWindow = calendar->focusProxy();
  for (const QWidget* ring : rings) {
    if (ring == panelWindow) continue;
    EXPECT_EQ(ring->geometry(), panelWindow->geometry());
  }
}

const PlaceCase places[] = {
    {"LowestRight", {10, std::numeric_limits<int>::max()}},
    {"FarLeft", {std::numeric_limits<int>::min(), 10}},
    {"FarRight", {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}},
};
INSTANTIATE_TEST_SUITE_P(Places, ExtremePlace, testing::ValuesIn(places), testutil::ParamName());

struct OptionsCase {
  const char* Name;
  bool ShowDate, ShowWeeks, UseLongDate;
  CalendarPanel::DayWidth DayWidth;
};

class SmallestSize : public testing::TestWithParam<OptionsCase> {
 protected:
  // Paints the panel at the size and says whether every text fits its rectangle, a cell's
  // text clear of the selected day's one-pixel frame.
  bool Readable(QSize size) {
    calendar.resize(size);
    QCoreApplication::processEvents();
    Calpnl::TCalenPnl& panel = *calendar.panel();
    bool readable = true;
    panel.GetCanvas().SetObserver([&](const vcl::TCanvasOp& op) {
      if (op.Kind != vcl::TCanvasOp::TKind::Text) return;
      QFont font = vcl::ToQFont(panel.GetFont());
      font.setBold(op.Style.Contains(vcl::fsBold));
      const QFontMetrics metrics(font);
      const int inset = op.Rect.Width() == panel.GetColWidth() ? 2 : 0;
      if (metrics.horizontalAdvance(QString::fromStdString(op.Text)) + inset > op.Rect.Width() ||
          metrics.height() + inset > panel.GetRowHeight())
        readable = false;
    });
    panel.Refresh();
    panel.GetCanvas().SetObserver(nullptr);
    return readable;
  }
  CalendarPanel calendar;
};

// At the smallest size every text fits; one pixel narrower or lower, something does not.
TEST_P(SmallestSize, IsTheSmallestReadableSize) {
  calendar.setShowDate(GetParam().ShowDate);
  calendar.setShowWeeks(GetParam().ShowWeeks);
  calendar.setUseLongDate(GetParam().UseLongDate);
  calendar.setDayWidth(GetParam().DayWidth);
  calendar.setSelectedDate(QDate(2024, 9, 30));  // the longest month name, a wide day number
  calendar.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&calendar));
  const QSize smallest = calendar.minimumSizeHint();
  EXPECT_TRUE(Readable(smallest)) << smallest.width() << "x" << smallest.height();
  EXPECT_FALSE(Readable(smallest - QSize(1, 0)));
  EXPECT_FALSE(Readable(smallest - QSize(0, 1)));
}

const OptionsCase options[] = {
    {"Defaults", false, false, false, CalendarPanel::TwoChars},
    {"WeeksThreeLetters", false, true, false, CalendarPanel::ThreeChars},
    {"LongMonthHeader", true, false, true, CalendarPanel::OneChar},
    {"Everything", true, true, true, CalendarPanel::ThreeChars},
};
INSTANTIATE_TEST_SUITE_P(Options, SmallestSize, testing::ValuesIn(options), testutil::ParamName());

}  // namespace
