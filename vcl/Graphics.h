// Colours, fonts, brushes, pens, the canvas and bitmaps.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "calpanel/vcl/Classes.h"
#include "calpanel/vcl/Resources.h"
#include "calpanel/vcl/System.h"
#include "calpanel/vcl/Types.h"

namespace vcl {

// 0x00BBGGRR for a colour given as RGB; 0x80000000 + index for a system colour,
// resolved when drawing through the control's palette.
using TColor = std::int32_t;

inline constexpr TColor RGB(int r, int g, int b) {
  return (b << 16) | (g << 8) | r;
}
inline constexpr TColor SystemColor(int index) {
  return static_cast<TColor>(0x80000000u | static_cast<std::uint32_t>(index));
}
inline constexpr bool IsSystemColor(TColor c) {
  return c < 0;
}

inline constexpr TColor clBlack = RGB(0, 0, 0);
inline constexpr TColor clMaroon = RGB(128, 0, 0);
inline constexpr TColor clGreen = RGB(0, 128, 0);
inline constexpr TColor clOlive = RGB(128, 128, 0);
inline constexpr TColor clNavy = RGB(0, 0, 128);
inline constexpr TColor clPurple = RGB(128, 0, 128);
inline constexpr TColor clTeal = RGB(0, 128, 128);
inline constexpr TColor clGray = RGB(128, 128, 128);
inline constexpr TColor clSilver = RGB(192, 192, 192);
inline constexpr TColor clRed = RGB(255, 0, 0);
inline constexpr TColor clLime = RGB(0, 255, 0);
inline constexpr TColor clYellow = RGB(255, 255, 0);
inline constexpr TColor clBlue = RGB(0, 0, 255);
inline constexpr TColor clFuchsia = RGB(255, 0, 255);
inline constexpr TColor clAqua = RGB(0, 255, 255);
inline constexpr TColor clWhite = RGB(255, 255, 255);

inline constexpr TColor clHighlight = SystemColor(13);
inline constexpr TColor clHighlightText = SystemColor(14);
inline constexpr TColor clBtnFace = SystemColor(15);
inline constexpr TColor clBtnShadow = SystemColor(16);
inline constexpr TColor clBtnText = SystemColor(18);
inline constexpr TColor clBtnHighlight = SystemColor(20);
inline constexpr TColor clWindow = SystemColor(5);
inline constexpr TColor clWindowText = SystemColor(8);

inline constexpr int GetRValue(TColor c) {
  return c & 0xFF;
}
inline constexpr int GetGValue(TColor c) {
  return (c >> 8) & 0xFF;
}
inline constexpr int GetBValue(TColor c) {
  return (c >> 16) & 0xFF;
}

enum class TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;
inline constexpr TFontStyle fsBold = TFontStyle::fsBold;
inline constexpr TFontStyle fsItalic = TFontStyle::fsItalic;
inline constexpr TFontStyle fsUnderline = TFontStyle::fsUnderline;
inline constexpr TFontStyle fsStrikeOut = TFontStyle::fsStrikeOut;

inline constexpr Byte ANSI_CHARSET = 0;
inline constexpr Byte DEFAULT_CHARSET = 1;
inline constexpr Byte SYMBOL_CHARSET = 2;
inline constexpr Byte OEM_CHARSET = 255;

// Calls its change handler after every change, so a control can follow its font.
class TFont : public TPersistent {
 public:
  const std::string& GetName() const { return FName; }
  void SetName(const std::string& value);
  // Negative: the character height in pixels, without internal leading. -MaxExtent..MaxExtent;
  // others raise ERangeError.
  int GetHeight() const { return FHeight; }
  void SetHeight(int value);
  TFontStyles GetStyle() const { return FStyle; }
  void SetStyle(TFontStyles value);
  TColor GetColor() const { return FColor; }
  void SetColor(TColor value);
  Byte GetCharset() const { return FCharset; }
  void SetCharset(Byte value);
  void Assign(const TPersistent& source) override;
  bool operator==(const TFont& other) const;
  std::function<void()> OnChange;

