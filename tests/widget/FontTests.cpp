// The widget's font is the panel's once a program or a style sheet chooses one: set on the
// widget, on the application, or by a style sheet, it changes the painted text and the size
// hints; the panel's own font stays reachable.
#include <QApplication>

#include "TextContrast.h"
#include "WidgetFixture.h"
#include "tests/common/ParamName.h"

namespace {

using namespace widgettest;

// The height in pixels of the text of a grid cell: its rows holding other pixels than the face.
int TextHeight(const CalendarPanel& calendar, int day) {
  const Calpnl::TCalenPnl& panel = *calendar.panel();
  const vcl::TRect r = panel.GetRectFromIndex(panel.GetMonthBegin() + day - 1);
  const QImage image = calendar.focusProxy()->grab().toImage();
  const vcl::TColor face = ColoursIn(image, r).Face;
  int top = r.Bottom, bottom = r.Top;
  for (int y = r.Top + 1; y < r.Bottom - 1; ++y)
    for (int x = r.Left + 1; x < r.Right - 1; ++x)
      if (Rgb(image.pixel(x, y)) != face) top = std::min(top, y), bottom = std::max(bottom, y + 1);
  return std::max(0, bottom - top);
}

struct FontCase {
  const char* Name;
  void (*Choose)(CalendarPanel&);
};

class ChosenFont : public testing::TestWithParam<FontCase> {
 protected:
  ~ChosenFont() override { QApplication::setFont(saved); }
  QFont saved = QApplication::font();
};

QFont Large() {
  QFont font("DejaVu Sans");
  font.setPixelSize(22);
  return font;
}

TEST_P(ChosenFont, ChangesTheTextAndTheSizeHints) {
  QWidget window;
  auto* calendar = new CalendarPanel(&window);
  calendar->setSelectedDate(QDate(2024, 3, 10));
  calendar->resize(400, 300);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const int height = TextHeight(*calendar, 18);
  const QSize smallest = calendar->minimumSizeHint();

  GetParam().Choose(*calendar);
  calendar->ensurePolished();
  QCoreApplication::processEvents();
  EXPECT_GT(TextHeight(*calendar, 18), height * 3 / 2);
  EXPECT_GT(calendar->minimumSizeHint().height(), smallest.height() * 3 / 2);
  EXPECT_GT(calendar->minimumSizeHint().width(), smallest.width() * 3 / 2);
  EXPECT_GE(calendar->sizeHint().width(), calendar->minimumSizeHint().width());
  EXPECT_GE(calendar->sizeHint().height(), calendar->minimumSizeHint().height());
  EXPECT_EQ(calendar->panel()->GetFont().GetHeight(), -22);
}

const FontCase fonts[] = {
    {"SetFont", [](CalendarPanel& c) { c.setFont(Large()); }},
    {"ApplicationFont", [](CalendarPanel&) { QApplication::setFont(Large()); }},
    {"StyleSheet",
     [](CalendarPanel& c) {
       c.setStyleSheet("* { font-family: 'DejaVu Sans'; font-size: 22px; }");
     }},
    {"ParentsFont", [](CalendarPanel& c) { c.parentWidget()->setFont(Large()); }},
};
INSTANTIATE_TEST_SUITE_P(Ways, ChosenFont, testing::ValuesIn(fonts), testutil::ParamName());

// A program that sets the panel's font directly still gets it, and the size hints follow it.
TEST_F(WidgetWindow, ThePanelsOwnFontStillWorks) {
  const QSize smallest = calendar->minimumSizeHint();
  calendar->panel()->GetFont().SetHeight(-22);
  EXPECT_GT(calendar->minimumSizeHint().height(), smallest.height() * 3 / 2);
  EXPECT_GE(calendar->sizeHint().height(), calendar->minimumSizeHint().height());
}

// Without a chosen font the panel keeps its own, as it has always painted.
TEST_F(WidgetWindow, WithoutAChosenFontThePanelKeepsItsOwn) {
  EXPECT_EQ(calendar->panel()->GetFont().GetName(), "MS Sans Serif");
  EXPECT_EQ(calendar->panel()->GetFont().GetHeight(), -11);
}

// A widget that no layout manages, as on a Designer form, grows to its smallest readable size
// when an option or its font asks for more.
TEST(Unmanaged, GrowsToItsSmallestReadableSize) {
  QWidget form;
  auto* calendar = new CalendarPanel(&form);
  calendar->setGeometry(0, 0, 160, 160);
  calendar->setShowWeeks(true);
  calendar->setDayWidth(CalendarPanel::ThreeChars);
  calendar->setShowDate(true);
  EXPECT_EQ(calendar->size(), calendar->size().expandedTo(calendar->minimumSizeHint()));
  EXPECT_GT(calendar->width(), 160);
  calendar->setFont(Large());
  EXPECT_EQ(calendar->size(), calendar->size().expandedTo(calendar->minimumSizeHint()));
}

// A font taken back gives the panel its own font again.
TEST_F(WidgetWindow, AFontTakenBackGivesThePanelItsOwn) {
  calendar->setFont(Large());
  calendar->setFont(QFont());
  EXPECT_EQ(calendar->panel()->GetFont().GetName(), "MS Sans Serif");
  EXPECT_EQ(calendar->panel()->GetFont().GetHeight(), -11);
}

}  // namespace
