/*
 * Builds class tables and finds classes, properties and identifiers in them by name. A
 * TClassBuilder starts from a copy of the parent's table and extends it; the finished table can
 * then be registered. CreateComponent looks the name up through FindClass and calls the table's
 * Create. The registry holds pointers to the tables, not copies, so a table must stay alive and in
 * place while it is registered.
 */
#include "calpanel/vcl/TypInfo.h"

#include <algorithm>
#include <map>

#include "calpanel/vcl/Classes.h"
#include "calpanel/vcl/Text.h"

namespace vcl {

namespace {

// The map is made on the first call, so classes can be registered during any file's static
// start-up.
std::map<std::string, TComponentClass>& Registry() {
  static std::map<std::string, TComponentClass> classes;
  return classes;
}

template <typename T>
const T* FindByName(const std::vector<T>& items, const std::string& name) {
  // The first match wins. The result points into the vector and is good only until the vector
  // changes.
  for (const T& item : items)
    if (SameText(item.Name, name)) return &item;
  return nullptr;
}

}  // namespace

const TTypeInfo IntegerType{TTypeKind::tkInteger, "Integer", {}, {}, nullptr};
// The order gives the ordinals: False is 0, True is 1.
const TTypeInfo BooleanType{TTypeKind::tkBoolean, "Boolean", {"False", "True"}, {}, nullptr};
const TTypeInfo StringType{TTypeKind::tkString, "string", {}, {}, nullptr};
const TTypeInfo StringListType{TTypeKind::tkStringList, "TStrings", {}, {}, nullptr};

const TPropInfo* TClassInfo::FindProperty(const std::string& name) const {
  return FindByName(Properties, name);
}

const TMethodInfo* TClassInfo::FindMethod(const std::string& name) const {
  return FindByName(Methods, name);
}

bool TClassInfo::InheritsFrom(TComponentClass cls) const {
  // The walk starts at this class, so a class inherits from itself. Tables are compared by
  // address, not by name.
  for (TComponentClass c = this; c; c = c->Parent)
    if (c == cls) return true;
  return false;
}

void RegisterClass(TComponentClass cls) {
  Registry().emplace(UpperCase(cls->ClassName), cls);
}

void RegisterClasses(std::initializer_list<TComponentClass> classes) {
  for (TComponentClass cls : classes) RegisterClass(cls);
}

void UnRegisterClass(TComponentClass cls) {
  auto it = Registry().find(UpperCase(cls->ClassName));
  // A second class of the same name was never entered, so unregistering it must leave the first
  // one's entry alone.
  if (it != Registry().end() && it->second == cls) Registry().erase(it);
}

TComponentClass GetClass(const std::string& name) {
  auto it = Registry().find(UpperCase(name));
  return it == Registry().end() ? nullptr : it->second;
}

TComponentClass FindClass(const std::string& name) {
  TComponentClass cls = GetClass(name);
  if (!cls) throw EClassNotFound("Class " + name + " not found");
  return cls;
}

TComponent* CreateComponent(const std::string& className, TComponent* owner) {
  TComponentClass cls = FindClass(className);
  if (!cls->Create) throw EClassNotFound("Class " + className + " cannot be created by name");
  return cls->Create(owner);
}

std::optional<std::int64_t> IdentToInt(const TTypeInfo& type, const std::string& name) {
  for (const TIdentMapEntry& e : type.Idents)
    if (SameText(e.Name, name)) return e.Value;
  return std::nullopt;
}

std::optional<std::string> IntToIdent(const TTypeInfo& type, std::int64_t value) {
  // Where several identifiers share a value, the first in the list is the one returned.
  for (const TIdentMapEntry& e : type.Idents)
    if (e.Value == value) return e.Name;
  return std::nullopt;
}

TClassBuilder::TClassBuilder(std::string className, TComponentClass parent,
                             TComponent* (*create)(TComponent*)) {
  // The copy brings the parent's properties, methods and fields; later changes to the parent's
  // table do not reach it. Name, parent and Create are then replaced, so a class given no create
  // function does not fall back on its parent's.
  if (parent) FInfo = *parent;
  FInfo.ClassName = std::move(className);
  FInfo.Parent = parent;
  FInfo.Create = create;
}

// The returned reference is good only until Properties grows again.
TPropInfo& TClassBuilder::PublishEntry(const std::string& name) {
  for (TPropInfo& p : FInfo.Properties)
    if (SameText(p.Name, name)) return p;
  auto it = std::find_if(FInfo.Unpublished.begin(), FInfo.Unpublished.end(),
                         [&](const TPropInfo& p) { return SameText(p.Name, name); });
  if (it == FInfo.Unpublished.end())
    throw Exception(FInfo.ClassName + " has no property " + name + " to publish");
  // The entry moves from one list to the other, so publishing it again finds it in Properties and
  // adds no second one.
  FInfo.Properties.push_back(std::move(*it));
  FInfo.Unpublished.erase(it);
  return FInfo.Properties.back();
}

TClassBuilder& TClassBuilder::Publish(const std::string& name) {
  PublishEntry(name);
  return *this;
}

TClassBuilder& TClassBuilder::Publish(const std::string& name, std::int64_t newDefault) {
  // Changes only this class's copy of the entry; the parent keeps its own default.
  PublishEntry(name).Default = newDefault;
  return *this;
}

TClassBuilder& TClassBuilder::Add(TPropInfo prop) {
  FInfo.Properties.push_back(std::move(prop));
  return *this;
}

TClassBuilder& TClassBuilder::AddUnpublished(TPropInfo prop) {
  // Until Publish moves it, FindProperty does not find the entry.
  FInfo.Unpublished.push_back(std::move(prop));
  return *this;
}

TClassBuilder& TClassBuilder::AddMethod(TMethodInfo method) {
  FInfo.Methods.push_back(std::move(method));
  return *this;
}

TClassBuilder& TClassBuilder::AddField(TFieldInfo field) {
  FInfo.Fields.push_back(std::move(field));
  return *this;
}

}  // namespace vcl
