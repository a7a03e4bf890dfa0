// One widget of the plugin library for Qt Designer, on the "Samples" page of the widget box:
// what Designer shows of it and how it makes one, given as data.
#pragma once

#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <functional>

namespace calpanel {

struct WidgetEntry {
  QString name;         // the class, as forms name it
  QString includeFile;  // what uic's code includes for it
  QString icon;         // a Qt resource
  QString toolTip;
  QString whatsThis;
  QString domXml;  // a new one on a form
  std::function<QWidget*(QWidget* parent)> create;
};

class WidgetPlugin : public QObject, public QDesignerCustomWidgetInterface {
  Q_OBJECT
  Q_INTERFACES(QDesignerCustomWidgetInterface)

 public:
  WidgetPlugin(WidgetEntry entry, QObject* parent);

  QString name() const override { return FEntry.name; }
  QString group() const override { return QStringLiteral("Samples"); }
  QString includeFile() const override { return FEntry.includeFile; }
  QIcon icon() const override;
  QString toolTip() const override { return FEntry.toolTip; }
  QString whatsThis() const override { return FEntry.whatsThis; }
  bool isContainer() const override { return false; }
  QWidget* createWidget(QWidget* parent) override { return FEntry.create(parent); }
  QString domXml() const override { return FEntry.domXml; }
  bool isInitialized() const override { return FInitialized; }
  void initialize(QDesignerFormEditorInterface*) override { FInitialized = true; }

 private:
  WidgetEntry FEntry;
  bool FInitialized = false;
};

}  // namespace calpanel
