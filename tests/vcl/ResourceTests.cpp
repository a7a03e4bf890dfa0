// Module resources and bitmaps loaded from them.
#include <gtest/gtest.h>

#include "calpanel/vcl/Graphics.h"
#include "calpanel/vcl/HInstance.h"
#include "calpanel/vcl/Resources.h"

namespace {

using namespace vcl;

// Checks that named resources of the test module can be found and that bitmaps load from them as
// drawn. One table of arrows, written out as text, is compared twice with the same resources: as
// pixels after loading, and as the stored bytes of the bitmap. The other tests cover the lookup of
// names, the errors for an absent and for a malformed resource, and the module list. Each lookup
// passes HInstance(), so the results depend on what that module holds.
struct GlyphCase {
  const char* name;
  // Black columns (1..8) of rows 1..6, as text: '#' black, '.' white.
  const char* rows[6];
};

const GlyphCase kGlyphs[] = {
    {"DECMONTH", {"....#...", "...##...", "..###...", "..###...", "...##...", "....#..."}},
    {"INCMONTH", {"...#....", "...##...", "...###..", "...###..", "...##...", "...#...."}},
};

TEST(Glyphs, EveryPixelMatchesTheArrow) {
  for (const GlyphCase& g : kGlyphs) {
    SCOPED_TRACE(g.name);
    TBitmap bitmap;
    bitmap.LoadFromResourceName(HInstance(), g.name);
    ASSERT_EQ(bitmap.GetWidth(), 8);
    ASSERT_EQ(bitmap.GetHeight(), 6);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 8; ++x)
        EXPECT_EQ(bitmap.GetPixel(x, y), g.rows[y][x] == '#' ? clBlack : clWhite)
            << "column " << x + 1 << ", row " << y + 1;
  }
}

TEST(Glyphs, StoredAsOneBitBitmapsBottomRowFirst) {
  for (const GlyphCase& g : kGlyphs) {
    SCOPED_TRACE(g.name);
    const std::string_view bytes = FindResourceData(HInstance(), g.name);
    // Eight one-bit pixels fill one byte, which BMP pads to four, so the size is 14 + 40 + 8 + 24
    // = 86. The assertion also keeps the reads by offset below inside the data.
    ASSERT_EQ(bytes.size(), 14u + 40u + 8u + 6u * 4u);
    const auto u8 = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(u8(14), 40);                                            // information header size
    EXPECT_EQ(u8(28), 1);                                             // bits per pixel
    EXPECT_EQ(u8(30), 0);                                             // uncompressed
    // The explicit length is needed because a plain literal would end at its first zero byte.
    EXPECT_EQ(bytes.substr(54, 4), std::string_view("\0\0\0\0", 4));  // index 0 black
    EXPECT_EQ(bytes.substr(58, 4), std::string_view("\xff\xff\xff\0", 4));  // index 1 white
    // The first stored row is the bottom one (row 6).
    unsigned char row6 = 0;
    // The leftmost pixel is the highest bit, and a set bit selects index 1, white. For DECMONTH
    // the row "....#..." leaves only bit 0x08 clear, which gives 0xF7.
    for (int x = 0; x < 8; ++x)
      if (g.rows[5][x] == '.') row6 |= static_cast<unsigned char>(0x80 >> x);
    EXPECT_EQ(u8(62), row6);
  }
}

TEST(Resources, NamesCompareWithoutCase) {
  EXPECT_TRUE(HasResource(HInstance(), "decmonth"));
  EXPECT_FALSE(HasResource(HInstance(), "DECMONTHS"));
}

TEST(Resources, MissingResourceNamesItAndTheModule) {
  TBitmap bitmap;
  try {
    bitmap.LoadFromResourceName(HInstance(), "NOSUCHGLYPH");
    FAIL() << "no error";
  } catch (const EResNotFound& e) {
    EXPECT_NE(std::string(e.what()).find("NOSUCHGLYPH"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("vcl_tests"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(bitmap.Empty());
}

TEST(Resources, InvalidBitmapBytesNameTheResource) {
  TBitmap bitmap;
  try {
    bitmap.LoadFromResourceName(HInstance(), "BROKEN");
    FAIL() << "no error";
  } catch (const EInvalidGraphic& e) {
    EXPECT_NE(std::string(e.what()).find("BROKEN"), std::string::npos) << e.what();
  }
}

TEST(Resources, TheModuleIsInTheModuleList) {
  const auto modules = Modules();
  EXPECT_NE(std::find(modules.begin(), modules.end(), HInstance()), modules.end());
}

}  // namespace
