// The focus indication of a calendar widget: a one-pixel ring in the highlight colour between
// the panel's two bevels, shown while the keys go to the widget.
#pragma once

#include <QPointer>
#include <QWidget>

namespace calpanel {

class FocusRing : public QWidget {
 public:
  // A child of the widget, above everything in it; it takes no mouse input.
  explicit FocusRing(QWidget& widget);
  // Puts the ring over the panel's window, the widget's child, and keeps it there.
  void cover(QWidget& panelWindow);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void follow();
  QWidget& m_widget;
  QPointer<QWidget> m_panelWindow;
};

}  // namespace calpanel
