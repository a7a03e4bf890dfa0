#include "calpanel/vcl/qt/WindowSurface.h"

#include <iterator>
#include <unordered_map>

namespace vcl {

std::shared_ptr<TWindowSurface> WindowSurfaceOf(const QObject* window) {
  // The controls hold the surfaces; a window's entry lives as long as one of them uses it.
  static std::unordered_map<const QObject*, std::weak_ptr<TWindowSurface>> surfaces;
  if (auto surface = surfaces[window].lock()) return surface;
  std::erase_if(surfaces, [](const auto& entry) { return entry.second.expired(); });
  auto surface = std::make_shared<TWindowSurface>();
  surfaces[window] = surface;
  return surface;
}

}  // namespace vcl
