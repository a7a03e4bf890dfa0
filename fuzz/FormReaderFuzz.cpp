// libFuzzer target for the form reader: any text is read into a TForm1 (the demo's form class,
// whose fields name the calendar panel and the label); reading must either succeed or raise
// EReadError, leaving the form without the components it made and as it was before. What was
// read is shown and painted once, as a user would see it, then written and read again, and must
// give the same text.
#include <QApplication>
#include <QWidget>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calpanel/vcl/Streaming.h"
#include "calpanel/vcl/qt/HostWidget.h"
#include "demo/Unit1.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  new QApplication(*argc, *argv);  // lives as long as the process
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  TForm1 form(nullptr);
  form.SetName("Before");
  const std::string before = vcl::WriteComponentText(form);
  try {
    vcl::ReadComponentText(form, text);
  } catch (const vcl::EReadError&) {
    // Something half-built survived, or the form kept some of what was read.
    if (form.ComponentCount() != 0 || vcl::WriteComponentText(form) != before) std::abort();
    return 0;
  }
  form.Show();
  vcl::HostWidgetOf(form)->grab();  // every control paints, as on the screen
  form.Hide();
  const std::string written = vcl::WriteComponentText(form);
  TForm1 again(nullptr);
  vcl::ReadComponentText(again, written);
  const std::string rewritten = vcl::WriteComponentText(again);
  if (rewritten != written) {
    std::fprintf(stderr, "written:\n%s\nwritten again:\n%s\n", written.c_str(), rewritten.c_str());
    std::abort();
  }
  return 0;
}
