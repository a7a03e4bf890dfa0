// A backend that records what the platform's rules ask of it, with fixed text metrics, so
// that the rules can be checked without a window system.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "calpanel/vcl/Backend.h"
#include "calpanel/vcl/Controls.h"

namespace fake {

using namespace vcl;

// Every text is 7 pixels a character wide, 9 above the baseline and 4 below it: odd sizes,
// so a halving that rounds the wrong way shows.
inline constexpr int CharWidth = 7;
inline constexpr int Ascent = 9;
inline constexpr int Descent = 4;

struct TFill {
  TRect Rect;
  TColor Color = 0;
  bool operator==(const TFill&) const = default;
};

struct TText {
  std::string Text;
  TCanvasBackend::TTextPlacement At;
  TColor Pen = 0;
  TColor Brush = 0;
};

class TFakeCanvas : public TCanvasBackend {
 public:
  bool HasSurface() const override { return Surface; }
  void FillRect(const TRect& rect, TColor color) override { Fills.push_back({rect, color}); }
  TFontMetrics Metrics(const TFont&) override { return {Ascent, Descent}; }
  TTextExtent DrawPlacedText(const TFont&, const std::string& text, const TTextPlacer& placer,
                             TColor pen, TColor brush) override {
    const TTextExtent extent{CharWidth * Utf8Length(text), {Ascent, Descent}};
    Texts.push_back({text, placer.Place(extent), pen, brush});
    return extent;
  }
  TColor GetPixel(int, int) const override { return -1; }
  void Flush() override {}

  bool Surface = true;
  std::vector<TFill> Fills;
  std::vector<TText> Texts;
};

// The window of a control, with a surface for those that paint themselves.
class TFakeWindow : public THostBridge, public TSurfaceHost {
 public:
  explicit TFakeWindow(bool surface)
      : HasSurface(surface), FCanvas(std::make_unique<TFakeCanvas>()) {}

  void SetParentWindow(THostBridge* parent) override { Parent = parent; }
  void SetBounds(int left, int top, int width, int height) override {
    Bounds = {left, top, left + width, top + height};
  }
  void SetEnabled(bool enabled) override { Enabled = enabled; }
  void SetToolTip(const std::string& text) override { ToolTip = text; }
  void SetShown(bool shown) override { Shown = shown; }
  bool HasParentWindow() const override { return Parent != nullptr; }
  bool Exists() const override { return !Destroyed; }
  void Repaint() override { ++Repaints; }
  TSurfaceHost* Surface() override { return HasSurface ? this : nullptr; }

  TCanvas& Canvas() override { return FCanvas; }
  void PrepareSurface(int width, int height) override { Prepared.push_back({width, height}); }
  void ShowRects(const std::vector<TRect>& rects) override { ShownRects.push_back(rects); }

  bool HasSurface;
  bool Destroyed = false;  // as by the window system
  THostBridge* Parent = nullptr;
  TRect Bounds;
  bool Enabled = false;
  std::string ToolTip = "unset";
  bool Shown = false;
  int Repaints = 0;
  std::vector<TPoint> Prepared;                // the sizes asked for, one a paint
  std::vector<std::vector<TRect>> ShownRects;  // the rectangles shown, one list a request

 private:
  TCanvas FCanvas;
};

// A windowed control on a fake window; TopLevel stands for a form.
class TFakeWinControl : public TWinControl {
 public:
  using TWinControl::TWinControl;
  bool IsTopLevelWindow() const override { return TopLevel; }
  TFakeWindow* Fake() const { return static_cast<TFakeWindow*>(Bridge()); }
  bool TopLevel = false;
  int WindowsMade = 0;

 protected:
  std::unique_ptr<THostBridge> CreateHost() override {
    ++WindowsMade;
    return std::make_unique<TFakeWindow>(false);
  }
};

// A control that paints itself, counting its paints.
class TFakePanel : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  void Paint() override { ++Paints; }
  TFakeWindow* Fake() const { return static_cast<TFakeWindow*>(Bridge()); }
  TFakeCanvas& FakeCanvas() { return static_cast<TFakeCanvas&>(GetCanvas().Backend()); }
  int Paints = 0;

 protected:
  std::unique_ptr<THostBridge> CreateHost() override { return std::make_unique<TFakeWindow>(true); }
};

}  // namespace fake
