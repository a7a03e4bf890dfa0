#include "CalendarPanelPlugin.h"

#include <QIcon>

#include "calpanel/CalendarPanel.h"

namespace calpanel {

CalendarPanelPlugin::CalendarPanelPlugin(QObject* parent) : QObject(parent) {}

QString CalendarPanelPlugin::name() const {
  return QStringLiteral("calpanel::CalendarPanel");
}

QString CalendarPanelPlugin::group() const {
  return QStringLiteral("Samples");
}

QString CalendarPanelPlugin::includeFile() const {
  return QStringLiteral("calpanel/CalendarPanel.h");
}

// The calendar's palette picture, among the plugin's own Qt resources (CalendarPanelIcon.bmp:
// the picture the design-time package shows for the panel).
QIcon CalendarPanelPlugin::icon() const {
  return QIcon(QStringLiteral(":/calpanel/designer/CalendarPanelIcon.bmp"));
}

QString CalendarPanelPlugin::toolTip() const {
  return QStringLiteral("Calendar panel: one month, one selected date");
}

QString CalendarPanelPlugin::whatsThis() const {
  return QStringLiteral(
      "A month calendar: six weeks by seven days with the day names, optionally the month and "
      "year between two month buttons and a column of week numbers. The selected date follows "
      "the arrow keys, Page Up and Page Down, End and Home, a press on a day and the month "
      "buttons. The weekend, holidays and marked days have colours of their own. Weeks begin "
      "on any weekday and are numbered by any minimal days in week 1; a range of dates limits "
      "the selection, and today can be marked.");
}

bool CalendarPanelPlugin::isContainer() const {
  return false;
}

QWidget* CalendarPanelPlugin::createWidget(QWidget* parent) {
  return new CalendarPanel(parent);
}

QString CalendarPanelPlugin::domXml() const {
  return QStringLiteral(
      "<ui language=\"c++\">\n"
      " <widget class=\"calpanel::CalendarPanel\" name=\"calendarPanel\">\n"
      "  <property name=\"geometry\">\n"
      "   <rect><x>0</x><y>0</y><width>160</width><height>160</height></rect>\n"
      "  </property>\n"
      " </widget>\n"
      "</ui>\n");
}

bool CalendarPanelPlugin::isInitialized() const {
  return FInitialized;
}

void CalendarPanelPlugin::initialize(QDesignerFormEditorInterface*) {
  FInitialized = true;
}

DesignerWidgets::DesignerWidgets(QObject* parent)
    : QObject(parent), FWidgets{new CalendarPanelPlugin(this)} {}

QList<QDesignerCustomWidgetInterface*> DesignerWidgets::customWidgets() const {
  return FWidgets;
}

}  // namespace calpanel
