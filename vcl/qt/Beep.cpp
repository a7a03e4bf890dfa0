// The warning beep: the window system's bell, and the observer that programs and tests set.
#include <QApplication>
#include <QGuiApplication>

#include "calpanel/vcl/Windows.h"

namespace vcl {

namespace {
TBeepObserver& Observer() {
  static TBeepObserver observer;
  return observer;
}
}  // namespace

void MessageBeep(unsigned type) {
  if (qApp && QGuiApplication::platformName() != QLatin1String("offscreen")) QApplication::beep();
  if (Observer()) Observer()(type);
}

TBeepObserver SetBeepObserver(TBeepObserver observer) {
  TBeepObserver previous = std::move(Observer());
  Observer() = std::move(observer);
  return previous;
}

}  // namespace vcl
