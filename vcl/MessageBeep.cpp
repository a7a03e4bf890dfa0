// The warning beep: the platform's sound, when there is a platform, and the observer that
// programs and tests set.
#include "calpanel/vcl/Platform.h"
#include "calpanel/vcl/Windows.h"

namespace vcl {

namespace {
TBeepObserver& Observer() {
  static TBeepObserver observer;
  return observer;
}
}  // namespace

void MessageBeep(unsigned type) {
  if (TPlatform* platform = InstalledPlatform()) platform->Beep(type);
  if (Observer()) Observer()(type);
}

TBeepObserver SetBeepObserver(TBeepObserver observer) {
  TBeepObserver previous = std::move(Observer());
  Observer() = std::move(observer);
  return previous;
}

}  // namespace vcl
