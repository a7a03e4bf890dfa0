// Dark and high-contrast palettes of the kinds users and programs set.
#pragma once

#include <QColor>
#include <QPalette>

namespace widgettest {

inline QPalette FusionDark() {
  QPalette p(QColor(0x2d, 0x2d, 0x2d), QColor(0x2d, 0x2d, 0x2d));  // button, window
  p.setColor(QPalette::WindowText, Qt::white);
  p.setColor(QPalette::ButtonText, Qt::white);
  p.setColor(QPalette::Text, Qt::white);
  p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x7f, 0x7f, 0x7f));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x7f, 0x7f, 0x7f));
  return p;
}

// White and yellow on black, with a dark shadow and green disabled texts, as high-contrast
// themes have it.
inline QPalette HighContrast() {
  QPalette p(Qt::black, Qt::black);
  p.setColor(QPalette::WindowText, Qt::white);
  p.setColor(QPalette::ButtonText, Qt::yellow);
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x3f, 0xf2, 0x3f));
  p.setColor(QPalette::Dark, QColor(0x30, 0x30, 0x30));
  p.setColor(QPalette::Light, Qt::white);
  return p;
}

}  // namespace widgettest
