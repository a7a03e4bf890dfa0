/*
 * Saves a component's property values on construction and puts back those that have changed on
 * Restore. Take walks the class's property table and descends into sub-objects, and Differs
 * decides which records need setting. The records point to the instances themselves, so the
 * component and its sub-objects must outlive the snapshot.
 */
#include "calpanel/vcl/PropertySnapshot.h"

#include <any>
#include <type_traits>

namespace vcl {

TPropertySnapshot::TPropertySnapshot(TComponent& component)
    : FComponent(component), FName(component.GetName()) {
  Take(component, component.ClassType());
}

void TPropertySnapshot::Take(TObject& instance, TPersistentClass cls) {
  for (const TPropInfo& prop : cls->Properties) {
    if (!prop.Get) continue;
    if (prop.Type->Kind == TTypeKind::tkClass) {
      // The sub-object's own properties are saved, not the pointer, so a sub-object replaced later
      // is not put back.
      if (auto* sub = std::get<TPersistent*>(prop.Get(instance)); sub && prop.Type->ClassRef)
        Take(*sub, prop.Type->ClassRef);
    } else if (prop.Set) {
      const bool event = prop.Type->Kind == TTypeKind::tkMethod && &instance == &FComponent;
      FSaved.push_back({&instance, &prop, prop.Get(instance),
                        event ? FComponent.GetEventMethod(prop.Name) : ""});
    }
  }
}

bool TPropertySnapshot::Differs(const TSaved& saved) const {
  // Events are compared by method name, and only on the component itself; an event of a sub-object
  // counts as unchanged.
  if (saved.Prop->Type->Kind == TTypeKind::tkMethod)
    return saved.Instance == &FComponent &&
           FComponent.GetEventMethod(saved.Prop->Name) != saved.Method;
  const TPropValue now = saved.Prop->Get(*saved.Instance);
  return now.index() != saved.Value.index() || std::visit(
                                                   [&](const auto& value) {
                                                     using V = std::decay_t<decltype(value)>;
                                                     // std::any has no equality, so such a value counts
                                                     // as unchanged.
                                                     if constexpr (std::is_same_v<V, std::any>)
                                                       return false;
                                                     else
                                                       return !(value == std::get<V>(now));
                                                   },
                                                   saved.Value);
}

void TPropertySnapshot::Restore() {
  // A setter changes at most the properties it governs; a few rounds settle every such chain.
  constexpr int Rounds = 4;
  // Setting one property may alter another already passed, which the next round catches. A round
  // without differences ends the loop early.
  for (int round = 0; round < Rounds; ++round) {
    bool changed = false;
    for (const TSaved& saved : FSaved) {
      if (!Differs(saved)) continue;
      changed = true;
      try {
        saved.Prop->Set(*saved.Instance, saved.Value);
        if (saved.Prop->Type->Kind == TTypeKind::tkMethod)
          FComponent.SetEventMethod(saved.Prop->Name, saved.Method);
      } catch (const std::exception&) {
        // A value the component held before: a setter that refuses it now cannot be helped.
      }
    }
    if (!changed) break;
  }
  FComponent.SetName(FName);
}

}  // namespace vcl
