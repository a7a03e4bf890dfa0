/*
 * Compares two readings of an object's properties: the constructor keeps index and value side by
 * side, and Notify(), called after the change, reads each property again.
 */
#include "Changes.h"

#include <QMetaProperty>
#include <algorithm>
#include <cstring>

namespace calpanel::quick {

TPropertyChanges::TPropertyChanges(QObject& object, const QMetaObject& meta,
                                   std::initializer_list<const char*> apart)
    : FObject(&object), FMeta(meta) {
  for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
    const QMetaProperty property = meta.property(i);
    const auto named = [&](const char* name) { return std::strcmp(property.name(), name) == 0; };
    if (!property.hasNotifySignal() || std::any_of(apart.begin(), apart.end(), named)) continue;
    FIndexes << i;
    FValues << property.read(&object);
  }
}

void TPropertyChanges::Notify() const {
  for (qsizetype i = 0; i < FIndexes.size() && FObject; ++i) {
    const QMetaProperty property = FMeta.property(FIndexes[i]);
    // Read at its turn, so a slot that puts a later property back silences that signal. The signal
    // is invoked without arguments: properties whose signals take some must be named apart.
    if (property.read(FObject) != FValues[i]) property.notifySignal().invoke(FObject);
  }
}

}  // namespace calpanel::quick
