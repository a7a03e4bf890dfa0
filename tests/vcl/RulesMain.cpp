// The main of the rules' tests: a fake platform stands for the window system, and no Qt.
#include <gtest/gtest.h>

#include "tests/vcl/FakeBackend.h"

int main(int argc, char** argv) {
  fake::TFakePlatform platform;
  vcl::InstallPlatform(&platform);
  testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  vcl::InstallPlatform(nullptr);
  return result;
}
