// A form class for stored-form tests: published methods that count their calls, so tests can
// bind events by name; and helpers to read text into a fresh form.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/Forms.h"
#include "calpanel/vcl/Streaming.h"

class TTestForm : public vcl::TForm {
 public:
  using vcl::TForm::TForm;
  static vcl::TComponentClass ClassInfo();
  vcl::TComponentClass ClassType() const override { return ClassInfo(); }
  // Calls of each published method, by method name.
  std::map<std::string, int> Calls;
};

inline vcl::TComponentClass TTestForm::ClassInfo() {
  auto notify = [](const char* name) {
    return vcl::TMethodInfo{name, [name](vcl::TComponent* form) -> std::any {
                              return vcl::TNotifyEvent([form, name](vcl::TObject*) {
                                ++static_cast<TTestForm*>(form)->Calls[name];
                              });
                            }};
  };
  auto handler = [](const char* name, auto event) {
    return vcl::TMethodInfo{
        name, [name, event](vcl::TComponent* form) -> std::any {
          using F = decltype(event);
          return F([form, name](auto&&...) { ++static_cast<TTestForm*>(form)->Calls[name]; });
        }};
  };
  static const vcl::TClassInfo info =
      vcl::TClassBuilder("TTestForm", vcl::TForm::ClassInfo(),
                         [](vcl::TComponent* o) -> vcl::TComponent* { return new TTestForm(o); })
          .AddMethod(notify("Clicked"))
          .AddMethod(handler("MouseDone", vcl::TMouseEvent()))
          .AddMethod(handler("MouseMoved", vcl::TMouseMoveEvent()))
          .AddMethod(handler("Dropped", vcl::TDragDropEvent()))
          .AddMethod(handler("DraggedOver", vcl::TDragOverEvent()))
          .AddMethod(handler("DragEnded", vcl::TEndDragEvent()))
          .Build();
  return &info;
}

// Registers the panel class for the tests (the demo finds it through its form's fields).
inline void RegisterPanelClass() {
  vcl::RegisterClasses({Calpnl::TCalenPnl::ClassInfo(), TTestForm::ClassInfo()});
}

// A form text with one object of class cls (properties given as lines) inside a TTestForm.
inline std::string FormWith(const std::string& cls, const std::string& lines) {
  return "object F: TTestForm\n  object X: " + cls + "\n" + lines + "  end\nend\n";
}
