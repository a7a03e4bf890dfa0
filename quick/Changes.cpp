#include "Changes.h"

#include <QMetaProperty>
#include <cstring>

namespace calpanel::quick {

TPropertyChanges::TPropertyChanges(QObject& object, const QMetaObject& meta, const char* apart)
    : FObject(&object), FMeta(meta) {
  for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
    const QMetaProperty property = meta.property(i);
    if (!property.hasNotifySignal() || std::strcmp(property.name(), apart) == 0) continue;
    FIndexes << i;
    FValues << property.read(&object);
  }
}

void TPropertyChanges::Notify() const {
  for (qsizetype i = 0; i < FIndexes.size() && FObject; ++i) {
    const QMetaProperty property = FMeta.property(FIndexes[i]);
    if (property.read(FObject) != FValues[i]) property.notifySignal().invoke(FObject);
  }
}

}  // namespace calpanel::quick
