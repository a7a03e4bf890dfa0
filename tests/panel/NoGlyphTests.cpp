// A module without the glyph resources: making a panel fails cleanly.
#include <gtest/gtest.h>

#include "calpanel/panel/Calpnl.h"

namespace {

TEST(Construction, MissingGlyphRaisesAndLeavesNothingBehind) {
  vcl::TComponent owner(nullptr);
  try {
    new Calpnl::TCalenPnl(&owner);
    FAIL() << "no error";
  } catch (const vcl::EResNotFound& e) {
    EXPECT_NE(std::string(e.what()).find("DECMONTH"), std::string::npos) << e.what();
  }
  // The partly built panel took itself and its button off the owner again.
  EXPECT_EQ(owner.ComponentCount(), 0);
}

}  // namespace
