// Reading stored forms: the syntax tree applied to new components through the property tables.
#include <algorithm>
#include <any>

#include "calpanel/vcl/Controls.h"
#include "calpanel/vcl/FormText.h"
#include "calpanel/vcl/PropertySnapshot.h"
#include "calpanel/vcl/Streaming.h"
#include "calpanel/vcl/Text.h"

namespace vcl {

EReadError::EReadError(std::int64_t line, std::int64_t column, const std::string& reason)
    : Exception("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
                reason),
      FLine(line),
      FColumn(column),
      FReason(reason) {}

namespace {

// Being [[noreturn]], it lets functions such as Ordinal and Convert end in a failure without
// returning a value.
[[noreturn]] void Fail(TTextPos pos, const std::string& reason) {
  throw EReadError(pos.Line, pos.Column, reason);
}

// The class of that name that the root's component fields name, or nullptr.
TComponentClass FieldClass(const TComponent& root, const std::string& name) {
  // Starts at the root's own class and goes up through its ancestors, so a field of the most
  // derived class wins.
  for (TComponentClass c = root.ClassType(); c; c = c->Parent)
    for (const TFieldInfo& field : c->Fields)
      if (SameText(field.Class->ClassName, name)) return field.Class;
  return nullptr;
}

// Applies one parsed form to one root; use a new reader for each text. The tree is walked once,
// outer object before inner, creating components and setting their properties. References to
// components are put aside and resolved once all components exist, and the root's fields are bound
// last. The put-aside entries point into the syntax tree, so the tree must outlive the call to
// Read.
class TReader {
 public:
  explicit TReader(TComponent& root) : FRoot(root) {}

  void Read(const TObjectNode& node) {
    // Taken before anything is touched, since ReadRoot changes the root's name first of all.
    TPropertySnapshot before(FRoot);
    try {
      ReadRoot(node);
    } catch (...) {
      // Nothing half-built remains: the newest go first, so parents outlive their children;
      // then the root gets back its name and every property the text changed.
      for (auto it = FCreated.rbegin(); it != FCreated.rend(); ++it) delete *it;
      FCreated.clear();
      before.Restore();
      throw;
    }
  }

 private:
  // A reference waiting for its target. Instance is the object that has the property, which may be
  // a sub-object of the component.
  struct TFixup {
    TObject* Instance;
    const TPropInfo* Prop;
    std::string Path;
    const TValueNode* Value;
  };

  void ReadRoot(const TObjectNode& node) {
    // The text may name the root's class or any ancestor, so a TForm1 can read a text written for
    // a plain TForm.
    bool classFits = false;
    for (TComponentClass c = FRoot.ClassType(); c; c = c->Parent)
      classFits = classFits || SameText(c->ClassName, node.ClassName);
    if (!classFits)
      Fail(node.ClassPos, "the form is of class " + node.ClassName + ", not " + FRoot.ClassName());
    // The name is set before the children are read, because CheckUnique compares each child with
    // the root's final name.
    FRoot.SetName(FreeRootName(node.Name));
    ApplyProperties(FRoot, node);
    for (const TObjectNode& child : node.Children) ReadChild(child, FRoot);
    // Only now can a reference to a component that stands further down in the text be found.
    for (const TFixup& fixup : FFixups) ResolveReference(fixup);
    BindFields();
  }

  // Each step relies on those before it: the class is settled and the name checked before anything
  // is created, then the component is named, placed, given its properties, and its own children
  // follow. The new component belongs to the root at any depth; enclosing decides just the parent
  // control.
  void ReadChild(const TObjectNode& node, TComponent& enclosing) {
    TComponentClass cls = FieldClass(FRoot, node.ClassName);
    if (!cls) cls = GetClass(node.ClassName);
    if (!cls) Fail(node.ClassPos, "unknown class " + node.ClassName);
    if (!cls->Create) Fail(node.ClassPos, "class " + node.ClassName + " cannot be created");
    CheckUnique(node);
    TComponent* component = nullptr;
    try {
      // A constructor that throws leaves nothing to clean up here; its message is passed on with
      // the position of the class name.
      component = cls->Create(&FRoot);
    } catch (const std::exception& e) {
      Fail(node.ClassPos, "cannot create " + node.Name + ": " + e.what());
    }
    // Recorded before naming and placing, as both can fail and Read must then find the component
    // to destroy it.
    FCreated.push_back(component);
    FCreatedAt.push_back(node.Pos);
    Name(*component, node);
    // The parent is set first, so property setters already run on a placed control.
    Place(*component, node, enclosing);
    ApplyProperties(*component, node);
    for (const TObjectNode& child : node.Children) ReadChild(child, *component);
  }

