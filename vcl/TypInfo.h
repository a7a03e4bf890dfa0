// Run-time class information: metaclasses, the class registry and the tables of published
// properties that stored forms are read and written with (and that a designer can list).
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "calpanel/vcl/System.h"

namespace vcl {

class TObject;
class TPersistent;
class TComponent;
struct TClassInfo;

// A metaclass: what a program knows about a class at run time.
using TComponentClass = const TClassInfo*;
using TPersistentClass = const TClassInfo*;

enum class TTypeKind {
  tkInteger,      // 32-bit signed; may have identifiers (cursors, charsets)
  tkBoolean,      // False, True
  tkEnumeration,  // ordinal with names
  tkColor,        // TColor; named colours are identifiers
  tkString,       // UTF-8 text
  tkStringList,   // a list of strings, stored as ( 'a' 'b' )
  tkSet,          // set of an enumeration with at most 32 members, stored as [a, b]
  tkClass,        // an owned sub-object (a font, a string list) whose properties are stored as
                  // Prop.Sub = value
  tkComponent,    // a reference to another component of the form, stored by its name
  tkMethod,       // an event, stored as the name of a published method of the form
};

// An identifier that stands for an integer value: clBlack, crDrag, DEFAULT_CHARSET.
struct TIdentMapEntry {
  std::int64_t Value;
  std::string Name;
};

// A property's type.
struct TTypeInfo {
  TTypeKind Kind = TTypeKind::tkInteger;
  std::string Name;                     // "Integer", "TAlign", "TColor", "TFontStyles", ...
  std::vector<std::string> Names;       // tkEnumeration, tkSet: the enumeration's names by ordinal
  std::vector<TIdentMapEntry> Idents;   // tkInteger, tkColor: identifiers for values
  TPersistentClass ClassRef = nullptr;  // tkClass: the sub-object's class; tkComponent: the class
                                        // a referenced component must be or derive from
  // tkInteger: the values the type holds.
  std::int64_t Low = -2147483648LL, High = 2147483647;
};

// A property value. Ordinal kinds (integer, boolean, enumeration, colour, set as its bits) are
// std::int64_t; strings std::string; string lists std::vector<std::string>; tkClass the held
// TPersistent*; tkComponent TComponent* (nullptr for none); tkMethod std::any holding the
// handler (a TNotifyEvent, a TMouseEvent, ...), empty for none.
using TPropValue = std::variant<std::monostate, std::int64_t, std::string, std::vector<std::string>,
                                TPersistent*, TComponent*, std::any>;

struct TPropInfo {
  std::string Name;
  const TTypeInfo* Type = nullptr;
  // The declared default of an ordinal kind; none means the value is always stored.
  std::optional<std::int64_t> Default;
  // The same for a string (most texts default to the empty one, a font's name has none).
  std::optional<std::string> DefaultText;
  std::function<TPropValue(TObject& instance)> Get;
  // Missing for read-only properties (sub-objects are changed through their own properties).
  std::function<void(TObject& instance, const TPropValue& value)> Set;
  // When stored at all (for example only when not taken from the parent); missing: always.
  std::function<bool(TObject& instance)> Stored;
  // When not 0, written before the others, in the order of this number: a control's bounds
  // (Left 1, Top 2, Width 3, Height 4) lead its block in a stored form.
  int Leading = 0;
};

// A published method of a form class, which a stored form names as an event's handler.
struct TMethodInfo {
  std::string Name;
  // The handler bound to the instance, as the event type it fits (TNotifyEvent, ...).
  std::function<std::any(TComponent* instance)> Bind;
};

// A published component field of a form class, set by name after the form is read.
struct TFieldInfo {
  std::string Name;
  TComponentClass Class = nullptr;
  std::function<void(TComponent& form, TComponent* component)> Set;
};

struct TClassInfo {
  std::string ClassName;
  TComponentClass Parent = nullptr;
  // Makes an instance with the given owner; nullptr for classes that are not made by name
  // (abstract bases, sub-objects such as fonts).
  TComponent* (*Create)(TComponent* owner) = nullptr;
  // The published properties in order, inherited ones included.
  std::vector<TPropInfo> Properties;
  // Properties a derived class may publish (the class library's protected properties).
  std::vector<TPropInfo> Unpublished;
  std::vector<TMethodInfo> Methods;
  std::vector<TFieldInfo> Fields;

