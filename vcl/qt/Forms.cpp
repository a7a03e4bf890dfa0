#include "vcl/Forms.h"

#include <QApplication>
#include <QEvent>
#include <QPixmap>
#include <cstdlib>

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

// Gives the key focus to FirstFocusControl when the window is shown or activated and none of
// its widgets has it.
class TFormFocus : public QObject {
 public:
  TFormFocus(TForm& form, QWidget& window) : QObject(&window), FForm(form), FWindow(window) {
    window.installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    const bool starts = event->type() == QEvent::Show || event->type() == QEvent::WindowActivate;
    if (starts && !FWindow.focusWidget())
      if (TWinControl* control = FirstFocusControl(FForm))
        control->Host()->setFocus(Qt::ActiveWindowFocusReason);
    return false;
  }

 private:
  TForm& FForm;
  QWidget& FWindow;
};

}  // namespace

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
  SetVisible(false);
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
  new TFormFocus(*this, *widget);  // owned by the widget
  return std::make_unique<THostBridge>(*this, widget);
}

void TForm::Changed() {
  TWinControl::Changed();
  if (HandleAllocated()) Host()->setWindowTitle(QString::fromStdString(FCaption));
}

void TForm::Close() {
  if (HandleAllocated()) Host()->close();
  SetVisible(false);
}

void TForm::SaveScreenshot(const std::string& path) {
  if (!Host()->grab().save(QString::fromStdString(path), "PNG"))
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
  if (!HasDisplay()) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  FImpl->App = std::make_unique<QApplication>(argc, argv);
  Application = this;
}

TApplication::~TApplication() {
  // Owned forms go while the QApplication still exists.
  while (ComponentCount() > 0) delete GetComponent(ComponentCount() - 1);
  Application = nullptr;
}

int TApplication::Run() {
  return QApplication::exec();
}

void TApplication::ProcessMessages() {
  QApplication::processEvents();
}

}  // namespace vcl
