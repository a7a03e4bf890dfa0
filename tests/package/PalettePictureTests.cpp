// The palette picture of TCalenPnl: a calendar leaf with the day number 17, 24 by 24 pixels
// in the standard 16 colours, 4 bits per pixel.
#include <gtest/gtest.h>

#include <string_view>

#include "DatepanelsFixture.h"
#include "calpanel/vcl/Palette.h"

namespace {

using namespace vcl;

// G grey outline, W white lines, Y yellow, B blue band, K black digits.
constexpr const char* kPicture[24] = {
    "GGGGGGGGGGGGGGGGGGGGGWYY",  // 0
    "GWWWWWWWWWWWWWWWWWWWGWYY",  // 1
    "GWYYYYYYYYYYYYYYYYYYGWYY",  // 2
    "GWYBBBBBBBBBBBBBBBBYGWYY",  // 3
    "GWYBBBBBBBBBBBBBBBBYGWYY",  // 4
    "GWYBBBBBBBBBBBBBBBBYGWYY",  // 5
    "GWYBBBBBBBBBBBBBBBBYGWYY",  // 6
    "GWYYYYYYYYYYYYYYYYYYGWYY",  // 7
    "GWYYYYYYYYYYYYYYYYYYGWYY",  // 8
    "GWYYYYKKYYYKKKKKKKYYGWYY",  // 9
    "GWYYKKKKYYYKKKYYKKYYGWYY",  // 10
    "GWYYYYKKYYYYYYYYKKYYGWYY",  // 11
    "GWYYYYKKYYYYYYYKKYYYGWYY",  // 12
    "GWYYYYKKYYYYYYYKKYYYGWYY",  // 13
    "GWYYYYKKYYYYYYKKYYYYGWYY",  // 14
    "GWYYYYKKYYYYYYKKYYYYGWYY",  // 15
    "GWYYYYKKYYYYYKKYYYYYGWYY",  // 16
    "GWYYYYKKYYYYYKKYYYYYGWYY",  // 17
    "GWYYYYKKYYYYYKKYYYYYGWYY",  // 18
    "GWYYYYYYYYYYYYYYYYYYGWYY",  // 19
    "GGGGGGGGGGGGGGGGGGGGGWYY",  // 20
    "WWWWWWWWWWWWWWWWWWWWWWYY",  // 21
    "YYYYYYYYYYYYYYYYYYYYYYYY",  // 22
    "YYYYYYYYYYYYYYYYYYYYYYYY",  // 23
};

TColor ColourOf(char letter) {
  switch (letter) {
    case 'G':
      return clGray;
    case 'W':
      return clWhite;
    case 'Y':
      return clYellow;
    case 'B':
      return clBlue;
    default:
      return clBlack;
  }
}

TEST_F(DatepanelsLoaded, PalettePictureMatchesTheLeafPixelForPixel) {
  ASSERT_EQ(PaletteEntries().size(), 1u);
  TBitmap picture;
  ASSERT_TRUE(LoadPalettePicture(PaletteEntries()[0], picture));
  ASSERT_EQ(picture.GetWidth(), 24);
  ASSERT_EQ(picture.GetHeight(), 24);
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x)
      EXPECT_EQ(picture.GetPixel(x, y), ColourOf(kPicture[y][x]))
          << "row " << y << ", column " << x;
}

TEST_F(DatepanelsLoaded, PalettePictureIsAFourBitBitmapWithTheStandardPalette) {
  const std::string_view bmp = FindResourceData(Package, "TCALENPNL");
  const auto u8 = [&](std::size_t i) { return static_cast<unsigned char>(bmp[i]); };
  const auto u32 = [&](std::size_t i) {
    return u8(i) | u8(i + 1) << 8 | u8(i + 2) << 16 | u8(i + 3) << 24;
  };
  ASSERT_EQ(bmp.size(), 14u + 40u + 16u * 4u + 24u * 12u);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(u32(10), 14u + 40u + 64u);  // offset of the pixels
  EXPECT_EQ(u32(14), 40u);              // information header
  EXPECT_EQ(u32(18), 24u);              // width
  EXPECT_EQ(u32(22), 24u);              // height, positive: bottom row first
  EXPECT_EQ(u8(28), 4);                 // bits per pixel
  EXPECT_EQ(u32(30), 0u);               // uncompressed
  // Black, dark red, dark green, olive, navy, purple, teal, silver, grey, red, green,
  // yellow, blue, fuchsia, aqua, white, as blue, green, red, 0.
  constexpr unsigned char kPalette[16][3] = {
      {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},  {0, 0, 128}, {128, 0, 128},
      {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},    {0, 255, 0}, {255, 255, 0},
      {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
  for (int i = 0; i < 16; ++i) {
    const std::size_t at = 54 + 4 * static_cast<std::size_t>(i);
    EXPECT_EQ(u8(at + 2), kPalette[i][0]) << "entry " << i;
    EXPECT_EQ(u8(at + 1), kPalette[i][1]) << "entry " << i;
    EXPECT_EQ(u8(at + 0), kPalette[i][2]) << "entry " << i;
  }
  // The last stored row is the top one: 21 grey (8), white (15), yellow (11), yellow, with
  // the left pixel of each pair in the high half of the byte.
  const std::string_view top = bmp.substr(bmp.size() - 12);
  EXPECT_EQ(top, std::string_view("\x88\x88\x88\x88\x88\x88\x88\x88\x88\x88\x8f\xbb", 12));
}

}  // namespace
