// Top-level windows and the application.
#pragma once

#include <string>

#include "calpanel/vcl/Controls.h"
#include "calpanel/vcl/HInstance.h"

namespace vcl {

class TFormHost;         // vcl/Backend.h
class TApplicationHost;  // vcl/Platform.h

// A top-level window. Left and Top place it on the screen; Width and Height are its client
// area, the window system adds its frame (if any) around that. Without a window manager (a bare
// X server, the offscreen platform) there is no frame and the window is Width x Height.
class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* AOwner);
  static TComponentClass ClassInfo();
  TComponentClass ClassType() const override { return ClassInfo(); }

  const std::string& GetCaption() const { return FCaption; }
  void SetCaption(const std::string& value);
  // The resolution the form was designed at and the height of its font's text there; kept for
  // stored forms (the platform does not scale forms).
  int GetPixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int value) { FPixelsPerInch = value; }
  int GetTextHeight() const { return FTextHeight; }
  void SetTextHeight(int value) { FTextHeight = value; }
  bool IsTopLevelWindow() const override { return true; }
  void Close();
  // Writes a picture of the window's client area, as it paints now, to a PNG file; raises
  // Exception naming the file when it cannot.
  void SaveScreenshot(const std::string& path);
  // Called by the window when it has closed (the user closed it): the form hides, and closing
  // the main form ends the application's Run.
  void WindowClosed();

 protected:
  std::unique_ptr<THostBridge> CreateHost() override;
  void Changed() override;

 private:
  // What the form's window does as a form's; none before the window exists.
  TFormHost* FormHost() const;
  std::string FCaption;
  int FPixelsPerInch = 96;
  int FTextHeight = 13;
};

class TApplication : public TComponent {
 public:
  // Starts the window system's application for the process (or uses the one that runs);
  // without a display it draws offscreen.
  TApplication(int& argc, char** argv);
  ~TApplication() override;

  // Takes the program's icon, the resource "MAINICON" of the calling module, when it has one.
  void Initialize() { InitializeModule(HInstance()); }
  // Creates a form of the class, owned by the application, builds its content from the calling
  // module's form resource named after the class ("TFORM1" for TForm1), binds the form's
  // component fields and sets reference to it. The first form made is the main form. When the
  // form cannot be built, nothing of it remains and the error is raised.
  template <typename T>
  void CreateForm(TComponentClass formClass, T*& reference) {
    reference = nullptr;
    TForm* form = CreateFormFrom(formClass, HInstance());
    reference = dynamic_cast<T*>(form);
    if (!reference) {
      delete form;
      throw Exception("CreateForm: " + formClass->ClassName + " is not a " +
                      T::ClassInfo()->ClassName);
    }
  }
  TForm* GetMainForm() const { return FMainForm; }
  // Shows the main form and runs the event loop until it closes; returns the exit code.
  int Run();
  // Shows the main form and waits (a few seconds at most) until it has painted.
  void ShowMainForm();
  // Lets pending window-system events (paints, resizes) happen now.
  void ProcessMessages();
  // Ends Run's event loop.
  void Terminate();
  // Whether a display is at hand (an X11 or Wayland display, or a platform chosen explicitly).
  static bool HasDisplay();

  void InitializeModule(HMODULE module);
  TForm* CreateFormFrom(TComponentClass formClass, HMODULE module);

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  std::unique_ptr<TApplicationHost> FHost;
  TForm* FMainForm = nullptr;
};

extern TApplication* Application;

// The control that takes the keys of a form where nothing has the focus: the first visible and
// enabled windowed control in tab order whose TabStop is on (searching into each control's
// children after it), else the form's first visible and enabled windowed control, so that a
// panel that takes no focus by tab still gets the keys of a window it stands on alone.
TWinControl* FirstFocusControl(const TWinControl& form);

}  // namespace vcl
