/*
 * Keeps the pointers between components valid as they come and go, and implements string lists. A
 * component enters the live list and its owner's list when it is made; its destructor marks its
 * guards, tells linked components, deletes what it owns and then leaves both lists. Links are kept
 * at both ends, so whichever side goes first takes itself off the other. String lists check an
 * index before touching the items and raise on a bad one.
 */
#include "calpanel/vcl/Classes.h"

#include <algorithm>

#include "calpanel/vcl/System.h"
#include "calpanel/vcl/Text.h"

namespace vcl {

void TPersistent::Assign(const TPersistent&) {
  throw Exception("Cannot assign: the source is of another kind");
}

namespace {

// Never destroyed, so that components outliving the static objects can still leave it.
std::vector<TComponent*>& Live() {
  static auto* components = new std::vector<TComponent*>;
  return *components;
}

}  // namespace

const std::vector<TComponent*>& LiveComponents() {
  return Live();
}

TComponent::TComponent(TComponent* AOwner) : FOwner(AOwner) {
  Live().push_back(this);
  if (FOwner) FOwner->InsertComponent(this);
}

TDestroyGuard::TDestroyGuard(TComponent& component) : FComponent(&component) {
  component.FGuards.push_back(this);
}

TDestroyGuard::~TDestroyGuard() {
  if (FComponent) std::erase(FComponent->FGuards, this);
}

TComponent::~TComponent() {
  for (TDestroyGuard* guard : FGuards) guard->FComponent = nullptr;
  while (!FFreeNotifies.empty()) {
    TComponent* other = FFreeNotifies.back();
    // Unlinking before the call shortens the list on each pass and leaves the receiver no link to
    // undo. The derived parts of this object are already destroyed, so the receiver may compare
    // the pointer but not use it as its former class.
    RemoveFreeNotification(other);
    other->Notification(this, TOperation::opRemove);
  }
  // Owned components go last first, each taking itself off the list.
  while (!FComponents.empty()) delete FComponents.back();
  if (FOwner) FOwner->RemoveComponent(this);
  // Components mostly go in the reverse order of their making: look from the back.
  auto& live = Live();
  // base() points one past the element found: with A, B, C and B sought it points to C, and one
  // back is B.
  live.erase(std::find(live.rbegin(), live.rend(), this).base() - 1);
}

void TComponent::SetName(const std::string& value) {
  // Many components may be unnamed; only a real name must be unique within the owner. The check
  // comes before the store, so a raise keeps the old name.
  if (FOwner && !value.empty())
    for (const TComponent* other : FOwner->FComponents)
      if (other != this && SameText(other->FName, value))
        throw EComponentError("A component named " + other->FName + " already exists: " + value +
                              " names it too");
  FName = value;
}

void TComponent::FreeNotification(TComponent* component) {
  if (!component || component == this) return;
  if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), component) != FFreeNotifies.end())
    return;
  FFreeNotifies.push_back(component);
  component->FFreeNotifies.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* component) {
  if (!component) return;
  std::erase(FFreeNotifies, component);
  std::erase(component->FFreeNotifies, this);
}

std::string TComponent::GetEventMethod(const std::string& event) const {
  for (const auto& [name, method] : FEventMethods)
    if (name == event) return method;
  return {};
}

void TComponent::SetEventMethod(const std::string& event, const std::string& method) {
  // Dropping the old entry first keeps one entry per event; an empty method just unbinds it.
  std::erase_if(FEventMethods, [&](const auto& entry) { return entry.first == event; });
  if (!method.empty()) FEventMethods.emplace_back(event, method);
}

void TComponent::RemoveComponent(TComponent* component) {
  FComponents.erase(std::remove(FComponents.begin(), FComponents.end(), component),
                    FComponents.end());
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  for (TComponent* c : FComponents)
    if (!name.empty() && SameText(c->GetName(), name)) return c;
  return nullptr;
}

int TStrings::IndexOf(const std::string& value) const {
  for (int i = 0; i < Count(); ++i)
    if (Get(i) == value) return i;
  return -1;
}

void TStrings::Assign(const TPersistent& source) {
  const auto* strings = dynamic_cast<const TStrings*>(&source);
  // The inherited Assign raises, so strings is not null from here on. Self-assignment must return
  // before Clear, which would empty the source.
  if (!strings) TPersistent::Assign(source);
  if (strings == this) return;
  Clear();
  for (int i = 0; i < strings->Count(); ++i) Add(strings->Get(i));
}

static void CheckIndex(int index, int count) {
  if (index < 0 || index >= count)
    throw Exception("List index out of bounds (" + IntToStr(index) + ")");
}

const std::string& TStringList::Get(int index) const {
  CheckIndex(index, Count());
  return FItems[static_cast<std::size_t>(index)];
}

void TStringList::Put(int index, const std::string& value) {
  CheckIndex(index, Count());
  FItems[static_cast<std::size_t>(index)] = value;
}

int TStringList::Add(const std::string& value) {
  FItems.push_back(value);
  return Count() - 1;
}

void TStringList::Delete(int index) {
  CheckIndex(index, Count());
  FItems.erase(FItems.begin() + index);
}

}  // namespace vcl
