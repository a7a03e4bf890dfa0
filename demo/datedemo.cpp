// datedemo: one calendar panel on a window, set up for the German conventions.
// With --screenshot FILE, or when there is no display, it writes a PNG of the window after its
// first paint instead of running, and says where.
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "calpanel/vcl/Forms.h"
#include "demo/Unit1.h"

namespace {

constexpr const char* Usage =
    "usage: datedemo [--screenshot FILE.png] [Qt's options, such as -platform NAME]\n"
    "Shows one calendar panel on a window; with --screenshot, or without a display, writes a\n"
    "picture of the window instead.\n";

// The file of --screenshot FILE; "datedemo.png" when there is no display; else empty. Options of
// Qt's own (one dash) are left to the application.
std::string ScreenshotFile(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--screenshot") == 0) {
      if (i + 1 == argc) throw vcl::Exception("--screenshot needs a file name");
      return argv[i + 1];
    }
  }
  if (vcl::TApplication::HasDisplay()) return {};
  std::cout << "No display found (DISPLAY is not set): writing a screenshot instead.\n";
  return "datedemo.png";
}

// --help prints the usage; an unknown option of two dashes prints it as an error.
std::optional<int> UsageAsked(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::cout << Usage;
      return 0;
    }
    if (std::strcmp(argv[i], "--screenshot") == 0) {
      ++i;
    } else if (std::strncmp(argv[i], "--", 2) == 0) {
      std::cerr << "datedemo: unknown option " << argv[i] << "\n" << Usage;
      return 2;
    }
  }
  return std::nullopt;
}

int WriteScreenshot(const std::string& file) {
  vcl::Application->ShowMainForm();
  vcl::Application->GetMainForm()->SaveScreenshot(file);
  std::cout << "Screenshot written to " << std::filesystem::absolute(file).string() << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (const std::optional<int> status = UsageAsked(argc, argv)) return *status;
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