  // The root takes the name the text gives it; when its owner already holds another component
  // of that name (a second form of one class), the first free one of Form1_1, Form1_2, ...
  std::string FreeRootName(const std::string& name) const {
    // A root without an owner has no rivals and keeps the name as given. If the owner holds other
    // components named Form1 and Form1_1, the loop stops at n = 2 with Form1_2. The root itself
    // does not count as a rival, so reading into it again keeps its name.
    const TComponent* owner = FRoot.GetOwner();
    const auto taken = [&](const std::string& candidate) {
      const TComponent* other = owner ? owner->FindComponent(candidate) : nullptr;
      return other && other != &FRoot;
    };
    std::string free = name;
    for (int n = 1; taken(free); ++n) free = name + "_" + std::to_string(n);
    return free;
  }

  static void Name(TComponent& component, const TObjectNode& node) {
    try {
      component.SetName(node.Name);
    } catch (const EComponentError& e) {
      Fail(node.Pos, e.what());
    }
  }

  // Names ignore case: calenpnl1 is taken by CalenPnl1.
  void CheckUnique(const TObjectNode& node) const {
    // Does not return, since Fail throws; the check of the root's name therefore ends the function
    // when it matches.
    const auto fail = [&](const std::string& holder) {
      Fail(node.Pos, "duplicate component name " + node.Name + ": " + holder +
                         " has that name (names ignore case)");
    };
    if (SameText(FRoot.GetName(), node.Name)) fail("the form " + FRoot.GetName());
    if (TComponent* other = FRoot.FindComponent(node.Name)) {
      // A component the root owned before the reading is not in FCreated and has no line to
      // report, so the message leaves it out.
      const auto at = std::find(FCreated.begin(), FCreated.end(), other);
      fail(other->GetName() +
           (at == FCreated.end()
                ? std::string()
                : " at line " + std::to_string(FCreatedAt[at - FCreated.begin()].Line)));
    }
  }

  // A control goes on the windowed control it is nested in; a component that is no control
  // belongs directly in the form. Anything else would be dropped quietly, so it is an error.
  void Place(TComponent& component, const TObjectNode& node, TComponent& enclosing) const {
    auto* control = dynamic_cast<TControl*>(&component);
    const std::string where = enclosing.GetName() + " (a " + enclosing.ClassName() + ")";
    if (!control) {
      if (&enclosing != &FRoot)
        Fail(node.Pos, node.Name + " is no control and cannot be placed on " + where +
                           ": it belongs directly in the form");
      return;
    }
    if (auto* window = dynamic_cast<TWinControl*>(control); window && window->IsTopLevelWindow())
      Fail(node.Pos, node.Name + " is a " + component.ClassName() +
                         ", a window of its own, and cannot be placed on " + where);
    // A control without a window, such as a TLabel, cannot hold others, so an object nested in one
    // ends here.
    auto* parent = dynamic_cast<TWinControl*>(&enclosing);
    if (!parent)
      Fail(node.Pos, node.Name + " cannot be placed on " + where + ", which holds no controls");
    control->SetParent(parent);
  }

  void ApplyProperties(TComponent& component, const TObjectNode& node) {
    for (const TPropertyNode& prop : node.Properties) ApplyProperty(component, prop);
  }

  // Follows Font.Style to the font's Style property and sets it.
  void ApplyProperty(TComponent& component, const TPropertyNode& node) {
    // For Font.Style the first round finds Font on the component and moves instance and cls to the
    // font and its table; the second finds Style there and stops, with path "Font.Style". The path
    // must hold at least one name, or prop would stay null.
    TObject* instance = &component;
    TPersistentClass cls = component.ClassType();
    const TPropInfo* prop = nullptr;
    std::string path;  // as the tables spell it: Holidays.Strings
    for (std::size_t i = 0; i < node.Path.size(); ++i) {
      prop = cls->FindProperty(node.Path[i]);
      if (!prop) Fail(node.Pos, "unknown property " + node.Path[i] + " of " + cls->ClassName);
      path += (i == 0 ? "" : ".") + prop->Name;
      if (i + 1 == node.Path.size()) break;
      if (prop->Type->Kind != TTypeKind::tkClass)
        Fail(node.Pos, node.Path[i] + " has no properties of its own");
      // The next name is looked up in the class that the property's type declares, not in the
      // object's own class.
      instance = std::get<TPersistent*>(prop->Get(*instance));
      cls = prop->Type->ClassRef;
    }
    if (prop->Type->Kind == TTypeKind::tkClass)
      Fail(node.Value.Pos, prop->Name + " is an object: set its properties one by one (" +
                               prop->Name + ".Name = ...)");
    if (!prop->Set) Fail(node.Pos, "property " + prop->Name + " cannot be set");
    if (prop->Type->Kind == TTypeKind::tkComponent) {
      // The value is kept unread because its target may not exist yet; ResolveReference checks and
      // sets it later.
      FFixups.push_back({instance, prop, path, &node.Value});
      return;
    }
    // Converted outside the try block, so a bad value is reported at its own position. An event
    // has nothing to convert: its value is a method name, which BindEvent resolves.
    TPropValue value = prop->Type->Kind == TTypeKind::tkMethod ? TPropValue(std::monostate{})
                                                               : Convert(*prop, path, node.Value);
    try {
      if (prop->Type->Kind == TTypeKind::tkMethod)
        BindEvent(component, instance, *prop, path, node.Value);
      else
        prop->Set(*instance, value);
    } catch (const EReadError&) {
      // BindEvent has already given the error the position of the value; the handler below would
      // replace it with that of the property.
      throw;
    } catch (const std::exception& e) {
      Fail(node.Pos, "cannot set " + path + ": " + e.what());
    }
  }

