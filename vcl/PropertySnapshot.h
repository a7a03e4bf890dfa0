// The published state of one component (its name, every settable property, those of its
// sub-objects such as its font, and the method names bound to its events), taken so that it can
// be put back after a change that failed half-way.
#pragma once

#include <string>
#include <vector>

#include "calpanel/vcl/Classes.h"

namespace vcl {

class TPropertySnapshot {
 public:
  explicit TPropertySnapshot(TComponent& component);
  // Sets every property that differs from its saved value back through its setter, until none
  // differs (a setter may change another, as Color clears ParentColor), and the name.
  void Restore();

 private:
  struct TSaved {
    TObject* Instance;
    const TPropInfo* Prop;
    TPropValue Value;
    std::string Method;  // events: the method name bound to it
  };
  void Take(TObject& instance, TPersistentClass cls);
  bool Differs(const TSaved& saved) const;

  TComponent& FComponent;
  std::string FName;
  std::vector<TSaved> FSaved;
};

}  // namespace vcl
