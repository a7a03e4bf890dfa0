// The published properties of the platform's own classes.
#include "vcl/Classes.h"
#include "vcl/TypInfo.h"

namespace vcl {

TComponentClass TComponent::ClassInfo() {
  static const TClassInfo info =
      TClassBuilder("TComponent", nullptr)
          .AddUnpublished(Property<TComponent, int>("Tag", IntegerType, 0, &TComponent::GetTag,
                                                    &TComponent::SetTag))
          .Build();
  return &info;
}

const std::string& TComponent::ClassName() const {
  return ClassType()->ClassName;
}

bool TComponent::InheritsFrom(TComponentClass cls) const {
  return ClassType()->InheritsFrom(cls);
}

}  // namespace vcl