  [[noreturn]] static void WrongKind(const std::string& path, const TValueNode& value,
                                     const char* wanted) {
    Fail(value.Pos, path + " needs " + wanted + ", not " + KindText(value.Kind));
  }

  // Both limits are allowed. Font.Charset = 256 gives "256 is out of range for Font.Charset (0 to
  // 255)".
  static std::int64_t InRange(const TPropInfo& prop, const std::string& path,
                              const TValueNode& value) {
    if (value.Integer < prop.Type->Low || value.Integer > prop.Type->High)
      Fail(value.Pos, value.Text + " is out of range for " + path + " (" +
                          std::to_string(prop.Type->Low) + " to " +
                          std::to_string(prop.Type->High) + ")");
    return value.Integer;
  }

  // The ordinal of a name of the property's enumeration, Boolean or set type.
  static std::int64_t Ordinal(const TPropInfo& prop, const std::string& path,
                              const TValueNode& value, const char* what) {
    // The index in Names is the ordinal, and for a set the bit number. Case is ignored, so ALTOP
    // is 1 in TAlign.
    const auto& names = prop.Type->Names;
    for (std::size_t i = 0; i < names.size(); ++i)
      if (SameText(names[i], value.Text)) return static_cast<std::int64_t>(i);
    Fail(value.Pos, value.Text + what + prop.Type->Name + " (" + path + ")");
  }

  // Turns a syntax value into the form the property's setter takes: an integer for numbers,
  // colours, enumerations, Booleans and sets, otherwise a string or a list of strings. The type's
  // kind decides which syntax is accepted. WrongKind and Fail do not return, so no case runs into
  // the next.
  static TPropValue Convert(const TPropInfo& prop, const std::string& path,
                            const TValueNode& value) {
    using K = TValueNode::TKind;
    switch (prop.Type->Kind) {
      case TTypeKind::tkInteger:
      case TTypeKind::tkColor:
        if (value.Kind == K::Integer) return InRange(prop, path, value);
        // A type without names skips this and reports that it needs an integer; one with names
        // reports the unknown name instead.
        if (value.Kind == K::Ident && !prop.Type->Idents.empty()) {
          if (auto v = IdentToInt(*prop.Type, value.Text)) return *v;
          Fail(value.Pos, value.Text +
                              (prop.Type->Kind == TTypeKind::tkColor
                                   ? " is not a colour name"
                                   : " is not a value of " + prop.Type->Name) +
                              " (" + path + ")");
        }
        WrongKind(path, value, prop.Type->Kind == TTypeKind::tkColor ? "a colour" : "an integer");
      case TTypeKind::tkBoolean:
      case TTypeKind::tkEnumeration:
        if (value.Kind != K::Ident)
          WrongKind(path, value,
                    prop.Type->Kind == TTypeKind::tkBoolean ? "True or False" : "an identifier");
        return Ordinal(prop, path, value, " is not a value of ");
      case TTypeKind::tkString:
        if (value.Kind != K::String) WrongKind(path, value, "a string");
        return value.Text;
      case TTypeKind::tkSet: {
        if (value.Kind != K::Set) WrongKind(path, value, "a set");
        // Each member sets the bit of its ordinal: [fsBold, fsStrikeOut] gives 1 | 8 = 9. An empty
        // set gives 0, and a repeated name changes nothing.
        std::int64_t bits = 0;
        for (const TValueNode& item : value.Items)
          bits |= std::int64_t{1} << Ordinal(prop, path, item, " is not a member of ");
        return bits;
      }
      case TTypeKind::tkStringList: {
        if (value.Kind != K::List) WrongKind(path, value, "a list of strings");
        std::vector<std::string> items;
        for (const TValueNode& item : value.Items) {
          if (item.Kind != K::String)
            Fail(item.Pos, path + " holds strings, not " + std::string(KindText(item.Kind)));
          items.push_back(item.Text);
        }
        return items;
      }
      // ApplyProperty deals with these kinds itself and does not pass them here.
      case TTypeKind::tkClass:
      case TTypeKind::tkComponent:
      case TTypeKind::tkMethod:
        break;
    }
    Fail(value.Pos, "cannot read " + path);
  }

