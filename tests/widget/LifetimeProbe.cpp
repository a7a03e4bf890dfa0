// Makes calendar widgets, shows them and ends them in the order its argument names, with no
// TApplication of the platform; prints "ok" when it comes through. Run by OwnershipTests.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>
#include <cstring>
#include <memory>

#include "calpanel/CalendarPanel.h"
#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/Forms.h"
#include "calpanel/vcl/qt/HostWidget.h"

namespace {

using calpanel::CalendarPanel;

// A shown window with a calendar widget in its layout.
std::unique_ptr<QWidget> WindowWithCalendar(CalendarPanel*& calendar) {
  auto window = std::make_unique<QWidget>();
  calendar = new CalendarPanel;
  (new QVBoxLayout(window.get()))->addWidget(calendar);
  calendar->setShowDate(true);
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) std::puts("window not exposed");
  return window;
}

int Run(const char* order, int argc, char** argv) {
  QApplication app(argc, argv);
  CalendarPanel* calendar = nullptr;
  if (!std::strcmp(order, "widget-first")) {
    auto window = WindowWithCalendar(calendar);
    delete calendar;
    QCoreApplication::processEvents();
  } else if (!std::strcmp(order, "parent-first")) {
    WindowWithCalendar(calendar).reset();
  } else if (!std::strcmp(order, "window-closed")) {
    QWidget* window = WindowWithCalendar(calendar).release();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  } else if (!std::strcmp(order, "application-ended")) {
    // The event loop ends with the last window closed; the window goes afterwards.
    auto window = WindowWithCalendar(calendar);
    QTimer::singleShot(0, window.get(), &QWidget::close);
    if (QApplication::exec() != 0) std::puts("event loop failed");
  } else if (!std::strcmp(order, "panel-window-in-a-program-widget")) {
    // The platform's panel, its window put in a widget of the program, which goes first.
    Calpnl::TCalenPnl panel(nullptr);
    {
      QWidget window;
      (new QVBoxLayout(&window))->addWidget(vcl::HostWidgetOf(panel));
      window.show();
      if (!QTest::qWaitForWindowExposed(&window)) std::puts("window not exposed");
    }
    panel.SetShowDate(false);
  } else if (!std::strcmp(order, "beside-forms")) {
    // Beside a form of the platform with its own panel, under the platform's application.
    vcl::TApplication application(argc, argv);
    auto* form = new vcl::TForm(&application);
    auto* panel = new Calpnl::TCalenPnl(form);
    panel->SetParent(form);
    form->Show();
    auto window = WindowWithCalendar(calendar);
    QCoreApplication::processEvents();
  } else {
    std::printf("unknown order %s\n", order);
    return 2;
  }
  std::puts("ok");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::puts("usage: widget_lifetime_probe ORDER");
    return 2;
  }
  return Run(argv[1], argc, argv);
}
