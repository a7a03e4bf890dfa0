// The window the end-to-end test drives: one calendar panel (250 x 177, month header and week
// column) at (8, 8) on a form. It starts on the date given with --date YYYY-MM-DD and prints a
// numbered line with the selected date after each key the panel handles, each press on it and
// each date change. With --screenshot FILE it writes what the screen shows of the window to FILE
// shortly after each input and says so.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <string>
#include <utility>

#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/Forms.h"
#include "calpanel/vcl/qt/HostWidget.h"

namespace {

std::string DateText(const Calpnl::TCalenPnl& panel) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", panel.GetYear(), panel.GetMonth(),
                panel.GetDay());
  return text;
}

// Reports its inputs; the month buttons reach KeyDown too, with Page Up and Page Down.
class TReportingPanel : public Calpnl::TCalenPnl {
 public:
  using TCalenPnl::TCalenPnl;
  void KeyDown(vcl::Word& Key, vcl::TShiftState Shift) override {
    TCalenPnl::KeyDown(Key, Shift);
    Report("key " + std::to_string(Key));
  }
  void MouseDown(vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y) override {
    TCalenPnl::MouseDown(Button, Shift, X, Y);
    Report("press");
  }
  void Paint() override {
    TCalenPnl::Paint();
    if (OnFirstPaint) std::exchange(OnFirstPaint, nullptr)();
  }
  void Report(const std::string& what) {
    std::cout << ++FLines << ' ' << what << ' ' << DateText(*this) << std::endl;
    if (OnInput) OnInput();
  }
  std::function<void()> OnFirstPaint, OnInput;

 private:
  int FLines = 0;
};

}  // namespace

int main(int argc, char** argv) {
  std::string date = "2024-03-10", screenshot;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--date") == 0) date = argv[i + 1];
    if (std::strcmp(argv[i], "--screenshot") == 0) screenshot = argv[i + 1];
  }
  int year = 0, month = 0, day = 0;
  if (std::sscanf(date.c_str(), "%d-%d-%d", &year, &month, &day) != 3) {
    std::cerr << "--date wants YYYY-MM-DD\n";
    return 2;
  }

  vcl::TApplication app(argc, argv);
  auto* form = new vcl::TForm(&app);
  form->SetCaption("Calendar end-to-end");
  form->SetBounds(200, 200, 266, 193);
  auto* panel = new TReportingPanel(form);
  panel->SetParent(form);
  panel->SetBounds(8, 8, 250, 177);
  panel->SetShowDate(true);
  panel->SetShowWeeks(true);
  panel->SetCalendarDate(vcl::EncodeDate(
      static_cast<vcl::Word>(year), static_cast<vcl::Word>(month), static_cast<vcl::Word>(day)));
  panel->SetOnDateChange([panel](vcl::TObject*) { panel->Report("change"); });

  // Where the driver should click: the panel's client origin and the month buttons' centres,
  // in screen coordinates.
  panel->OnFirstPaint = [panel] {
    QTimer::singleShot(0, [panel] {
      const auto centre = [](vcl::TWinControl& c) {
        return HostWidgetOf(c)->mapToGlobal(QPoint(c.GetWidth() / 2, c.GetHeight() / 2));
      };
      const QPoint origin = HostWidgetOf(*panel)->mapToGlobal(QPoint(0, 0));
      const QPoint prev = centre(*panel->GetPrevMonthButton());
      const QPoint next = centre(*panel->GetNextMonthButton());
      std::cout << "ready " << DateText(*panel) << " origin " << origin.x() << ' ' << origin.y()
                << " prev " << prev.x() << ' ' << prev.y() << " next " << next.x() << ' '
                << next.y() << std::endl;
    });
  };
  QTimer shot;
  shot.setSingleShot(true);
  shot.setInterval(300);
  QObject::connect(&shot, &QTimer::timeout, [form, screenshot] {
    const QPixmap picture =
        QGuiApplication::primaryScreen()->grabWindow(HostWidgetOf(*form)->winId());
    if (picture.save(QString::fromStdString(screenshot), "PNG"))
      std::cout << "screenshot " << screenshot << std::endl;
    else
      std::cout << "screenshot failed " << screenshot << std::endl;
  });
  if (!screenshot.empty()) panel->OnInput = [&shot] { shot.start(); };

  form->Show();
  form->HandleNeeded();
  return QGuiApplication::exec();
}
