// The glyph of a bitmap button: its own pixels, or its shape in a glyph colour; a system colour
// read from the button's palette as the icon is drawn (its disabled colour for the disabled
// mode), any other greyed as Qt greys icons.
#include <gtest/gtest.h>

#include <QIcon>
#include <QPalette>
#include <QPushButton>
#include <optional>

#include "calpanel/vcl/Buttons.h"
#include "calpanel/vcl/Forms.h"
#include "calpanel/vcl/HInstance.h"
#include "calpanel/vcl/qt/Color.h"
#include "calpanel/vcl/qt/HostWidget.h"
#include "tests/common/ParamName.h"

namespace {

using namespace vcl;

// A dark palette with a disabled button text of its own.
QPalette Dark() {
  QPalette p(QColor(0x2d, 0x2d, 0x2d), QColor(0x2d, 0x2d, 0x2d));
  p.setColor(QPalette::ButtonText, Qt::white);
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x7f, 0x7f, 0x7f));
  return p;
}

struct GlyphColourCase {
  const char* Name;
  std::optional<TColor> Colour;
  QColor Shown;          // the shape's colour on the dark palette
  bool PaletteDisabled;  // disabled, the palette's disabled button text; else greyed by Qt
};

const GlyphColourCase cases[] = {
    {"OwnPixels", std::nullopt, Qt::black, false},
    {"ButtonText", clBtnText, Qt::white, true},
    {"Red", clRed, Qt::red, false},
};

class ButtonGlyphColour : public testing::TestWithParam<GlyphColourCase> {
 protected:
  ButtonGlyphColour() {
    form.SetBounds(0, 0, 40, 40);
    button->SetParent(&form);
    button->SetBounds(0, 0, 16, 16);
    button->GetGlyph().LoadFromResourceName(HInstance(), "DECMONTH");
    button->SetGlyphColor(GetParam().Colour);
    window = qobject_cast<QPushButton*>(HostWidgetOf(*button));
    window->setPalette(Dark());  // after the icon is made: it is read as the icon is drawn
  }
  QImage icon(QIcon::Mode mode) const {
    return window->icon().pixmap(window->iconSize(), mode).toImage();
  }
  // The glyph's shape in the colour, every other pixel clear.
  void expectShape(const QImage& image, const QColor& colour) const {
    ASSERT_EQ(image.size(), QSize(8, 6));
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 8; ++x) {
        const bool shape = button->GetGlyph().GetPixel(x, y) == clBlack;
        EXPECT_EQ(image.pixelColor(x, y), shape ? colour : QColor(Qt::transparent))
            << x << ", " << y;
      }
  }

  TForm form{nullptr};
  TBitBtn* button = new TBitBtn(&form);
  QPushButton* window = nullptr;
};

TEST_P(ButtonGlyphColour, ShapeInItsColourAndGreyedWhenDisabled) {
  ASSERT_NE(window, nullptr);
  const QImage normal = icon(QIcon::Normal);
  expectShape(normal, GetParam().Shown);
  if (GetParam().PaletteDisabled) {
    expectShape(icon(QIcon::Disabled),
                window->palette().color(QPalette::Disabled, QPalette::ButtonText));
  } else {
    const QIcon byQt(QPixmap::fromImage(normal));
    EXPECT_EQ(icon(QIcon::Disabled), byQt.pixmap(QSize(8, 6), QIcon::Disabled).toImage());
  }
}

INSTANTIATE_TEST_SUITE_P(Colours, ButtonGlyphColour, testing::ValuesIn(cases),
                         testutil::ParamName());

}  // namespace