  // The published property of that name (case-insensitive), or nullptr.
  const TPropInfo* FindProperty(const std::string& name) const;
  const TMethodInfo* FindMethod(const std::string& name) const;
  // Whether this class is cls or derives from it.
  bool InheritsFrom(TComponentClass cls) const;
};

class EClassNotFound : public Exception {
 public:
  using Exception::Exception;
};

// The class registry, by class name (case-insensitive). Registering a class again, or another
// class of the same name, is harmless: the first stays.
void RegisterClass(TComponentClass cls);
void RegisterClasses(std::initializer_list<TComponentClass> classes);
void UnRegisterClass(TComponentClass cls);
// The registered class of that name, or nullptr.
TComponentClass GetClass(const std::string& name);
// The registered class of that name; raises EClassNotFound naming it.
TComponentClass FindClass(const std::string& name);
// A new component of the registered class of that name, with the given owner.
TComponent* CreateComponent(const std::string& className, TComponent* owner);

// Building tables: a class starts with its parent's table and then publishes more.
class TClassBuilder {
 public:
  TClassBuilder(std::string className, TComponentClass parent,
                TComponent* (*create)(TComponent*) = nullptr);
  // Publishes a property the parent has published or left unpublished, at the end of the list
  // (a published one keeps its place); with a default, declares that default instead.
  TClassBuilder& Publish(const std::string& name);
  TClassBuilder& Publish(const std::string& name, std::int64_t newDefault);
  TClassBuilder& Add(TPropInfo prop);
  TClassBuilder& AddUnpublished(TPropInfo prop);
  TClassBuilder& AddMethod(TMethodInfo method);
  TClassBuilder& AddField(TFieldInfo field);
  TClassInfo Build() { return std::move(FInfo); }

