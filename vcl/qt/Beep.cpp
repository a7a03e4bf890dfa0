// The warning beep: the window system's bell, silent on the offscreen platform.
#include <QApplication>
#include <QGuiApplication>

#include "calpanel/vcl/qt/Platform.h"

namespace vcl {

void TQtPlatform::Beep(unsigned) {
  if (qApp && QGuiApplication::platformName() != QLatin1String("offscreen")) QApplication::beep();
}

}  // namespace vcl
