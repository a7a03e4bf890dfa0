// The month buttons' arrows in the widget's palette: they take the buttons' text colour, read
// against the face under light, dark and high-contrast palettes (on screens of ratio 1 and 2)
// in whole device-pixel blocks, and a disabled button's arrow takes the palette's disabled text
// colour, as Qt greys the button's text and its own arrows.
#include <QApplication>
#include <QPushButton>
#include <map>
#include <utility>

#include "Palettes.h"
#include "TextContrast.h"
#include "WidgetFixture.h"
#include "tests/common/ParamName.h"

namespace {

using namespace widgettest;

QPalette Light() {
  return QApplication::palette();
}

struct GlyphCase {
  const char* Name;
  QPalette (*Make)();
};

using Pixels = std::map<std::pair<int, int>, vcl::TColor>;

class MonthButtonGlyph : public WidgetWindow, public testing::WithParamInterface<GlyphCase> {
 protected:
  MonthButtonGlyph() {
    calendar->setShowDate(true);
    calendar->setPalette(GetParam().Make());  // after the window is shown: a palette change
  }
  static QPushButton* window(Calpnl::TCalButton* button) {
    return qobject_cast<QPushButton*>(vcl::HostWidgetOf(*button));
  }
  // The device pixels of the button on the screen that read against its face (its most common
  // colour) at 4.5:1, with their colours.
  static Pixels readable(Calpnl::TCalButton* button) {
    QPushButton* shown = window(button);
    const QImage image = shown->grab().toImage();
    const vcl::TColor face = ColoursIn(image, {0, 0, shown->width(), shown->height()}).Face;
    Pixels pixels;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (const vcl::TColor c = Rgb(image.pixel(x, y));
            vcl::ContrastRatio(c, face) >= vcl::ReadableContrast)
          pixels[{x, y}] = c;
    return pixels;
  }
  // The glyph's shape pixels, each a block of ratio x ratio device pixels.
  static int shapePixels(Calpnl::TCalButton* button) {
    const vcl::TBitmap& glyph = button->GetGlyph();
    const vcl::TColor face = glyph.GetPixel(0, glyph.GetHeight() - 1);
    int count = 0;
    for (int y = 0; y < glyph.GetHeight(); ++y)
      for (int x = 0; x < glyph.GetWidth(); ++x) count += glyph.GetPixel(x, y) != face;
    const int ratio = qRound(window(button)->devicePixelRatioF());
    return count * ratio * ratio;
  }
  QColor buttonText(QPalette::ColorGroup group) const {
    return window(calendar->panel()->GetNextMonthButton())
        ->palette()
        .color(group, QPalette::ButtonText);
  }
};

// Exactly the glyph's pixels read, all in the palette's button text: no blurred edge, no stray
// pixel.
TEST_P(MonthButtonGlyph, ReadsAgainstTheFaceInWholeBlocks) {
  const Calpnl::TCalenPnl& panel = *calendar->panel();
  for (Calpnl::TCalButton* button : {panel.GetPrevMonthButton(), panel.GetNextMonthButton()}) {
    const Pixels pixels = readable(button);
    EXPECT_EQ(static_cast<int>(pixels.size()), shapePixels(button)) << button->GetHint();
    for (const auto& [at, colour] : pixels)
      ASSERT_EQ(colour, Rgb(buttonText(QPalette::Active).rgb())) << at.first << ", " << at.second;
  }
}

TEST_P(MonthButtonGlyph, DisabledTakesTheDisabledButtonText) {
  ASSERT_NE(buttonText(QPalette::Disabled), buttonText(QPalette::Active));
  Calpnl::TCalButton* next = calendar->panel()->GetNextMonthButton();
  QPushButton* shown = window(next);
  const Pixels enabled = readable(next);
  ASSERT_FALSE(enabled.empty());
  const auto expectGlyph = [&](const QColor& colour) {
    const QImage image = shown->grab().toImage();
    for (const auto& [at, _] : enabled)
      ASSERT_EQ(Rgb(image.pixel(at.first, at.second)), Rgb(colour.rgb()))
          << at.first << ", " << at.second;
  };
  calendar->setEnabled(false);
  expectGlyph(buttonText(QPalette::Disabled));
  calendar->setEnabled(true);
  expectGlyph(buttonText(QPalette::Active));
}

const GlyphCase cases[] = {
    {"Light", Light},
    {"FusionDark", FusionDark},
    {"HighContrast", HighContrast},
};
INSTANTIATE_TEST_SUITE_P(Palettes, MonthButtonGlyph, testing::ValuesIn(cases),
                         testutil::ParamName());

}  // namespace
