// The surface that the painted controls of one window paint on in turn. A control paints its
// picture into it and shows it from there; once another control of the window has painted over
// it, the first paints anew before it draws or shows again. One surface per window in place of
// one per control keeps the memory of many controls near that of the largest one.
#pragma once

#include <QImage>
#include <QObject>
#include <memory>

#include "calpanel/vcl/qt/DeviceScale.h"

namespace vcl {

// A host that paints a control's picture on a window's surface.
class TSurfaceUser {
 public:
  // Another host paints on the surface now: this one's picture is gone.
  virtual void LosePicture() = 0;

 protected:
  ~TSurfaceUser() = default;
};

struct TWindowSurface {
  QImage Image;  // device pixels; at least as large as the control painting on it
  TDeviceScale Scale;
  TSurfaceUser* Owner = nullptr;  // the host whose picture it holds
};

// The surface of a top-level window (a QWidget, or a Qt Quick window for its items), made when
// the window has none yet.
std::shared_ptr<TWindowSurface> WindowSurfaceOf(const QObject* window);

}  // namespace vcl
