// A backend that records what the platform's rules ask of it, with fixed text metrics, so
// that the rules can be checked without a window system.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calpanel/vcl/Backend.h"
#include "calpanel/vcl/Controls.h"
#include "calpanel/vcl/Forms.h"
#include "calpanel/vcl/Platform.h"
#include "calpanel/vcl/StdCtrls.h"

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
  const char* Kind = "control";  // which of the platform's windows it stands for
  bool Destroyed = false;        // as by the window system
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

// What the fake platform was asked, in order, where the order matters.
using TCalls = std::vector<std::string>;

// The window of a form: closing it tells the form, as a window system does.
class TFakeFormWindow : public TFakeWindow, public TFormHost {
 public:
  TFakeFormWindow(TForm& form, TCalls& calls) : TFakeWindow(false), FForm(form), FCalls(calls) {
    Kind = "form";
  }
  TFormHost* Form() override { return this; }
  void Close() override {
    FCalls.push_back("close");
    FForm.WindowClosed();
  }
  bool SaveScreenshot(const std::string& path) override {
    FCalls.push_back("screenshot " + path);
    return CanWrite;
  }
  void WatchPaints() override { FCalls.push_back(FForm.GetVisible() ? "watch shown" : "watch"); }
  void WaitPainted(int timeout) override {
    FCalls.push_back((FForm.GetVisible() ? "wait shown " : "wait ") + std::to_string(timeout));
  }
  bool CanWrite = true;

 private:
  TForm& FForm;
  TCalls& FCalls;
};

// What shows a label: notes the caption and the parent window of each Follow.
class TFakeLabelHost : public TLabelHost {
 public:
  TFakeLabelHost(TLabel& label, TCalls& calls) : FLabel(label), FCalls(calls) {
    FCalls.push_back("label made");
  }
  ~TFakeLabelHost() override { FCalls.push_back("label gone"); }
  void Follow(THostBridge& parentWindow) override {
    FCalls.push_back("label " + FLabel.GetCaption() + " on " +
                     static_cast<TFakeWindow&>(parentWindow).Kind);
  }

 private:
  TLabel& FLabel;
  TCalls& FCalls;
};

class TFakeApplication : public TApplicationHost {
 public:
  explicit TFakeApplication(TCalls& calls) : FCalls(calls) {}
  int Run() override {
    FCalls.push_back("run");
    return 0;
  }
  void Quit() override { FCalls.push_back("quit"); }
  void ProcessMessages() override { FCalls.push_back("process"); }
  bool SetIcon(std::string_view data) override {
    if (!data.starts_with(IconMagic)) return false;
    FCalls.push_back("icon");
    return true;
  }
  // How the fake's icons begin (an icon file's first bytes).
  static constexpr std::string_view IconMagic{"\0\0\1\0", 4};

 private:
  TCalls& FCalls;
};

// A fake bitmap file: "BM", its width and its height, one byte each. Pixel (x, y) is
// RGB(x, y, 7).
class TFakeBitmap : public TBitmapImage {
 public:
  TFakeBitmap(int width, int height) : FWidth(width), FHeight(height) {}
  int Width() const override { return FWidth; }
  int Height() const override { return FHeight; }
  TColor Pixel(int x, int y) const override { return RGB(x, y, 7); }
  bool SaveToPngFile(const std::string&) const override { return true; }

 private:
  int FWidth, FHeight;
};

// The platform of the rules' tests: fake windows, bitmaps and application, a beep that is
// counted, the English names, and a full date format that a test may set.
class TFakePlatform : public TPlatform {
 public:
  std::unique_ptr<THostBridge> MakeWindow(TWinControl&) override {
    return std::make_unique<TFakeWindow>(false);
  }
  std::unique_ptr<THostBridge> MakePaintedWindow(TCustomControl&) override {
    auto window = std::make_unique<TFakeWindow>(true);
    window->Kind = "painted";
    return window;
  }
  std::unique_ptr<THostBridge> MakeFormWindow(TForm& form) override {
    return std::make_unique<TFakeFormWindow>(form, Calls);
  }
  std::unique_ptr<THostBridge> MakeButtonWindow(TBitBtn&) override {
    auto window = std::make_unique<TFakeWindow>(false);
    window->Kind = "button";
    return window;
  }
  std::unique_ptr<TLabelHost> MakeLabelHost(TLabel& label) override {
    return std::make_unique<TFakeLabelHost>(label, Calls);
  }
  std::unique_ptr<TApplicationHost> StartApplication(int&, char**) override {
    Calls.push_back("start");
    return std::make_unique<TFakeApplication>(Calls);
  }
  bool HasDisplay() const override { return false; }
  std::shared_ptr<const TBitmapImage> DecodeBitmap(std::string_view data) override {
    if (data.size() != 4 || !data.starts_with("BM")) return nullptr;
    return std::make_shared<TFakeBitmap>(data[2], data[3]);
  }
  void Beep(unsigned type) override { Beeps.push_back(type); }
  void ReadLocaleNames(TLocaleNames&) override {}
  std::string LongDateFormat() override { return LongDate; }
  void AccessibleTableChanged(TWinControl&) override { Calls.push_back("table changed"); }

  TCalls Calls;
  std::vector<unsigned> Beeps;
  std::string LongDate = "dddd, d mmmm yyyy";
};

}  // namespace fake
