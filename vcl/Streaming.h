// Stored forms: a component, its published properties and the components it owns, as text.
//
//   object Form1: TForm1
//     Caption = 'N'#228'chster'
//     Font.Style = [fsBold]
//     object CalenPnl1: TCalenPnl
//       Holidays.Strings = (
//         '24.12.')
//     end
//   end
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calpanel/vcl/Classes.h"
#include "calpanel/vcl/Resources.h"

namespace vcl {

// A form text that cannot be read: where (line and column, from 1) and what was wrong.
class EReadError : public Exception {
 public:
  EReadError(std::int64_t line, std::int64_t column, const std::string& reason);
  std::int64_t Line() const { return FLine; }
  std::int64_t Column() const { return FColumn; }
  const std::string& Reason() const { return FReason; }

 private:
  std::int64_t FLine, FColumn;
  std::string FReason;
};

// Reads a form text into root. The outer object is root itself (its class must be root's class
// or one root derives from) and names it; each nested object becomes a new component owned by
// root, created by class name (the root's component fields first, then the class registry),
// with the enclosing control as its parent. Properties are applied in the order the text holds
// them, through their setters; references to components and the root's component fields are
// bound when everything is read. On an error every component created for the text is destroyed
// again and EReadError is raised.
void ReadComponentText(TComponent& root, std::string_view text);
// Reads the module's form resource named after root's class in capitals ("TFORM1").
void ReadComponentRes(HMODULE module, TComponent& root);

// Writes root with its stored properties and, nested under their parents, the components it
// owns. Raises Exception for an owned component without a name.
std::string WriteComponentText(TComponent& root);

// Makes the published method of root's class named method the handler of component's event and
// records the name for writing; raises Exception when root has no such method or the method
// does not fit the event.
void BindEventMethod(TComponent& component, const std::string& event, TComponent& root,
                     const std::string& method);

}  // namespace vcl
