// datedemo: one calendar panel on a window, set up for the German conventions.
// With --screenshot FILE, or when there is no display, it writes a PNG of the window after its
// first paint instead of running, and says where.
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "demo/Unit1.h"
#include "vcl/Forms.h"

namespace {

// The file of --screenshot FILE; "datedemo.png" when there is no display; else empty.
std::string ScreenshotFile(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--screenshot") == 0) {
      if (i + 1 == argc) throw vcl::Exception("--screenshot needs a file name");
      return argv[i + 1];
    }
  if (vcl::TApplication::HasDisplay()) return {};
  std::cout << "No display found (DISPLAY is not set): writing a screenshot instead.\n";
  return "datedemo.png";
}

int WriteScreenshot(const std::string& file) {
  vcl::Application->ShowMainForm();
  vcl::Application->GetMainForm()->SaveScreenshot(file);
  std::cout << "Screenshot written to " << std::filesystem::absolute(file).string() << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::string screenshot = ScreenshotFile(argc, argv);
    // Start-up: the units' start-up ran before main; the application comes with the platform.
    vcl::TApplication application(argc, argv);
    vcl::Application->Initialize();
    vcl::Application->CreateForm(TForm1::ClassInfo(), Form1);
    if (!screenshot.empty()) return WriteScreenshot(screenshot);
    return vcl::Application->Run();
  } catch (const std::exception& e) {
    std::cerr << "datedemo: " << e.what() << "\n";
    return 1;
  }
}
