// Names for the cases of parameterised tests, so that test lists read as words rather than
// bytes: a case's own name where it has one, else what PrintTo says of it.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testutil {

// A text as a test name: ASCII letters and digits kept, every run of other bytes one underscore
// (none at either end).
inline std::string TestName(const std::string& text) {
  std::string name;
  bool gap = false;
  for (const char c : text) {
    const bool kept = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!kept) {
      gap = true;
      continue;
    }
    if (gap && !name.empty()) name += '_';
    gap = false;
    name += c;
  }
  return name;
}

// The name generator for INSTANTIATE_TEST_SUITE_P: the case's field `name` or `Name`, else its
// printed form.
struct ParamName {
  template <class P>
  std::string operator()(const testing::TestParamInfo<P>& info) const {
    if constexpr (requires { info.param.name; })
      return TestName(info.param.name);
    else if constexpr (requires { info.param.Name; })
      return TestName(info.param.Name);
    else
      return TestName(testing::PrintToString(info.param));
  }
};

}  // namespace testutil
