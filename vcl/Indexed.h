// A fixed array indexed from a low to a high bound, header-only: the date model uses it without
// the rest of the platform layer.
#pragma once

#include <array>
#include <cstddef>

namespace vcl {

// A fixed array indexed Lo..Hi, as the class library's arrays are.
template <typename T, int Lo, int Hi>
class TIndexed {
 public:
  static constexpr int Low = Lo;
  static constexpr int High = Hi;
  constexpr T& operator[](int i) { return items_.at(static_cast<std::size_t>(i - Lo)); }
  constexpr const T& operator[](int i) const { return items_.at(static_cast<std::size_t>(i - Lo)); }
  bool operator==(const TIndexed&) const = default;

 private:
  std::array<T, static_cast<std::size_t>(Hi - Lo + 1)> items_{};
};

}  // namespace vcl
