// What the platform's rules ask of the windows that the platform (vcl/Platform.h) makes: windows
// that follow their controls, retained surfaces and drawing on them, the windows of forms and
// what shows a label. vcl/qt implements it over Qt; tests implement it with fakes that record
// what they are asked.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calpanel/vcl/Graphics.h"
#include "calpanel/vcl/Types.h"

namespace vcl {

// Drawing on a surface, in its pixels; colours are resolved by the backend.
class TCanvasBackend {
 public:
  virtual ~TCanvasBackend() = default;

  struct TFontMetrics {
    int Ascent = 0;
    int Descent = 0;
  };
  // A single line of text in a font: its advance width and the font's metrics.
  struct TTextExtent {
    int Width = 0;
    TFontMetrics Font;
  };
  // One text placed: the glyphs stand on the baseline (Box's top + the ascent) from Box's left
  // edge. When Fill is set,
  // that rectangle is filled with the brush colour first; when Clip is set, glyphs show only
  // inside it.
  struct TTextPlacement {
    TRect Box;  // the text's own extent: its advance width by ascent + descent
    int Baseline = 0;
    std::optional<TRect> Fill;
    std::optional<TRect> Clip;
  };
  // Where a measured text goes: the caller's placement rule, asked once the backend has
  // measured the text in its font, so that the text is looked up only once.
  class TTextPlacer {
   public:
    virtual TTextPlacement Place(const TTextExtent& extent) const = 0;

   protected:
    ~TTextPlacer() = default;
  };

  // Whether there is a surface to draw on (there is none while the control is empty).
  virtual bool HasSurface() const = 0;
  // Fills the rectangle, cut to the surface.
  virtual void FillRect(const TRect& rect, TColor color) = 0;
  virtual TFontMetrics Metrics(const TFont& font) = 0;
  // Measures a single line of text, places it by the placer and draws it in the pen colour
  // (its fill in the brush colour); returns the extent measured.
  virtual TTextExtent DrawPlacedText(const TFont& font, const std::string& text,
                                     const TTextPlacer& placer, TColor pen, TColor brush) = 0;
  // Copies the surface's pixels of a rectangle to another place (x, y) on it that does not
  // overlap it, exactly as they are; false, copying nothing, where the backend cannot copy
  // them exactly (outside the surface, or at a fractional device pixel ratio, where the same
  // logical size covers device pixels of a size that depends on where it stands).
  virtual bool CopyWithin(const TRect& /*from*/, int /*x*/, int /*y*/) { return false; }
  // The colour of a pixel as RGB; -1 outside the surface.
  virtual TColor GetPixel(int x, int y) const = 0;
  // A colour as the surface shows it, as RGB: system colours through the window's palette, in
  // its current group (disabled, inactive). A backend without a palette gives it back as is.
  virtual TColor ResolveColor(TColor color) const { return color; }
  // Ends the drawing begun, so the surface can be shown or replaced.
  virtual void Flush() = 0;
};

// The window of a windowed control. The control keeps it in step: every setter here is called
// whenever the control changes, and a backend skips what is already so.
class THostBridge {
 public:
  virtual ~THostBridge() = default;
  // Puts the window on the parent's window, or on none.
  virtual void SetParentWindow(THostBridge* parent) = 0;
  virtual void SetBounds(int left, int top, int width, int height) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual void SetToolTip(const std::string& text) = 0;
  virtual void SetShown(bool shown) = 0;
  // Whether the window stands on another window (its parent's, or one a program put it on).
  virtual bool HasParentWindow() const = 0;
  // Whether the window still exists: a window system may destroy it itself (a program's
  // window that holds it goes first).
  virtual bool Exists() const = 0;
  // Takes what else the control has for its window (a glyph, a caption); nothing by default.
  virtual void FollowControl() {}
  // Paints the window now.
  virtual void Repaint() = 0;
  // The retained surface, for a control that paints itself; none otherwise.
  virtual class TSurfaceHost* Surface() { return nullptr; }
  // What else the window of a form does; none for other windows.
  virtual class TFormHost* Form() { return nullptr; }
};

// The retained surface of a control that paints itself, kept beside its window.
class TSurfaceHost {
 public:
  virtual ~TSurfaceHost() = default;
  virtual TCanvas& Canvas() = 0;
  // Makes the surface width x height before a paint runs into it.
  virtual void PrepareSurface(int width, int height) = 0;
  // The paint prepared for has run.
  virtual void PaintDone() {}
  // Asks the window to show these rectangles of the surface as they are.
  virtual void ShowRects(const std::vector<TRect>& rects) = 0;
  // Takes a repaint asked for before the window was first painted, to run Paint once when it
  // is (or when the canvas is wanted first): true when the window defers it so, false when
  // Paint must run now.
  virtual bool DeferPaint() { return false; }
};

// What the window of a form does beyond a control's window.
class TFormHost {
 public:
  virtual ~TFormHost() = default;
  // Closes the window as the user would; the window then tells the form (TForm::WindowClosed).
  virtual void Close() = 0;
  // Writes a picture of the client area, as it paints now, to a PNG file; false when it cannot.
  virtual bool SaveScreenshot(const std::string& path) = 0;
  // Starts noting the window's paints; WaitPainted then waits until one has happened or the
  // timeout (in milliseconds) has passed, and lets pending events happen.
  virtual void WatchPaints() = 0;
  virtual void WaitPainted(int timeout) = 0;
};

// What shows a label's text on its parent's window.
class TLabelHost {
 public:
  virtual ~TLabelHost() = default;
  // Shows the label as it is now on its parent's window.
  virtual void Follow(THostBridge& parentWindow) = 0;
};

}  // namespace vcl
