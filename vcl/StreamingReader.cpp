// Reading stored forms: the syntax tree applied to new components through the property tables.
#include <algorithm>
#include <any>

#include "vcl/Controls.h"
#include "vcl/FormText.h"
#include "vcl/Streaming.h"
#include "vcl/Text.h"

namespace vcl {

EReadError::EReadError(int line, int column, const std::string& reason)
    : Exception("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
                reason),
      FLine(line),
      FColumn(column),
      FReason(reason) {}

namespace {

[[noreturn]] void Fail(TTextPos pos, const std::string& reason) {
  throw EReadError(pos.Line, pos.Column, reason);
}

// The class of that name that the root's component fields name, or nullptr.
TComponentClass FieldClass(const TComponent& root, const std::string& name) {
  for (TComponentClass c = root.ClassType(); c; c = c->Parent)
    for (const TFieldInfo& field : c->Fields)
      if (SameText(field.Class->ClassName, name)) return field.Class;
  return nullptr;
}

class TReader {
 public:
  explicit TReader(TComponent& root) : FRoot(root) {}

  void Read(const TObjectNode& node) {
    try {
      ReadRoot(node);
    } catch (...) {
      // Nothing half-built remains: the newest go first, so parents outlive their children.
      for (auto it = FCreated.rbegin(); it != FCreated.rend(); ++it) delete *it;
      FCreated.clear();
      throw;
    }
  }

 private:
  struct TFixup {
    TObject* Instance;
    const TPropInfo* Prop;
    const TValueNode* Value;
  };

  void ReadRoot(const TObjectNode& node) {
    bool classFits = false;
    for (TComponentClass c = FRoot.ClassType(); c; c = c->Parent)
      classFits = classFits || SameText(c->ClassName, node.ClassName);
    if (!classFits)
      Fail(node.ClassPos, "the form is of class " + node.ClassName + ", not " + FRoot.ClassName());
    FRoot.SetName(node.Name);
    ApplyProperties(FRoot, node);
    for (const TObjectNode& child : node.Children) ReadChild(child, FRoot);
    for (const TFixup& fixup : FFixups) ResolveReference(fixup);
    BindFields();
  }

  void ReadChild(const TObjectNode& node, TComponent& enclosing) {
    TComponentClass cls = FieldClass(FRoot, node.ClassName);
    if (!cls) cls = GetClass(node.ClassName);
    if (!cls) Fail(node.ClassPos, "unknown class " + node.ClassName);
    if (!cls->Create) Fail(node.ClassPos, "class " + node.ClassName + " cannot be created");
    if (SameText(FRoot.GetName(), node.Name) || FRoot.FindComponent(node.Name))
      Fail(node.Pos, "duplicate component name " + node.Name);
    TComponent* component = nullptr;
    try {
      component = cls->Create(&FRoot);
    } catch (const std::exception& e) {
      Fail(node.ClassPos, "cannot create " + node.Name + ": " + e.what());
    }
    FCreated.push_back(component);
    FCreatedAt.push_back(node.Pos);
    component->SetName(node.Name);
    auto* control = dynamic_cast<TControl*>(component);
    if (auto* parent = dynamic_cast<TWinControl*>(&enclosing); control && parent)
      control->SetParent(parent);
    ApplyProperties(*component, node);
    for (const TObjectNode& child : node.Children) ReadChild(child, *component);
  }

  void ApplyProperties(TComponent& component, const TObjectNode& node) {
    for (const TPropertyNode& prop : node.Properties) ApplyProperty(component, prop);
  }

  // Follows Font.Style to the font's Style property and sets it.
  void ApplyProperty(TComponent& component, const TPropertyNode& node) {
    TObject* instance = &component;
    TPersistentClass cls = component.ClassType();
    const TPropInfo* prop = nullptr;
    for (std::size_t i = 0; i < node.Path.size(); ++i) {
      prop = cls->FindProperty(node.Path[i]);
      if (!prop) Fail(node.Pos, "unknown property " + node.Path[i] + " of " + cls->ClassName);
      if (i + 1 == node.Path.size()) break;
      if (prop->Type->Kind != TTypeKind::tkClass)
        Fail(node.Pos, node.Path[i] + " has no properties of its own");
      instance = std::get<TPersistent*>(prop->Get(*instance));
      cls = prop->Type->ClassRef;
    }
    if (prop->Type->Kind == TTypeKind::tkClass)
      Fail(node.Value.Pos, prop->Name + " is an object: set its properties one by one (" +
                               prop->Name + ".Name = ...)");
    if (!prop->Set) Fail(node.Pos, "property " + prop->Name + " cannot be set");
    if (prop->Type->Kind == TTypeKind::tkComponent) {
      FFixups.push_back({instance, prop, &node.Value});
      return;
    }
    TPropValue value = prop->Type->Kind == TTypeKind::tkMethod ? TPropValue(std::monostate{})
                                                               : Convert(*prop, node.Value);
    try {
      if (prop->Type->Kind == TTypeKind::tkMethod)
        BindEvent(component, instance, *prop, node.Value);
      else
        prop->Set(*instance, value);
    } catch (const EReadError&) {
      throw;
    } catch (const std::exception& e) {
      Fail(node.Pos, "cannot set " + prop->Name + ": " + e.what());
    }
  }

  [[noreturn]] static void WrongKind(const TPropInfo& prop, const TValueNode& value,
                                     const char* wanted) {
    Fail(value.Pos, prop.Name + " needs " + wanted + ", not " + KindText(value.Kind));
  }