  void BindEvent(TComponent& component, TObject* instance, const TPropInfo& prop,
                 const std::string& path, const TValueNode& value) {
    if (value.Kind != TValueNode::TKind::Ident) WrongKind(path, value, "a method name");
    // The method name is recorded on the component under the event's name alone, which leaves no
    // place for an event of its font or another sub-object.
    if (instance != &component) Fail(value.Pos, "events of sub-objects cannot be stored");
    try {
      BindEventMethod(component, prop.Name, FRoot, value.Text);
    } catch (const std::exception& e) {
      Fail(value.Pos, e.what());
    }
  }

  void ResolveReference(const TFixup& fixup) {
    const TValueNode& value = *fixup.Value;
    if (value.Kind != TValueNode::TKind::Ident) WrongKind(fixup.Path, value, "a component name");
    // The root is compared separately because FindComponent searches the components it owns, not
    // the root itself.
    TComponent* target =
        SameText(value.Text, FRoot.GetName()) ? &FRoot : FRoot.FindComponent(value.Text);
    if (!target) Fail(value.Pos, "unknown component " + value.Text);
    // Checked here so that a mismatch is reported with both class names and the position, before
    // the setter sees the target.
    if (!target->InheritsFrom(fixup.Prop->Type->ClassRef))
      Fail(value.Pos, value.Text + " is a " + target->ClassName() + ", not a " +
                          fixup.Prop->Type->ClassRef->ClassName);
    fixup.Prop->Set(*fixup.Instance, target);
  }

  // Sets each component field of the root's class to the component of its name (nullptr when
  // there is none); a component of another class is an error.
  void BindFields() {
    // All fields are checked before the first one is set, so a component of the wrong class leaves
    // every field as it was. Otherwise fields could point to components that Read then destroys.
    for (TComponentClass c = FRoot.ClassType(); c; c = c->Parent)
      for (const TFieldInfo& field : c->Fields) {
        TComponent* component = FRoot.FindComponent(field.Name);
        if (component && !component->InheritsFrom(field.Class)) {
          const auto at = std::find(FCreated.begin(), FCreated.end(), component);
          const TTextPos pos =
              at == FCreated.end() ? TTextPos{} : FCreatedAt[at - FCreated.begin()];
          Fail(pos, field.Name + " is a " + component->ClassName() + ", but the field " +
                        field.Name + " of " + c->ClassName + " is a " + field.Class->ClassName);
        }
      }
    for (TComponentClass c = FRoot.ClassType(); c; c = c->Parent)
      for (const TFieldInfo& field : c->Fields) field.Set(FRoot, FRoot.FindComponent(field.Name));
  }

  TComponent& FRoot;
  std::vector<TComponent*> FCreated;  // in creation order
  // Runs parallel to FCreated: the same index means the same component, so the two must grow
  // together.
  std::vector<TTextPos> FCreatedAt;   // where each was begun
  std::vector<TFixup> FFixups;
};

}  // namespace

// Looks the event up in the component's class and the method in the root's class. The errors
// raised here carry no position; the reader adds it in BindEvent.
void BindEventMethod(TComponent& component, const std::string& event, TComponent& root,
                     const std::string& method) {
  const TPropInfo* prop = component.ClassType()->FindProperty(event);
  if (!prop || prop->Type->Kind != TTypeKind::tkMethod)
    throw Exception(component.ClassName() + " has no event " + event);
  const TMethodInfo* info = root.ClassType()->FindMethod(method);
  if (!info) throw Exception("unknown method " + method + " of " + root.ClassName());
  try {
    // Bind returns the handler as a std::any, and the setter casts it to the event's own type. A
    // method with another signature shows up as std::bad_any_cast.
    prop->Set(component, info->Bind(&root));
  } catch (const std::bad_any_cast&) {
    throw Exception("method " + info->Name + " does not fit the event " + prop->Name + " (" +
                    prop->Type->Name + ")");
  }
  // Reached only when the handler was set, so a failed binding records no name. Both names are
  // kept as the tables spell them, not as the caller wrote them.
  component.SetEventMethod(prop->Name, info->Name);
}

void ReadComponentText(TComponent& root, std::string_view text) {
  // The whole text is parsed before the root is touched, so a syntax error changes nothing. The
  // tree stays alive in this local while the reader keeps pointers into it.
  const TObjectNode node = ParseFormText(text);
  TReader(root).Read(node);
}

void ReadComponentRes(HMODULE module, TComponent& root) {
  // A missing resource raises EResNotFound rather than EReadError, before the root is changed.
  ReadComponentText(root, FindResourceData(module, UpperCase(root.ClassName())));
}

}  // namespace vcl
