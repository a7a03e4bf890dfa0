// Top-level windows and the application.
#pragma once

#include <string>

#include "vcl/Controls.h"

namespace vcl {

class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* AOwner);

  const std::string& GetCaption() const { return FCaption; }
  void SetCaption(const std::string& value);
  bool IsTopLevelWindow() const override { return true; }
  void Close();
  // Writes a picture of the window's client area, as it paints now, to a PNG file.
  void SaveScreenshot(const std::string& path);

 protected:
  std::unique_ptr<THostBridge> CreateHost() override;
  void Changed() override;

 private:
  std::string FCaption;
};

class TApplication : public TComponent {
 public:
  // Makes the process's QApplication; without a display it draws offscreen.
  TApplication(int& argc, char** argv);
  ~TApplication() override;
  void Initialize() {}
  // The event loop, until the last window closes; returns the exit code.
  int Run();
  // Lets pending window-system events (paints, resizes) happen now.
  void ProcessMessages();
  // Whether a display is at hand (an X11 or Wayland display, or a platform chosen explicitly).
  static bool HasDisplay();

 private:
  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
};

extern TApplication* Application;

}  // namespace vcl
