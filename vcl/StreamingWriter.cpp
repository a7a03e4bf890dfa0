// Writing stored forms: what a component's property table says is stored, as form text.
#include <algorithm>
#include <any>
#include <optional>

#include "calpanel/vcl/Controls.h"
#include "calpanel/vcl/Streaming.h"
#include "calpanel/vcl/Text.h"

namespace vcl {

namespace {

// Printable ASCII in quotes (a quote doubled), every other character as #code. Bytes that are
// no UTF-8 stay as they are, inside quotes, where the reader takes any byte as it stands.
std::string QuotedString(const std::string& text) {
  if (text.empty()) return "''";
  std::string out;
  bool open = false;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t next = i + 1;
    const std::optional<char32_t> c = NextCodePoint(text, i, next);
    const bool quoted = !c || (*c >= 32 && *c < 127);
    if (quoted != open) {
      out += '\'';
      open = quoted;
    }
    if (!quoted)
      out += '#' + std::to_string(*c);
    else
      out += text[i] == '\'' ? std::string("''") : std::string(1, text[i]);
    i = next;
  }
  if (open) out += '\'';
  return out;
}

std::string Indent(int level) {
  return std::string(static_cast<std::size_t>(level) * 2, ' ');
}

class TWriter {
 public:
  explicit TWriter(TComponent& root) : FRoot(root) {}

  std::string Write() {
    WriteObject(FRoot, 0);
    return FOut;
  }

 private:
  // The component a written component is nested under: its parent control when that is the
  // root or one of the root's components, else the root.
  TComponent* Enclosing(TComponent& component) const {
    auto* control = dynamic_cast<TControl*>(&component);
    TComponent* parent = control ? control->GetParent() : nullptr;
    if (parent && (parent == &FRoot || parent->GetOwner() == &FRoot)) return parent;
    return &FRoot;
  }

  void WriteObject(TComponent& component, int level) {
    if (component.GetName().empty())
      throw Exception("a " + component.ClassName() + " without a name cannot be stored");
    FOut += Indent(level) + "object " + component.GetName() + ": " + component.ClassName() + "\n";
    WriteProperties(component, *component.ClassType(), "", level + 1);
    for (int i = 0; i < FRoot.ComponentCount(); ++i) {
      TComponent* child = FRoot.GetComponent(i);
      if (child != &component && Enclosing(*child) == &component) WriteObject(*child, level + 1);
    }
    FOut += Indent(level) + "end\n";
  }

  void WriteProperties(TObject& instance, const TClassInfo& cls, const std::string& prefix,
                       int level) {
    std::vector<const TPropInfo*> props;
    for (const TPropInfo& p : cls.Properties) props.push_back(&p);
    std::stable_sort(props.begin(), props.end(), [](const TPropInfo* a, const TPropInfo* b) {
      return (a->Leading ? a->Leading : 1000) < (b->Leading ? b->Leading : 1000);
    });
    for (const TPropInfo* p : props) WriteProperty(instance, *p, prefix, level);
  }

  void WriteProperty(TObject& instance, const TPropInfo& prop, const std::string& prefix,
                     int level) {
    if (prop.Stored && !prop.Stored(instance)) return;
    const TPropValue value = prop.Get(instance);
    const std::string name = prefix + prop.Name;
    const TTypeInfo& type = *prop.Type;
    std::string text;
    switch (type.Kind) {
      case TTypeKind::tkInteger:
      case TTypeKind::tkColor:
      case TTypeKind::tkBoolean:
      case TTypeKind::tkEnumeration:
      case TTypeKind::tkSet: {
        const std::int64_t v = std::get<std::int64_t>(value);
        if (prop.Default && *prop.Default == v) return;
        text = OrdinalText(type, v);
        break;
      }
      case TTypeKind::tkString:
        if (prop.DefaultText == std::get<std::string>(value)) return;
        text = QuotedString(std::get<std::string>(value));
        break;
      case TTypeKind::tkStringList: {
        const auto& items = std::get<std::vector<std::string>>(value);
        if (items.empty()) return;
        text = "(";
        // Appended piece by piece: GCC 12 at -O3 takes `"\n" + std::string&&` for an
        // overlapping copy (a false -Wrestrict).
        for (const std::string& item : items) {
          text += '\n';
          text += Indent(level + 1);
          text += QuotedString(item);
        }
        text += ")";
        break;
      }
      case TTypeKind::tkClass:
        WriteProperties(*std::get<TPersistent*>(value), *type.ClassRef, name + ".", level);
        return;
      case TTypeKind::tkComponent: {
        TComponent* target = std::get<TComponent*>(value);
        if (!target || target->GetName().empty()) return;
        text = target->GetName();
        break;
      }
      case TTypeKind::tkMethod: {
        // A handler assigned in code has no name that a form could hold.
        auto* component = dynamic_cast<TComponent*>(&instance);
        if (!std::get<std::any>(value).has_value() || !component) return;
        text = component->GetEventMethod(prop.Name);
        if (text.empty()) return;
        break;
      }
    }
    FOut += Indent(level) + name + " = " + text + "\n";
  }

  static std::string OrdinalText(const TTypeInfo& type, std::int64_t v) {
    switch (type.Kind) {
      case TTypeKind::tkBoolean:
      case TTypeKind::tkEnumeration:
        if (v >= 0 && v < static_cast<std::int64_t>(type.Names.size()))
          return type.Names[static_cast<std::size_t>(v)];
        break;
      case TTypeKind::tkSet: {
        std::string text;
        for (std::size_t i = 0; i < type.Names.size(); ++i)
          if (v & (std::int64_t{1} << i)) text += (text.empty() ? "" : ", ") + type.Names[i];
        return "[" + text + "]";
      }
      default:
        if (auto ident = IntToIdent(type, v)) return *ident;
        break;
    }
    return std::to_string(v);
  }

  TComponent& FRoot;
  std::string FOut;
};

}  // namespace

std::string WriteComponentText(TComponent& root) {
  return TWriter(root).Write();
}

}  // namespace vcl
