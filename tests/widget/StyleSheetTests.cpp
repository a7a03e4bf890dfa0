// Under a style sheet the calendar paints its whole picture as without one, its focus ring
// above it, in the colours the sheet gives the palette (a background the face, a colour the
// texts) and in the sheet's font; the month buttons take a sheet's rule for push buttons.
#include <QApplication>
#include <QPushButton>

#include "TextContrast.h"
#include "WidgetFixture.h"
#include "tests/common/ParamName.h"

namespace {

using namespace widgettest;

struct SheetCase {
  const char* Name;
  const char* Sheet;
  bool OnApplication;      // else on the window that holds the calendar
  QColor Face;             // the calendar's face, invalid where the sheet leaves it
  QColor Text;             // the days' text, invalid where the sheet leaves it
  int FontPixels;          // the panel's font size, 0 where the sheet leaves it
  QColor Button;           // the month buttons' face, invalid where the sheet leaves it
  bool WhenShown = false;  // set on a shown window, else before it is shown
};

// A shown, active window holding a calendar with its header and week column, 10 March 2024
// selected, the focus on it (the ring shows) and the case's sheet in force, set before the
// window is shown or on the shown window.
class StyleSheet : public testing::TestWithParam<SheetCase> {
 protected:
  StyleSheet() {
    calendar->setObjectName("holiday");
    calendar->setShowDate(true);
    calendar->setShowWeeks(true);
    calendar->setSelectedDate(QDate(2024, 3, 10));
    layout->addWidget(calendar);
    if (!GetParam().WhenShown) applySheet();
    window.show();
    // Without a window manager (Xvfb) a shown window becomes active only when asked to.
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    if (GetParam().WhenShown) applySheet();
    calendar->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
  }
  ~StyleSheet() override { qApp->setStyleSheet(QString()); }
  void applySheet() {
    if (GetParam().OnApplication)
      qApp->setStyleSheet(GetParam().Sheet);
    else
      window.setStyleSheet(GetParam().Sheet);
  }
  const Calpnl::TCalenPnl& panel() const { return *calendar->panel(); }
  // The calendar as it shows: its panel, the month buttons and the focus ring over them.
  QImage shown() const { return calendar->grab().toImage(); }
  // The calendar as the screen shows it, once the window system has it painted.
  QImage onScreen() const {
    const QPoint at = calendar->mapTo(&window, QPoint());
    QImage image;
    static_cast<void>(QTest::qWaitFor([&] {
      image =
          window.screen()
              ->grabWindow(window.winId(), at.x(), at.y(), calendar->width(), calendar->height())
              .toImage()
              .convertToFormat(QImage::Format_RGB32);
      return image == shown().convertToFormat(QImage::Format_RGB32);
    }));  // the comparison after reports a picture that never came
    return image;
  }
  QPushButton* button(Calpnl::TCalButton* b) const {
    return static_cast<QPushButton*>(vcl::HostWidgetOf(*b));
  }

  QWidget window;
  QVBoxLayout* layout = new QVBoxLayout(&window);
  CalendarPanel* calendar = new CalendarPanel;  // owned by the window
};

// Every text of the calendar stands out from its face in the picture shown: no cell is left in
// a plain background, and the ring shows.
TEST_P(StyleSheet, TheWholeCalendarIsPainted) {
  ASSERT_TRUE(calendar->isAncestorOf(QApplication::focusWidget()));
  const QImage image = shown();
  image.save(QString("/tmp/stylesheet-%1.png").arg(GetParam().Name));
  for (const TextCell& cell : TextCells(panel()))
    EXPECT_GT(ColoursIn(image, cell.Rect).Contrast(), 2) << cell.Name;
  const int ring = vcl::TDeviceScale(image.devicePixelRatio()).Edge(1);
  EXPECT_EQ(image.pixelColor(ring, ring), calendar->palette().color(QPalette::Highlight));
  // The shown picture is the panel's own, but for the ring.
  const QImage own = calendar->focusProxy()->grab().toImage();
  const CellColours day = ColoursIn(own, panel().GetRectFromIndex(panel().GetMonthBegin() + 19));
  EXPECT_EQ(ColoursIn(image, panel().GetRectFromIndex(panel().GetMonthBegin() + 19)).Face,
            day.Face);
}

// What the window system shows is that picture too: no child window of the calendar paints
// the sheet's background over it.
TEST_P(StyleSheet, TheScreenShowsTheCalendar) {
  const QImage screen = onScreen();
  screen.save(QString("/tmp/stylesheet-screen-%1.png").arg(GetParam().Name));
  EXPECT_EQ(screen, shown().convertToFormat(QImage::Format_RGB32));
  for (const TextCell& cell : TextCells(panel()))
    EXPECT_GT(ColoursIn(screen, cell.Rect).Contrast(), 2) << cell.Name;
}

TEST_P(StyleSheet, ColoursAndFontFollowTheSheet) {
  const SheetCase& c = GetParam();
  const CellColours day =
      ColoursIn(shown(), panel().GetRectFromIndex(panel().GetMonthBegin() + 19));  // a Wednesday
  if (c.Face.isValid()) {
    EXPECT_EQ(day.Face, Rgb(c.Face.rgb()));
  }
  if (c.Text.isValid()) {
    EXPECT_EQ(day.Text, Rgb(c.Text.rgb()));
  }
  if (c.FontPixels) {
    EXPECT_EQ(calendar->panel()->GetFont().GetHeight(), -c.FontPixels);
  }
  for (Calpnl::TCalButton* b : {panel().GetPrevMonthButton(), panel().GetNextMonthButton()}) {
    const QImage picture = button(b)->grab().toImage();
    const CellColours colours = ColoursIn(picture, {0, 0, b->GetWidth(), b->GetHeight()});
    EXPECT_GT(colours.Contrast(), 2);  // its arrow shows
    if (c.Button.isValid()) {          // the style shades the sheet's colour: its hue
      const QColor face(vcl::GetRValue(colours.Face), vcl::GetGValue(colours.Face),
                        vcl::GetBValue(colours.Face));
      EXPECT_NEAR(face.hue(), c.Button.hue(), 3);
    }
  }
}

const QColor blue(0x33, 0x66, 0x99), navy(0x20, 0x30, 0x40), cream(0xff, 0xee, 0x88),
    copper(0xcc, 0x88, 0x44);
const SheetCase sheets[] = {
    {"BackgroundOnEveryWidget", "QWidget { background-color: #336699; }", true, blue, {}, 0, {}},
    {"BackgroundOnTheClass",
     "calpanel--CalendarPanel { background-color: #336699; }",
     false,
     blue,
     {},
     0,
     {}},
    {"BackgroundOnTheClassWhenShown",
     "calpanel--CalendarPanel { background-color: #336699; }",
     false,
     blue,
     {},
     0,
     {},
     true},
    {"BackgroundByName", "#holiday { background-color: #336699; }", false, blue, {}, 0, {}},
    {"Colour", "QWidget { background-color: #203040; color: #ffee88; }", false, navy, cream, 0, {}},
    {"Font", "* { font-family: 'DejaVu Sans'; font-size: 17px; }", true, {}, {}, 17, {}},
    {"PushButtons", "QPushButton { background-color: #cc8844; }", true, {}, {}, 0, copper},
};
INSTANTIATE_TEST_SUITE_P(Sheets, StyleSheet, testing::ValuesIn(sheets), testutil::ParamName());

}  // namespace