 private:
  TPropInfo& PublishEntry(const std::string& name);
  TClassInfo FInfo;
};

// Adaptors from accessors to table entries. C is the class that has the accessors, V the value
// type of the property; get and set are member pointers or callables taking C.
namespace typinfo_detail {

template <typename T>
struct IsSet : std::false_type {};
template <typename E>
struct IsSet<TSet<E>> : std::true_type {
  using Element = E;
};

template <typename V>
TPropValue ToValue(const V& v) {
  if constexpr (std::is_same_v<V, std::string>)
    return v;
  else if constexpr (std::is_pointer_v<V>)
    return static_cast<TComponent*>(v);
  else if constexpr (IsSet<V>::value)
    return static_cast<std::int64_t>(v.Bits());
  else
    return static_cast<std::int64_t>(v);
}

template <typename V>
V FromValue(const TPropValue& value) {
  if constexpr (std::is_same_v<V, std::string>) {
    return std::get<std::string>(value);
  } else if constexpr (std::is_pointer_v<V>) {
    return dynamic_cast<V>(std::get<TComponent*>(value));
  } else if constexpr (IsSet<V>::value) {
    V set;
    const auto bits = static_cast<std::uint32_t>(std::get<std::int64_t>(value));
    for (unsigned i = 0; i < 32; ++i)
      if (bits & (std::uint32_t{1} << i)) set.Include(static_cast<typename IsSet<V>::Element>(i));
    return set;
  } else {
    return static_cast<V>(std::get<std::int64_t>(value));
  }
}

template <typename C>
C& Cast(TObject& instance) {
  return dynamic_cast<C&>(instance);
}

}  // namespace typinfo_detail

template <typename C, typename V, typename Get, typename Set>
TPropInfo Property(std::string name, const TTypeInfo& type, std::optional<std::int64_t> def,
                   Get get, Set set) {
  TPropInfo p;
  p.Name = std::move(name);
  p.Type = &type;
  p.Default = def;
  p.Get = [get](TObject& o) {
    return typinfo_detail::ToValue<V>(std::invoke(get, typinfo_detail::Cast<C>(o)));
  };
  p.Set = [set](TObject& o, const TPropValue& v) {
    std::invoke(set, typinfo_detail::Cast<C>(o), typinfo_detail::FromValue<V>(v));
  };
  return p;
}

// A sub-object property (a font, a string list): get returns a reference to the object the
// instance holds, whose own properties are then read and written.
template <typename C, typename Get>
TPropInfo ObjectProperty(std::string name, const TTypeInfo& type, Get get) {
  TPropInfo p;
  p.Name = std::move(name);
  p.Type = &type;
  p.Get = [get](TObject& o) -> TPropValue {
    return static_cast<TPersistent*>(&std::invoke(get, typinfo_detail::Cast<C>(o)));
  };
  return p;
}

// An event property: F is the handler type (TNotifyEvent, TMouseEvent, ...); get returns the
// handler, set takes one. Setting a handler of another type raises std::bad_any_cast.
template <typename C, typename F, typename Get, typename Set>
TPropInfo EventProperty(std::string name, const TTypeInfo& type, Get get, Set set) {
  TPropInfo p;
  p.Name = std::move(name);
  p.Type = &type;
  p.Get = [get](TObject& o) -> TPropValue {
    const F& handler = std::invoke(get, typinfo_detail::Cast<C>(o));
    return handler ? std::any(handler) : std::any();
  };
  p.Set = [set](TObject& o, const TPropValue& v) {
    const auto& handler = std::get<std::any>(v);
    std::invoke(set, typinfo_detail::Cast<C>(o),
                handler.has_value() ? std::any_cast<F>(handler) : F());
  };
  return p;
}

// An event held in a public std::function member.
template <typename C, typename F>
TPropInfo EventProperty(std::string name, const TTypeInfo& type, F C::*member) {
  return EventProperty<C, F>(
      std::move(name), type, [member](C& c) -> const F& { return c.*member; },
      [member](C& c, F handler) { c.*member = std::move(handler); });
}

// Standard types.
extern const TTypeInfo IntegerType;
extern const TTypeInfo BooleanType;
extern const TTypeInfo StringType;
extern const TTypeInfo StringListType;
// Types of the platform's classes (vcl/Published.cpp).
extern const TTypeInfo ColorType;       // named colours as identifiers
extern const TTypeInfo CursorType;      // crDefault, crDrag, ...
extern const TTypeInfo CharsetType;     // DEFAULT_CHARSET, ...
extern const TTypeInfo FontStylesType;  // set of fsBold, fsItalic, fsUnderline, fsStrikeOut
extern const TTypeInfo FontType;        // a TFont sub-object
extern const TTypeInfo StringsType;     // a TStrings sub-object: Prop.Strings = ( ... )
extern const TTypeInfo NotifyEventType;
extern const TTypeInfo MouseEventType;
extern const TTypeInfo MouseMoveEventType;
extern const TTypeInfo KeyEventType;
extern const TTypeInfo DragDropEventType;
extern const TTypeInfo DragOverEventType;
extern const TTypeInfo EndDragEventType;
// The tables of the sub-object classes.
TPersistentClass FontClass();
TPersistentClass StringsClass();

// The value of a named identifier of a type (a colour name, a cursor name), or nothing.
std::optional<std::int64_t> IdentToInt(const TTypeInfo& type, const std::string& name);
// The identifier of a value, or nothing when the value has none.
std::optional<std::string> IntToIdent(const TTypeInfo& type, std::int64_t value);

}  // namespace vcl
