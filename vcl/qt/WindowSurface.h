// The surface that the painted controls of one window paint on in turn. A control paints its
// picture into it and shows it from there; once another control of the window has painted over
// it, the first paints anew before it draws or shows again. One surface per window in place of
// one per control keeps the memory of many controls near that of the largest one.
#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

#include "calpanel/vcl/qt/DeviceScale.h"

namespace vcl {

class TSurfaceBridge;

struct TWindowSurface {
  QImage Image;  // device pixels; at least as large as the control painting on it
  TDeviceScale Scale;
  TSurfaceBridge* Owner = nullptr;  // the control whose picture it holds
};

// The surface of a top-level window, made when the window has none yet.
std::shared_ptr<TWindowSurface> WindowSurfaceOf(const QWidget* window);

}  // namespace vcl
