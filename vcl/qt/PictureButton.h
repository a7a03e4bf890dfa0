// A push button that keeps the pictures the style drew of it, shared by every such button of the
// process, and shows a kept one again while nothing it was drawn from has changed: the style,
// the state, the size, the palettes, the icon's content and the device's pixel ratio.
#pragma once

#include <QPushButton>

namespace vcl {

class TPictureButton : public QPushButton {
 public:
  TPictureButton();
  // Tells that the icon set now shows the content the key names, so that buttons with icons of
  // the same content share their pictures.
  void SetIconContentKey(quint64 key);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  qint64 FIconKey = -1;  // the cache key of the icon the content key belongs to
  quint64 FContentKey = 0;
};

}  // namespace vcl