 private:
  void Changed();
  std::string FName = "MS Sans Serif";
  int FHeight = -11;
  TFontStyles FStyle;
  TColor FColor = clWindowText;
  Byte FCharset = DEFAULT_CHARSET;
};

enum class TBrushStyle { bsSolid, bsClear };

struct TBrush {
  TColor Color = clWindow;
  TBrushStyle Style = TBrushStyle::bsSolid;
};

struct TPen {
  TColor Color = clBlack;
};

class TCanvas;
using HDC = TCanvas*;

// What a canvas did, for tests and tools that watch drawing.
struct TCanvasOp {
  enum class TKind { Fill, Line, Text } Kind = TKind::Fill;
  TRect Rect;          // Fill, Text: the rectangle given; Line: from (Left, Top) to (Right, Bottom)
  TColor Color = 0;    // Fill: brush colour; Line: pen colour; Text: font colour
  std::string Text;    // Text: the characters drawn
  unsigned Flags = 0;  // Text: DrawText flags
  TFontStyles Style;   // Text: font style
  TColor BrushColor = 0;  // Text: the colour of its box when the brush is solid
};
using TCanvasObserver = std::function<void(const TCanvasOp&)>;

class TCanvasBackend;  // vcl/Backend.h

// Draws on a control's retained surface.
class TCanvas : public TPersistent {
 public:
  explicit TCanvas(std::unique_ptr<TCanvasBackend> backend);
  ~TCanvas() override;

  TFont Font;
  TBrush Brush;
  TPen Pen;

  // Fills [Left, Right) x [Top, Bottom) with the brush colour.
  void FillRect(const TRect& rect);
  void MoveTo(int x, int y);
  // Draws from the pen position up to, but not including, (x, y).
  void LineTo(int x, int y);
  TPoint GetPenPos() const { return FPenPos; }
  // Copies the pixels of a rectangle to (x, y), where they do not overlap it, when the surface
  // can copy them exactly; false, copying nothing, where it cannot, and on a watched canvas,
  // whose watcher is to see everything drawn.
  bool CopyWithin(const TRect& from, int x, int y);
  HDC Handle() { return this; }
  // The colour of a pixel of the surface as RGB.
  TColor GetPixel(int x, int y) const;
  // A colour as this canvas shows it, as RGB where the backend resolves system colours.
  TColor ResolveColor(TColor color) const;

  void SetObserver(TCanvasObserver observer) { FObserver = std::move(observer); }
  TCanvasBackend& Backend() { return *FBackend; }
  bool Observed() const { return static_cast<bool>(FObserver); }
  void Record(const TCanvasOp& op) const {
    if (FObserver) FObserver(op);
  }

 private:
  std::unique_ptr<TCanvasBackend> FBackend;
  TPoint FPenPos;
  TCanvasObserver FObserver;
};

class TBitmapImage;  // vcl/Platform.h

class TBitmap : public TPersistent {
 public:
  TBitmap();
  ~TBitmap() override;
  // Loads the bitmap resource of that name from the module; raises EResNotFound when the
  // module lacks it and EInvalidGraphic when its bytes are no valid bitmap.
  void LoadFromResourceName(HMODULE instance, const std::string& name);
  void Assign(const TPersistent& source) override;
  int GetWidth() const;
  int GetHeight() const;
  bool Empty() const { return GetWidth() == 0; }
  // The colour of a pixel as RGB; -1 outside the bitmap.
  TColor GetPixel(int x, int y) const;
  // Writes the bitmap as a PNG file; raises Exception naming the file when it cannot.
  void SaveToPngFile(const std::string& path) const;
  // The picture as the backend decoded it; nullptr while the bitmap is empty.
  const TBitmapImage* Image() const { return FImage.get(); }

 private:
  std::shared_ptr<const TBitmapImage> FImage;
};

class EInvalidGraphic : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace vcl
