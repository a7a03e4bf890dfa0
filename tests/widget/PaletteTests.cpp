// The widget's colours come from its palette: under the default light palette it paints what
// the panel has always painted; under dark and high-contrast palettes, set on the application
// or on the widget alone, every text reads at 4.5:1 or more against its face.
#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include "Palettes.h"
#include "TextContrast.h"
#include "WidgetFixture.h"
#include "tests/common/ParamName.h"

namespace {

using namespace widgettest;

// A program's own dark blue theme, with its shadow as dark as its face.
QPalette NightBlue() {
  QPalette p(QColor(0x10, 0x18, 0x30), QColor(0x10, 0x18, 0x30));
  p.setColor(QPalette::WindowText, QColor(0xe0, 0xe8, 0xff));
  p.setColor(QPalette::Dark, QColor(0x10, 0x18, 0x30));
  return p;
}

struct PaletteCase {
  const char* Name;
  QPalette (*Make)();
  bool OnWidgetOnly;  // set on the calendar, not the application
};

class DarkPalette : public testing::TestWithParam<PaletteCase> {
 protected:
  DarkPalette() : saved(QApplication::palette()), style(QApplication::style()->name()) {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    if (GetParam().OnWidgetOnly)
      calendar.setPalette(GetParam().Make());
    else
      QApplication::setPalette(GetParam().Make());
    calendar.setShowDate(true);
    calendar.setShowWeeks(true);
    calendar.setDayWidth(CalendarPanel::ThreeChars);
    calendar.setHolidays({"3/15/"});
    calendar.setMarkdays({"3/20/"});
    calendar.setSelectedDate(QDate(2024, 3, 10));
    calendar.resize(calendar.sizeHint() * 3 / 2);
    calendar.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&calendar));
  }
  ~DarkPalette() override {
    QApplication::setPalette(saved);
    QApplication::setStyle(QStyleFactory::create(style));
  }
  QImage picture() { return calendar.focusProxy()->grab().toImage(); }

  QPalette saved;
  QString style;
  CalendarPanel calendar;
};

TEST_P(DarkPalette, EveryTextReadsAndTheShownMonthStandsOut) {
  const QImage image = picture();
  image.save(QString("/tmp/palette-%1.png").arg(GetParam().Name));
  double weakestShown = 21, strongestOther = 1;
  for (const TextCell& cell : TextCells(*calendar.panel())) {
    const CellColours c = ColoursIn(image, cell.Rect);
    EXPECT_GE(c.Contrast(), vcl::ReadableContrast) << cell.Name;
    if (cell.Name.rfind("cell", 0) == 0)
      (cell.OtherMonth ? strongestOther : weakestShown) =
          cell.OtherMonth ? std::max(strongestOther, c.Contrast())
                          : std::min(weakestShown, c.Contrast());
  }
  EXPECT_GT(weakestShown, strongestOther);
}

// A colour the program set is painted as set, however it reads.
TEST_P(DarkPalette, AColourTheProgramSetStaysAsSet) {
  calendar.setColHoliday(QColor(128, 0, 0));
  const Calpnl::TCalenPnl& panel = *calendar.panel();
  const vcl::TRect holiday = panel.GetRectFromIndex(panel.GetMonthBegin() + 14);
  EXPECT_EQ(ColoursIn(picture(), holiday).Text, vcl::RGB(128, 0, 0));
}

const PaletteCase palettes[] = {
    {"FusionDark", FusionDark, false},
    {"HighContrast", HighContrast, false},
    {"NightBlue", NightBlue, false},
    {"DarkOnTheWidgetOnly", FusionDark, true},
};
INSTANTIATE_TEST_SUITE_P(Palettes, DarkPalette, testing::ValuesIn(palettes), testutil::ParamName());

// Under the default palette the widget paints exactly what the panel paints with its fixed
// colours.
TEST_F(WidgetWindow, TheDefaultPaletteKeepsThePanelsPicture) {
  calendar->setShowDate(true);
  calendar->setShowWeeks(true);
  calendar->setColSunday(Qt::red);
  calendar->setHolidays({"3/15/"});
  const QImage system = panelWindow()->grab().toImage();
  calendar->panel()->SetColorSource(Calpnl::TColorSource::Fixed);
  EXPECT_EQ(panelWindow()->grab().toImage(), system);
}

// The palette's hues stay: a weekend colour the program did not set is lightened, not replaced.
TEST(DarkFace, LighteningKeepsTheHue) {
  const vcl::TColor face = vcl::RGB(0x2d, 0x2d, 0x2d);
  const vcl::TColor purple = vcl::ReadableOn(vcl::clPurple, face);
  EXPECT_GE(vcl::ContrastRatio(purple, face), vcl::ReadableContrast);
  EXPECT_EQ(QColor(vcl::GetRValue(purple), vcl::GetGValue(purple), vcl::GetBValue(purple)).hue(),
            QColor(128, 0, 128).hue());
  EXPECT_EQ(vcl::ReadableOn(vcl::clWhite, face), vcl::clWhite);  // already readable: as is
}

// Style sheets reach the colour properties; what they set counts as the program's.
TEST_F(WidgetWindow, StyleSheetsSetTheColourProperties) {
  calendar->setStyleSheet("calpanel--CalendarPanel { qproperty-colSunday: #00a000; }");
  calendar->ensurePolished();
  EXPECT_EQ(calendar->colSunday(), QColor(0, 0xa0, 0));
  const Calpnl::TCalenPnl& panel = *calendar->panel();
  EXPECT_EQ(panel.GetColSunday(), vcl::RGB(0, 0xa0, 0));
}

}  // namespace
