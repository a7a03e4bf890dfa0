// Forms and the application, over the platform's windows and application.
#include "calpanel/vcl/Forms.h"

#include "calpanel/vcl/Platform.h"
#include "calpanel/vcl/Streaming.h"

namespace vcl {

// Set by the constructor of TApplication and cleared by its destructor; null at other times, so
// code that uses it without an application around must test it first.
TApplication* Application = nullptr;

namespace {

// The first windowed control in tab order, among the visible and enabled ones, whose TabStop
// is on, searching into each control's own children after it.
TWinControl* FirstTabStop(const TWinControl& parent) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    auto* control = dynamic_cast<TWinControl*>(parent.GetControl(i));
    // A hidden or disabled control is skipped together with all it contains, because the search
    // into its children comes after this test.
    if (!control || !control->GetVisible() || !control->GetEnabled()) continue;
    if (control->GetTabStop()) return control;
    if (TWinControl* inner = FirstTabStop(*control)) return inner;
  }
  return nullptr;
}

}  // namespace

TWinControl* FirstFocusControl(const TWinControl& form) {
  // The fallback below looks at the form's direct children only and ignores TabStop.
  if (TWinControl* control = FirstTabStop(form)) return control;
  for (int i = 0; i < form.ControlCount(); ++i) {
    auto* control = dynamic_cast<TWinControl*>(form.GetControl(i));
    if (control && control->GetVisible() && control->GetEnabled()) return control;
  }
  return nullptr;
}

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
  // Hidden from the start, so that Changed creates no window while the form's content is still
  // being built.
  SetVisible(false);
  SetParentFont(false);  // a form has its own font
}

void TForm::SetCaption(const std::string& value) {
  if (value == FCaption) return;
  FCaption = value;
  Changed();
}

void TForm::Changed() {
  if (GetVisible() && !HandleAllocated()) HandleNeeded();  // a form gets its window when shown
  TWinControl::Changed();
}

std::unique_ptr<THostBridge> TForm::CreateHost() {
  return Platform().MakeFormWindow(*this);
}

TFormHost* TForm::FormHost() const {
  THostBridge* bridge = Bridge();
  return bridge ? bridge->Form() : nullptr;
}

void TForm::Close() {
  if (TFormHost* window = FormHost()) window->Close();
  SetVisible(false);
}

void TForm::WindowClosed() {
  SetVisible(false);
  // A form can exist without an application, hence the null test. Closing any form but the main
  // one leaves the event loop running.
  if (Application && Application->GetMainForm() == this) Application->Terminate();
}

void TForm::SaveScreenshot(const std::string& path) {
  // FormHost gives null until the window exists, so a form that was never shown gets its window
  // here first.
  HandleNeeded();
  TFormHost* window = FormHost();
  if (!window || !window->SaveScreenshot(path))
    throw Exception("Cannot write the screenshot to " + path);
}

bool TApplication::HasDisplay() {
  return Platform().HasDisplay();
}

TApplication::TApplication(int& argc, char** argv)
    : TComponent(nullptr), FHost(Platform().StartApplication(argc, argv)) {
  Application = this;
}

TApplication::~TApplication() {
  // Owned forms go while the window system's application still exists.
  while (ComponentCount() > 0) delete GetComponent(ComponentCount() - 1);
  // Cleared only after the loop, so Application is still set while the owned forms are destroyed.
  Application = nullptr;
}

void TApplication::InitializeModule(HMODULE module) {
  // A module without the icon is accepted; an icon that is there but cannot be used raises an
  // error.
  if (!HasResource(module, "MAINICON")) return;
  if (!FHost->SetIcon(FindResourceData(module, "MAINICON")))
    throw EInvalidGraphic(std::string("The resource MAINICON of module ") + module->Name +
                          " is no icon");
}

int TApplication::Run() {
  if (!FMainForm) return 0;
  FMainForm->Show();
  return FHost->Run();
}

void TApplication::ShowMainForm() {
  if (!FMainForm) return;
  TFormHost* window = FMainForm->Window().Form();
  // The watch starts before Show, so that the first paint is not missed.
  if (window) window->WatchPaints();
  FMainForm->Show();
  if (window) window->WaitPainted(5000);
}

void TApplication::ProcessMessages() {
  FHost->ProcessMessages();
}

void TApplication::Terminate() {
  FHost->Quit();
}

TForm* TApplication::CreateFormFrom(TComponentClass formClass, HMODULE module) {
  // Tested before anything is created, so the cast to TForm further down is given an object of a
  // form class.
  if (!formClass->InheritsFrom(TForm::ClassInfo()) || !formClass->Create)
    throw Exception("CreateForm: " + formClass->ClassName + " is no form class");
  // The unique_ptr deletes the form if reading its resource raises an error. It lets go only after
  // that, when the form stays with its owner, the application.
  std::unique_ptr<TComponent> form(formClass->Create(this));
  ReadComponentRes(module, *form);
  auto* result = dynamic_cast<TForm*>(form.release());
  if (!FMainForm) {
    FMainForm = result;
    // Asks for a call of Notification when the form is destroyed. That also covers CreateForm,
    // which deletes a form of the wrong type after it may have become the main form here.
    FreeNotification(result);
  }
  return result;
}

void TApplication::Notification(TComponent* component, TOperation operation) {
  // Without this the pointer would dangle. Run and ShowMainForm then do nothing, and the next form
  // created becomes the main form.
  if (operation == TOperation::opRemove && component == FMainForm) FMainForm = nullptr;
}

}  // namespace vcl
