/*
 * Hands Qt Designer the two widgets of the library as data. Each entry function fills a
 * WidgetEntry with the texts, the form snippet and a function that makes the widget; the
 * constructor wraps each entry in a WidgetPlugin, and Designer fetches the finished list through
 * customWidgets. A further widget needs its own entry function and a place in that list.
 */
#include "CalendarPanelPlugin.h"

#include "WidgetPlugin.h"
#include "calpanel/CalendarPanel.h"
#include "calpanel/DateEdit.h"

namespace calpanel {

namespace {

// A form's widget of that class and name at the origin, with that size.
QString NewOnForm(const char* className, const char* name, QSize size) {
  // The first arg call fills %1 and %2 together; each later call takes the lowest marker left, so
  // the width goes to %3 and the height to %4. Exchanging the last two calls would exchange the
  // sizes.
  return QStringLiteral(
             "<ui language=\"c++\">\n"
             " <widget class=\"%1\" name=\"%2\">\n"
             "  <property name=\"geometry\">\n"
             "   <rect><x>0</x><y>0</y><width>%3</width><height>%4</height></rect>\n"
             "  </property>\n"
             " </widget>\n"
             "</ui>\n")
      .arg(QLatin1String(className), QLatin1String(name))
      .arg(size.width())
      .arg(size.height());
}

// The calendar's palette picture (CalendarPanelIcon.bmp) is the one the design-time package
// shows for the panel.
WidgetEntry CalendarEntry() {
  // The values follow the field order of WidgetEntry. The first six are all strings, so two in the
  // wrong order would still compile. The class name here must match the one in the form snippet
  // below, by which Designer connects the two.
  return {QStringLiteral("calpanel::CalendarPanel"),
          QStringLiteral("calpanel/CalendarPanel.h"),
          QStringLiteral(":/calpanel/designer/CalendarPanelIcon.bmp"),
          QStringLiteral("Calendar panel: one month, one selected date"),
          QStringLiteral(
              "A month calendar: six weeks by seven days with the day names, optionally the "
              "month and year between two month buttons and a column of week numbers. The "
              "selected date follows the arrow keys, Page Up and Page Down, End and Home, a "
              "press on a day and the month buttons. The weekend, holidays and marked days have "
              "colours of their own. Weeks begin on any weekday and are numbered by any minimal "
              "days in week 1; a range of dates limits the selection, and today can be marked."),
          NewOnForm("calpanel::CalendarPanel", "calendarPanel", {160, 160}),
          [](QWidget* parent) { return new CalendarPanel(parent); }};
}

WidgetEntry DateEditEntry() {
  return {QStringLiteral("calpanel::DateEdit"),
          QStringLiteral("calpanel/DateEdit.h"),
          QStringLiteral(":/calpanel/designer/DateEditIcon.bmp"),
          QStringLiteral("Date field: a date typed or picked on the calendar panel"),
          QStringLiteral(
              "A field for one date, typed in the locale's formats, as ISO, as today, tomorrow "
              "or yesterday in the user's language or as +N and -N days, or picked on a "
              "calendar panel that opens below it (the button, Alt+Down or F4). With allowEmpty "
              "the field may be left without a date. Dates outside minimumDate..maximumDate are "
              "refused with their reason."),
          NewOnForm("calpanel::DateEdit", "dateEdit", {120, 24}),
          [](QWidget* parent) { return new DateEdit(parent); }};
}

}  // namespace

// The QObject base is built before FWidgets, so this can already serve as parent. As children, the
// plugins are deleted with this object; the list itself owns nothing.
DesignerWidgets::DesignerWidgets(QObject* parent)
    : QObject(parent),
      FWidgets{new WidgetPlugin(CalendarEntry(), this), new WidgetPlugin(DateEditEntry(), this)} {}

// The caller gets a copy of the list, but the plugins in it stay owned here.
QList<QDesignerCustomWidgetInterface*> DesignerWidgets::customWidgets() const {
  return FWidgets;
}

}  // namespace calpanel
