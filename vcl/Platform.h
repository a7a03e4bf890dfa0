// The one interface the platform's rules reach the window system through: it makes the windows
// of controls and what shows a label, decodes bitmaps, runs the application, beeps, gives the
// locale's names and formats, and tells assistive technology of changes. vcl/qt implements it
// over Qt and installs it when the library loads; the rules' tests install a fake.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "calpanel/vcl/Backend.h"
#include "calpanel/vcl/System.h"

namespace vcl {

class TBitBtn;
class TCustomControl;
class TForm;
class TLabel;
class TWinControl;

// A decoded bitmap, never changed once made, so bitmaps that hold the same picture share it.
class TBitmapImage {
 public:
  virtual ~TBitmapImage() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // The colour of a pixel inside the bitmap as RGB.
  virtual TColor Pixel(int x, int y) const = 0;
  // Writes the bitmap as a PNG file; false when it cannot.
  virtual bool SaveToPngFile(const std::string& path) const = 0;
};

// The window system's application: its event loop and the program's icon.
class TApplicationHost {
 public:
  virtual ~TApplicationHost() = default;
  // Runs the event loop until Quit; returns the exit code.
  virtual int Run() = 0;
  virtual void Quit() = 0;
  // Lets pending events (paints, resizes) happen now.
  virtual void ProcessMessages() = 0;
  // Makes an icon file's bytes the program's icon; false when they are no icon.
  virtual bool SetIcon(std::string_view data) = 0;
};

class TPlatform {
 public:
  virtual ~TPlatform() = default;

  // The windows of the platform's controls; each raises Exception when the window system can
  // make no window (its application does not exist).
  virtual std::unique_ptr<THostBridge> MakeWindow(TWinControl& control) = 0;
  // With the retained surface that the control paints on.
  virtual std::unique_ptr<THostBridge> MakePaintedWindow(TCustomControl& control) = 0;
  // A top-level window, with the form's caption as its title.
  virtual std::unique_ptr<THostBridge> MakeFormWindow(TForm& form) = 0;
  // A push button showing the button's glyph and hint; a press clicks the button.
  virtual std::unique_ptr<THostBridge> MakeButtonWindow(TBitBtn& button) = 0;
  virtual std::unique_ptr<TLabelHost> MakeLabelHost(TLabel& label) = 0;

  // Starts the window system's application for the process, or takes the one that runs.
  virtual std::unique_ptr<TApplicationHost> StartApplication(int& argc, char** argv) = 0;
  // Whether a display is at hand; without one the application draws offscreen.
  virtual bool HasDisplay() const = 0;

  // A bitmap file's bytes decoded; nullptr when they are no valid bitmap.
  virtual std::shared_ptr<const TBitmapImage> DecodeBitmap(std::string_view data) = 0;

  // Plays the desktop's sound for the kind of message (MB_ICONWARNING, ...).
  virtual void Beep(unsigned type) = 0;

  // Replaces the names that the locale gives; the others stay as they are.
  virtual void ReadLocaleNames(TLocaleNames& names) = 0;
  // The locale's format of a full date in FormatDateTime's letters, as it stands now.
  virtual std::string LongDateFormat() = 0;
  // The names (the narrow day names too) and the full date format of the locale that the
  // control's window follows: one set on it or on a window it stands on, else the program's
  // default. False, leaving them as they are, where windows have no locale of their own.
  virtual bool ReadWindowLocale(TWinControl&, TLocaleNames&, std::string& /*longDateFormat*/) {
    return false;
  }

  // Tells assistive technology, where it looks at the control, that the control's table
  // (TWinControl::GetAccessibleTable) may have changed.
  virtual void AccessibleTableChanged(TWinControl& control) = 0;
};

// The platform installed; raises Exception when there is none. Without a platform, controls get
// no windows and bitmaps load nothing; beeps only reach the beep observer, the locale tables
// stay English and nothing is told to assistive technology.
TPlatform& Platform();
// The platform installed, nullptr when there is none.
TPlatform* InstalledPlatform();
// Installs the platform (nullptr for none) and returns the one it replaces. The Qt backend
// installs itself as its library loads, before the library's other start-up code runs.
TPlatform* InstallPlatform(TPlatform* platform);

}  // namespace vcl
