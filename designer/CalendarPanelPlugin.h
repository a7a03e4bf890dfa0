// The plugin library for Qt Designer: the calendar widget, a new one 160 x 160 with the
// package's palette picture, and the date field with the calendar as its popup; every property
// in the property editor.
#pragma once

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

namespace calpanel {

class DesignerWidgets : public QObject, public QDesignerCustomWidgetCollectionInterface {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
  Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

 public:
  explicit DesignerWidgets(QObject* parent = nullptr);
  QList<QDesignerCustomWidgetInterface*> customWidgets() const override;

 private:
  QList<QDesignerCustomWidgetInterface*> FWidgets;
};

}  // namespace calpanel
