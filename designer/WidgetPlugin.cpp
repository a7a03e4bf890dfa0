/*
 * Keeps the widget's entry and builds its icon from it on each request.
 */
#include "WidgetPlugin.h"

#include <QIcon>

namespace calpanel {

WidgetPlugin::WidgetPlugin(WidgetEntry entry, QObject* parent)
    : QObject(parent), FEntry(std::move(entry)) {}

QIcon WidgetPlugin::icon() const {
  return QIcon(FEntry.icon);
}

}  // namespace calpanel
