// Objects, components with owners, string lists and notify events.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calpanel/vcl/TypInfo.h"

namespace vcl {

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

class TPersistent : public TObject {
 public:
  // Copies the contents of source; raises when the two kinds cannot be assigned.
  virtual void Assign(const TPersistent& source);
};

enum class TOperation { opInsert, opRemove };

class TComponent;

// Tells whether a component was destroyed while the guard lived: code that calls an event
// handler, which may free the component that raised it, checks the guard before it goes on.
class TDestroyGuard {
 public:
  explicit TDestroyGuard(TComponent& component);
  ~TDestroyGuard();
  TDestroyGuard(const TDestroyGuard&) = delete;
  TDestroyGuard& operator=(const TDestroyGuard&) = delete;
  bool Destroyed() const { return FComponent == nullptr; }

 private:
  friend class TComponent;
  TComponent* FComponent;
};

class EComponentError : public Exception {
 public:
  using Exception::Exception;
};

// A component destroys every component it owns when it is destroyed.
class TComponent : public TPersistent {
 public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;

  // The class's run-time information; every registered class overrides ClassType.
  static TComponentClass ClassInfo();
  virtual TComponentClass ClassType() const { return ClassInfo(); }
  const std::string& ClassName() const;
  bool InheritsFrom(TComponentClass cls) const;

  TComponent* GetOwner() const { return FOwner; }
  const std::string& GetName() const { return FName; }
  // Names ignore case; raises EComponentError naming both when the owner already owns another
  // component of that name.
  void SetName(const std::string& value);
  int GetTag() const { return FTag; }
  void SetTag(int value) { FTag = value; }
  int ComponentCount() const { return static_cast<int>(FComponents.size()); }
  TComponent* GetComponent(int index) const {
    return FComponents.at(static_cast<std::size_t>(index));
  }
  // The owned component of that name (case-insensitive), or nullptr.
  TComponent* FindComponent(const std::string& name) const;

  // Links the two components so that each is told (Notification, opRemove) when the other is
  // destroyed: for references between components that do not own each other.
  void FreeNotification(TComponent* component);
  void RemoveFreeNotification(TComponent* component);

  // The published method of the form that a stored form bound to the event, so it can be
  // written again; empty when none is known.
  std::string GetEventMethod(const std::string& event) const;
  void SetEventMethod(const std::string& event, const std::string& method);

 protected:
  virtual void Notification(TComponent*, TOperation) {}

 private:
  friend class TDestroyGuard;
  void InsertComponent(TComponent* component) { FComponents.push_back(component); }
  void RemoveComponent(TComponent* component);

  TComponent* FOwner = nullptr;
  std::string FName;
  int FTag = 0;
  std::vector<TComponent*> FComponents;
  std::vector<TComponent*> FFreeNotifies;
  std::vector<TDestroyGuard*> FGuards;
  std::vector<std::pair<std::string, std::string>> FEventMethods;
};

// Every component that exists, oldest first.
const std::vector<TComponent*>& LiveComponents();

// An ordered list of strings.
class TStrings : public TPersistent {
 public:
  virtual int Count() const = 0;
  virtual const std::string& Get(int index) const = 0;
  virtual void Put(int index, const std::string& value) = 0;
  virtual int Add(const std::string& value) = 0;
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;

  const std::string& operator[](int index) const { return Get(index); }
  int IndexOf(const std::string& value) const;
  // Replaces all entries by copies of source's entries.
  void Assign(const TPersistent& source) override;
};

class TStringList : public TStrings {
 public:
  int Count() const override { return static_cast<int>(FItems.size()); }
  const std::string& Get(int index) const override;
  void Put(int index, const std::string& value) override;
  int Add(const std::string& value) override;
  void Delete(int index) override;
  void Clear() override { FItems.clear(); }

 private:
  std::vector<std::string> FItems;
};

}  // namespace vcl
