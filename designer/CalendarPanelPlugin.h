// The calendar widget for Qt Designer: on the "Samples" page of the widget box, with the
// package's palette picture, a new one 160 x 160; every property in the property editor.
#pragma once

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace calpanel {

class CalendarPanelPlugin : public QObject, public QDesignerCustomWidgetInterface {
  Q_OBJECT
  Q_INTERFACES(QDesignerCustomWidgetInterface)

 public:
  explicit CalendarPanelPlugin(QObject* parent);

  QString name() const override;
  QString group() const override;
  QString includeFile() const override;
  QIcon icon() const override;
  QString toolTip() const override;
  QString whatsThis() const override;
  bool isContainer() const override;
  QWidget* createWidget(QWidget* parent) override;
  QString domXml() const override;
  bool isInitialized() const override;
  void initialize(QDesignerFormEditorInterface* core) override;

 private:
  bool FInitialized = false;
};

// The plugin library's widgets (the calendar widget; others may follow).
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
