// Counts warning beeps while it lives; puts the previous observer back.
#pragma once

#include <gtest/gtest.h>

#include "calpanel/vcl/Windows.h"

namespace testutil {

class BeepCounter {
 public:
  BeepCounter()
      : previous_(vcl::SetBeepObserver([this](unsigned type) {
          EXPECT_EQ(type, vcl::MB_ICONWARNING);
          ++count;
        })) {}
  ~BeepCounter() { vcl::SetBeepObserver(std::move(previous_)); }
  BeepCounter(const BeepCounter&) = delete;
  BeepCounter& operator=(const BeepCounter&) = delete;
  int count = 0;

 private:
  vcl::TBeepObserver previous_;
};

}  // namespace testutil
