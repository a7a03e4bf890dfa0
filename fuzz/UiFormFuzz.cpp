// libFuzzer target for Designer forms with the calendar widget: any text is given to QUiLoader
// with the widget's Designer plugin on its plugin path, as a program that loads .ui files at run
// time does. Loading either fails or gives a form; a form is shown, resized, focused on its
// calendars and painted (a corner of it, so that a huge form costs no huge image).
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QUiLoader>
#include <QWidget>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "calpanel/CalendarPanel.h"

namespace {

QUiLoader* Loader() {
  static QUiLoader* loader = [] {
    auto* made = new QUiLoader;  // lives as long as the process
    made->addPluginPath(CALPANEL_DESIGNER_PLUGIN_DIR);
    if (!made->availableWidgets().contains("calpanel::CalendarPanel")) std::abort();
    return made;
  }();
  return loader;
}

// The loader's and the widget's warnings about broken forms are expected; fatal messages end
// the run as they would anyway.
void Quiet(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  qInstallMessageHandler(Quiet);
  new QApplication(*argc, *argv);  // lives as long as the process
  Loader();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QBuffer buffer;
  buffer.setData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const std::unique_ptr<QWidget> form(Loader()->load(&buffer));
  if (!form) return 0;
  form->show();
  for (auto* calendar : form->findChildren<calpanel::CalendarPanel*>()) {
    calendar->setFocus();
    calendar->resize(calendar->size() + QSize(1, 1));
  }
  QCoreApplication::processEvents();
  QImage corner(96, 96, QImage::Format_RGB32);
  form->render(&corner);
  form->hide();
  return 0;
}
