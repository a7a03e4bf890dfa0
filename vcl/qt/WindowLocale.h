// A window that is no QWidget and still has a locale of its own (a Qt Quick item's), for the
// names a control reads from its window.
#pragma once

#include <QLocale>

namespace vcl {

class TWindowLocale {
 public:
  virtual QLocale WindowLocale() const = 0;

 protected:
  ~TWindowLocale() = default;
};

// The names read from widgets' locales are kept per locale; a locale change event tells this, so
// that a system locale whose names have changed is read anew.
void ForgetLocaleNames();

}  // namespace vcl
