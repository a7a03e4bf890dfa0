// Forms and the application: the rules that need no window system.
#include "calpanel/vcl/Forms.h"

#include "calpanel/vcl/Streaming.h"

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

}  // namespace

TWinControl* FirstFocusControl(const TWinControl& form) {
  if (TWinControl* control = FirstTabStop(form)) return control;
  for (int i = 0; i < form.ControlCount(); ++i) {
    auto* control = dynamic_cast<TWinControl*>(form.GetControl(i));
    if (control && control->GetVisible() && control->GetEnabled()) return control;
  }
  return nullptr;
}

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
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

}  // namespace vcl
