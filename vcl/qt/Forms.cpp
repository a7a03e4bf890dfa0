#include "vcl/Forms.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QIcon>
#include <QPixmap>
#include <cstdlib>

#include "vcl/Streaming.h"
#include "vcl/qt/HostBridge.h"
#include "vcl/qt/HostWidget.h"

namespace vcl {

TApplication* Application = nullptr;

namespace {

// The first windowed control in tab order, among the visible and enabled ones, whose TabStop
// is on, searching into each control's own children after it.
TWinControl* FirstTabStop(const TWinControl& parent) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    auto* control = dynamic_cast<TWinControl*>(parent.GetControl(i));
    if (!control || !control->GetVisible() || !control->GetEnabled()) continue;
    if (control->GetTabStop()) return control;
    if (TWinControl* inner = FirstTabStop(*control)) return inner;
  }
  return nullptr;
}

// The control that takes the keys of a form where nothing has the focus: the first with
// TabStop on, else the form's first visible and enabled windowed control (a panel that takes
// no focus by tab still gets the keys of a window it stands on alone).
TWinControl* FirstFocusControl(const TWinControl& form) {
  if (TWinControl* control = FirstTabStop(form)) return control;
  for (int i = 0; i < form.ControlCount(); ++i) {
    auto* control = dynamic_cast<TWinControl*>(form.GetControl(i));
    if (control && control->GetVisible() && control->GetEnabled()) return control;
  }
  return nullptr;
}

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

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
  SetVisible(false);
  SetParentFont(false);  // a form has its own font
}

void TForm::SetCaption(const std::string& value) {
  if (value == FCaption) return;
  FCaption = value;
  Changed();
}

std::unique_ptr<THostBridge> TForm::CreateHost() {
  auto* widget = new THostWidget(*this, nullptr);
  widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
  widget->setAutoFillBackground(true);
  new TFormFocus(*this, *widget);   // owned by the widget
  new TFormWindow(*this, *widget);  // likewise
  return std::make_unique<THostBridge>(*this, widget);
}

void TForm::Changed() {
  if (GetVisible() && !HandleAllocated()) HandleNeeded();  // a form gets its window when shown
  TWinControl::Changed();
  if (HandleAllocated()) HostWidgetOf(*this)->setWindowTitle(QString::fromStdString(FCaption));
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

TForm* TApplication::CreateFormFrom(TComponentClass formClass, HMODULE module) {
  if (!formClass->InheritsFrom(TForm::ClassInfo()) || !formClass->Create)
    throw Exception("CreateForm: " + formClass->ClassName + " is no form class");
  std::unique_ptr<TComponent> form(formClass->Create(this));
  ReadComponentRes(module, *form);
  auto* result = dynamic_cast<TForm*>(form.release());
  if (!FMainForm) {
    FMainForm = result;
    FreeNotification(result);
  }
  return result;
}

void TApplication::Notification(TComponent* component, TOperation operation) {
  if (operation == TOperation::opRemove && component == FMainForm) FMainForm = nullptr;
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