  static std::int64_t InRange(const TPropInfo& prop, const TValueNode& value) {
    if (value.Integer < prop.Type->Low || value.Integer > prop.Type->High)
      Fail(value.Pos, std::to_string(value.Integer) + " is out of range for " + prop.Name);
    return value.Integer;
  }

  static std::int64_t Ordinal(const TPropInfo& prop, const TValueNode& value,
                              const std::string& name) {
    const auto& names = prop.Type->Names;
    for (std::size_t i = 0; i < names.size(); ++i)
      if (SameText(names[i], name)) return static_cast<std::int64_t>(i);
    Fail(value.Pos, name + " is not a value of " + prop.Type->Name);
  }

  static TPropValue Convert(const TPropInfo& prop, const TValueNode& value) {
    using K = TValueNode::TKind;
    switch (prop.Type->Kind) {
      case TTypeKind::tkInteger:
      case TTypeKind::tkColor:
        if (value.Kind == K::Integer) return InRange(prop, value);
        if (value.Kind == K::Ident && !prop.Type->Idents.empty()) {
          if (auto v = IdentToInt(*prop.Type, value.Text)) return *v;
          Fail(value.Pos, value.Text + (prop.Type->Kind == TTypeKind::tkColor
                                            ? " is not a colour name"
                                            : " is not a value of " + prop.Type->Name));
        }
        WrongKind(prop, value, prop.Type->Kind == TTypeKind::tkColor ? "a colour" : "an integer");
      case TTypeKind::tkBoolean:
      case TTypeKind::tkEnumeration:
        if (value.Kind != K::Ident)
          WrongKind(prop, value,
                    prop.Type->Kind == TTypeKind::tkBoolean ? "True or False" : "an identifier");
        return Ordinal(prop, value, value.Text);
      case TTypeKind::tkString:
        if (value.Kind != K::String) WrongKind(prop, value, "a string");
        return value.Text;
      case TTypeKind::tkSet: {
        if (value.Kind != K::Set) WrongKind(prop, value, "a set");
        std::int64_t bits = 0;
        for (const TValueNode& item : value.Items) {
          const auto& names = prop.Type->Names;
          auto it = std::find_if(names.begin(), names.end(),
                                 [&](const std::string& n) { return SameText(n, item.Text); });
          if (it == names.end())
            Fail(item.Pos, item.Text + " is not a member of " + prop.Type->Name);
          bits |= std::int64_t{1} << (it - names.begin());
        }
        return bits;
      }
      case TTypeKind::tkStringList: {
        if (value.Kind != K::List) WrongKind(prop, value, "a list of strings");
        std::vector<std::string> items;
        for (const TValueNode& item : value.Items) {
          if (item.Kind != K::String)
            Fail(item.Pos, prop.Name + " holds strings, not " + std::string(KindText(item.Kind)));
          items.push_back(item.Text);
        }
        return items;
      }
      case TTypeKind::tkClass:
      case TTypeKind::tkComponent:
      case TTypeKind::tkMethod:
        break;
    }
    Fail(value.Pos, "cannot read " + prop.Name);
  }

  void BindEvent(TComponent& component, TObject* instance, const TPropInfo& prop,
                 const TValueNode& value) {
    if (value.Kind != TValueNode::TKind::Ident) WrongKind(prop, value, "a method name");
    if (instance != &component) Fail(value.Pos, "events of sub-objects cannot be stored");
    try {
      BindEventMethod(component, prop.Name, FRoot, value.Text);
    } catch (const std::exception& e) {
      Fail(value.Pos, e.what());
    }
  }

  void ResolveReference(const TFixup& fixup) {
    const TValueNode& value = *fixup.Value;
    if (value.Kind != TValueNode::TKind::Ident) WrongKind(*fixup.Prop, value, "a component name");
    TComponent* target =
        SameText(value.Text, FRoot.GetName()) ? &FRoot : FRoot.FindComponent(value.Text);
    if (!target) Fail(value.Pos, "unknown component " + value.Text);
    if (!target->InheritsFrom(fixup.Prop->Type->ClassRef))
      Fail(value.Pos, value.Text + " is a " + target->ClassName() + ", not a " +
                          fixup.Prop->Type->ClassRef->ClassName);
    fixup.Prop->Set(*fixup.Instance, target);
  }

  // Sets each component field of the root's class to the component of its name (nullptr when
  // there is none); a component of another class is an error.
  void BindFields() {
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
  std::vector<TTextPos> FCreatedAt;   // where each was begun
  std::vector<TFixup> FFixups;
};

}  // namespace

void BindEventMethod(TComponent& component, const std::string& event, TComponent& root,
                     const std::string& method) {
  const TPropInfo* prop = component.ClassType()->FindProperty(event);
  if (!prop || prop->Type->Kind != TTypeKind::tkMethod)
    throw Exception(component.ClassName() + " has no event " + event);
  const TMethodInfo* info = root.ClassType()->FindMethod(method);
  if (!info) throw Exception("unknown method " + method + " of " + root.ClassName());
  try {
    prop->Set(component, info->Bind(&root));
  } catch (const std::bad_any_cast&) {
    throw Exception("method " + info->Name + " does not fit the event " + prop->Name + " (" +
                    prop->Type->Name + ")");
  }
  component.SetEventMethod(prop->Name, info->Name);
}

void ReadComponentText(TComponent& root, std::string_view text) {
  const TObjectNode node = ParseFormText(text);
  TReader(root).Read(node);
}

void ReadComponentRes(HMODULE module, TComponent& root) {
  ReadComponentText(root, FindResourceData(module, UpperCase(root.ClassName())));
}

}  // namespace vcl
