import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import CalendarPanel

Window {
  width: layout.implicitWidth + 16
  height: layout.implicitHeight + 16
  visible: true
  title: "Calendar"

  ColumnLayout {
    id: layout
    anchors.centerIn: parent
    CalendarPanel {
      id: calendar
      objectName: "calendar"
      focus: true
      showDate: true
      Keys.onEscapePressed: Qt.quit()
    }
    Text {
      Layout.fillWidth: true
      horizontalAlignment: Text.AlignHCenter
      // With --range: Shift with the keys or a tap, or a drag, extends the range.
      text: calendar.selectionMode === CalendarPanel.RangeSelection
          ? Qt.formatDate(calendar.selectionStart, "d MMM yyyy") + " to "
            + Qt.formatDate(calendar.selectionEnd, "d MMM yyyy")
          : Qt.formatDate(calendar.selectedDate, "dddd, d MMMM yyyy")
    }
  }
}
