// The windows of forms and the application over Qt.
#include "calpanel/vcl/Forms.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <cstdlib>

#include "calpanel/vcl/qt/HostBridge.h"
#include "calpanel/vcl/qt/HostWidget.h"
#include "calpanel/vcl/qt/Platform.h"

namespace vcl {

namespace {

// Gives the key focus to FirstFocusControl unless a widget of the window has it.
void FocusFirstControl(TForm& form) {
  if (HostWidgetOf(form)->focusWidget()) return;
  if (TWinControl* control = FirstFocusControl(form))
    HostWidgetOf(*control)->setFocus(Qt::ActiveWindowFocusReason);
}

// Focuses the first control when the window is activated with no focus in it, before Qt would
// choose one by the order the widgets were made in; and once the window has been shown and its
// controls have their windows, so that keys reach it also in a window that is not active.
class TFormFocus : public QObject {
 public:
  TFormFocus(TForm& form, QWidget& window) : QObject(&window), FForm(form) {
    window.installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowActivate) FocusFirstControl(FForm);
    if (event->type() == QEvent::Show)
      QMetaObject::invokeMethod(
          this, [this] { FocusFirstControl(FForm); }, Qt::QueuedConnection);
    return false;
  }

 private:
  TForm& FForm;
};

// Tells the form when its window has closed.
class TCloseWatch : public QObject {
 public:
  TCloseWatch(TForm& form, QWidget& window) : QObject(&window), FForm(form) {
    window.installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Close) FForm.WindowClosed();
    return false;
  }

 private:
  TForm& FForm;
};

// Notes the paints of a window.
class TPaintWatch : public QObject {
 public:
  explicit TPaintWatch(QWidget& window) : QObject(&window) { window.installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) Painted = true;
    return false;
  }
  bool Painted = false;
};

// A top-level window with the form's caption as its title.
class TFormBridge : public TWidgetBridge, public TFormHost {
 public:
  using TWidgetBridge::TWidgetBridge;
  void FollowControl() override {
    Widget()->setWindowTitle(QString::fromStdString(static_cast<TForm&>(FControl).GetCaption()));
  }
  TFormHost* Form() override { return this; }

  void Close() override {
    if (Widget()) Widget()->close();
  }
  bool SaveScreenshot(const std::string& path) override {
    return Widget() && Widget()->grab().save(QString::fromStdString(path), "PNG");
  }
  void WatchPaints() override {
    delete FPaints.data();
    if (Widget()) FPaints = new TPaintWatch(*Widget());  // owned by the widget
  }
  void WaitPainted(int timeout) override {
    QElapsedTimer timer;
    timer.start();
    while (FPaints && !FPaints->Painted && timer.elapsed() < timeout)
      QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QApplication::processEvents();
    delete FPaints.data();
  }

 private:
  QPointer<TPaintWatch> FPaints;
};

// Whether a display is at hand (an X11 or Wayland display, or a platform chosen explicitly).
bool DisplayAtHand() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

// The QApplication that a TApplication started, or none when one ran before.
class TQtApplication : public TApplicationHost {
 public:
  TQtApplication(int& argc, char** argv) {
    if (qApp) return;
    if (!DisplayAtHand()) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    FApp = std::make_unique<QApplication>(argc, argv);
  }
  int Run() override { return QApplication::exec(); }
  void Quit() override { QCoreApplication::quit(); }
  void ProcessMessages() override { QApplication::processEvents(); }
  bool SetIcon(std::string_view data) override {
    QPixmap icon;
    if (!icon.loadFromData(reinterpret_cast<const uchar*>(data.data()),
                           static_cast<uint>(data.size()), "ICO"))
      return false;
    QApplication::setWindowIcon(QIcon(icon));
    return true;
  }

 private:
  std::unique_ptr<QApplication> FApp;
};

}  // namespace

std::unique_ptr<THostBridge> TQtPlatform::MakeFormWindow(TForm& form) {
  RequireApplication();
  auto* widget = new THostWidget(form, nullptr);
  widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
  widget->setAutoFillBackground(true);
  new TFormFocus(form, *widget);   // owned by the widget
  new TCloseWatch(form, *widget);  // likewise
  return std::make_unique<TFormBridge>(form, widget);
}

bool TQtPlatform::HasDisplay() const {
  return DisplayAtHand();
}

std::unique_ptr<TApplicationHost> TQtPlatform::StartApplication(int& argc, char** argv) {
  return std::make_unique<TQtApplication>(argc, argv);
}

}  // namespace vcl
