// The values of an object's own notifying properties before a change, to emit the NOTIFY
// signal of each one the change has altered, once, whatever else it set on the way.
#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <initializer_list>

namespace calpanel::quick {

class TPropertyChanges {
 public:
  // Reads the properties that the class declares itself (not those of its bases, nor those a
  // QML document adds), but those named apart.
  TPropertyChanges(QObject& object, const QMetaObject& meta,
                   std::initializer_list<const char*> apart);
  // Emits the signals of the properties whose values differ now; stops when a slot has
  // destroyed the object.
  void Notify() const;

 private:
  QPointer<QObject> FObject;
  const QMetaObject& FMeta;
  QList<int> FIndexes;
  QVariantList FValues;
};

}  // namespace calpanel::quick
