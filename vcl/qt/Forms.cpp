#include "calpanel/vcl/Forms.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QIcon>
#include <QPixmap>
#include <cstdlib>

#include "calpanel/vcl/qt/HostBridge.h"
#include "calpanel/vcl/qt/HostWidget.h"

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

// Follows the window: a close by the user hides the form, and closing the main form ends the
// application's event loop.
class TFormWindow : public QObject {
 public:
  TFormWindow(TForm& form, QWidget& window) : QObject(&window), FForm(form) {
    window.installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Close) {
      FForm.SetVisible(false);
      if (Application && Application->GetMainForm() == &FForm) QCoreApplication::quit();
    }
    return false;
  }

 private:
  TForm& FForm;
};

// A top-level window with the form's caption as its title.
class TFormBridge : public TWidgetBridge {
 public:
  using TWidgetBridge::TWidgetBridge;
  void FollowControl() override {
    Widget()->setWindowTitle(QString::fromStdString(static_cast<TForm&>(FControl).GetCaption()));
  }
};

// Notes the first paint of a window.
class TPaintWatch : public QObject {
 public:
  explicit TPaintWatch(QWidget& window) { window.installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) Painted = true;
    return false;
  }
  bool Painted = false;
};

}  // namespace

std::unique_ptr<THostBridge> TForm::CreateHost() {
  RequireApplication();
  auto* widget = new THostWidget(*this, nullptr);
  widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
  widget->setAutoFillBackground(true);
  new TFormFocus(*this, *widget);   // owned by the widget
  new TFormWindow(*this, *widget);  // likewise
  return std::make_unique<TFormBridge>(*this, widget);
}

void TForm::Close() {
  if (HandleAllocated()) HostWidgetOf(*this)->close();
  SetVisible(false);
}

void TForm::SaveScreenshot(const std::string& path) {
  if (!HostWidgetOf(*this)->grab().save(QString::fromStdString(path), "PNG"))
    throw Exception("Cannot write the screenshot to " + path);
}

struct TApplication::TImpl {
  std::unique_ptr<QApplication> App;
};

bool TApplication::HasDisplay() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

TApplication::TApplication(int& argc, char** argv)
    : TComponent(nullptr), FImpl(std::make_unique<TImpl>()) {
  if (!qApp) {
    if (!HasDisplay()) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    FImpl->App = std::make_unique<QApplication>(argc, argv);
  }
  Application = this;
}

void TApplication::InitializeModule(HMODULE module) {
  if (!HasResource(module, "MAINICON")) return;
  const std::string_view data = FindResourceData(module, "MAINICON");
  QPixmap icon;
  if (!icon.loadFromData(reinterpret_cast<const uchar*>(data.data()),
                         static_cast<uint>(data.size()), "ICO"))
    throw EInvalidGraphic(std::string("The resource MAINICON of module ") + module->Name +
                          " is no icon");
  QApplication::setWindowIcon(QIcon(icon));
}

TApplication::~TApplication() {
  // Owned forms go while the QApplication still exists.
  while (ComponentCount() > 0) delete GetComponent(ComponentCount() - 1);
  Application = nullptr;
}

int TApplication::Run() {
  if (!FMainForm) return 0;
  FMainForm->Show();
  return QApplication::exec();
}

void TApplication::ShowMainForm() {
  if (!FMainForm) return;
  TPaintWatch watch(*HostWidgetOf(*FMainForm));
  FMainForm->Show();
  QElapsedTimer timer;
  timer.start();
  while (!watch.Painted && timer.elapsed() < 5000)
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  QApplication::processEvents();
}

void TApplication::ProcessMessages() {
  QApplication::processEvents();
}

}  // namespace vcl
