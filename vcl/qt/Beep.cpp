// The warning beep: the window system's bell, silent on the offscreen platform.
#include <QApplication>
#include <QGuiApplication>

#include "calpanel/vcl/qt/Platform.h"

namespace vcl {

void TQtPlatform::Beep(unsigned) {
  // qApp would cast a QGuiApplication to QApplication; the bell needs only the former.
  if (qGuiApp && QGuiApplication::platformName() != QLatin1String("offscreen"))
    QApplication::beep();
}

}  // namespace vcl
