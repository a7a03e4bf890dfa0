// The month buttons keep the pictures the style drew of them: after a change of state or
// palette, the first paint and the next, which shows the kept picture, both have the pixels the
// style draws of the button in that state.
#include <QApplication>
#include <QPainter>
#include <QPicture>
#include <QPushButton>

#include "Palettes.h"
#include "WidgetFixture.h"
#include "tests/common/ParamName.h"

namespace {

using namespace widgettest;

struct PictureCase {
  const char* Name;
  void (*Change)(CalendarPanel& calendar, QPushButton& button);
};

class MonthButtonPicture : public WidgetWindow, public testing::WithParamInterface<PictureCase> {
 protected:
  MonthButtonPicture() { calendar->setShowDate(true); }
  QPushButton& button() const {
    return *qobject_cast<QPushButton*>(vcl::HostWidgetOf(*calendar->panel()->GetNextMonthButton()));
  }
  static QImage Picture(QWidget& widget) {
    const qreal ratio = widget.devicePixelRatioF();
    QImage image(widget.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    widget.render(&image);
    return image;
  }
  // The style's own drawing of the button: recorded, for which no picture is kept, and played.
  static QImage StyleDrawn(QPushButton& shown) {
    QPicture recorded;
    shown.render(&recorded);
    QImage image(shown.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    painter.drawPicture(0, 0, recorded);
    return image;
  }
};

TEST_P(MonthButtonPicture, KeptPictureHasTheStylesPixels) {
  QPushButton& shown = button();
  (void)Picture(shown);  // a picture kept of the state before the change
  GetParam().Change(*calendar, shown);
  const QImage expected = StyleDrawn(shown);
  EXPECT_EQ(Picture(shown), expected) << "drawn";
  EXPECT_EQ(Picture(shown), expected) << "kept";
}

const PictureCase cases[] = {
    {"Unchanged", [](CalendarPanel&, QPushButton&) {}},
    {"Disabled", [](CalendarPanel& calendar, QPushButton&) { calendar.setEnabled(false); }},
    {"Pressed", [](CalendarPanel&, QPushButton& button) { button.setDown(true); }},
    {"DarkPalette",
     [](CalendarPanel& calendar, QPushButton&) { calendar.setPalette(FusionDark()); }},
    {"HighContrastPalette",
     [](CalendarPanel& calendar, QPushButton&) { calendar.setPalette(HighContrast()); }},
    {"RightToLeft",
     [](CalendarPanel& calendar, QPushButton&) { calendar.setLayoutDirection(Qt::RightToLeft); }},
};
INSTANTIATE_TEST_SUITE_P(States, MonthButtonPicture, testing::ValuesIn(cases),
                         testutil::ParamName());

}  // namespace
