// The focus indication of a calendar widget: a one-pixel ring in the highlight colour between
// the panel's two bevels, shown while the keys go to the widget.
#pragma once

#include <QWidget>

namespace calpanel {

class FocusRing : public QWidget {
 public:
  // A child of the widget over the panel's window, above everything in it; it takes no mouse
  // input.
  FocusRing(QWidget& widget, QWidget& panelWindow);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void follow();
  QWidget& m_widget;
  QWidget& m_panelWindow;
};

}  // namespace calpanel
