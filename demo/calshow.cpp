// Shows one calendar panel, made in code, on a window. With --screenshot FILE, or when there
// is no display, it writes a PNG of the window instead and says where.
#include <cstring>
#include <iostream>
#include <string>

#include "panel/Calpnl.h"
#include "vcl/Forms.h"

int main(int argc, char** argv) {
  std::string screenshot;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--screenshot") == 0) screenshot = argv[i + 1];
  const bool display = vcl::TApplication::HasDisplay();
  if (!display && screenshot.empty()) {
    screenshot = "calshow.png";
    std::cout << "No display found (DISPLAY is not set): writing a screenshot instead.\n";
  }

  vcl::TApplication app(argc, argv);
  auto* form = new vcl::TForm(&app);
  form->SetCaption("Calendar panel");
  form->SetBounds(200, 200, 266, 193);
  auto* panel = new Calpnl::TCalenPnl(form);
  panel->SetParent(form);
  panel->SetBounds(8, 8, 250, 177);
  panel->SetShowDate(true);
  panel->SetUseLongDate(true);
  panel->SetShowWeeks(true);
  form->Show();

  if (!screenshot.empty()) {
    app.ProcessMessages();
    form->SaveScreenshot(screenshot);
    std::cout << "Screenshot written to " << screenshot << "\n";
    return 0;
  }
  return app.Run();
}
