// The QML type from QML: properties read back and repaint, signals carry dates, the eight keys
// move the date while others reach the parent, taps (mouse and touch) select days and press the
// month buttons, and the implicit size places the item in a layout.
import QtQuick
import QtQuick.Layouts
import QtTest
import CalendarPanel

Item {
  id: root
  width: 400
  height: 400
  property int escapes: 0
  Keys.onEscapePressed: escapes++

  ColumnLayout {
    spacing: 0
    CalendarPanel {
      id: cal
      focus: true
      selectedDate: new Date(2024, 2, 10)
    }
    Rectangle { id: below; implicitWidth: 10; implicitHeight: 10 }
  }

  SignalSpy { id: dateSpy; target: cal; signalName: "dateChanged" }
  SignalSpy { id: selectedSpy; target: cal; signalName: "selectedDateChanged" }
  SignalSpy { id: propertySpy; target: cal }

  TestCase {
    name: "CalendarPanel"
    when: windowShown

    // Years below 100 too (the Date constructor reads them as 19xx).
    function day(y, m, d) {
      var date = new Date(2000, m - 1, d)
      date.setFullYear(y)
      return date
    }
    function same(date, y, m, d) {
      compare([date.getFullYear(), date.getMonth() + 1, date.getDate()], [y, m, d])
    }

    function init() {
      cal.showDate = false
      cal.selectedDate = day(2024, 3, 10)
      cal.forceActiveFocus()
      dateSpy.clear()
      selectedSpy.clear()
      root.escapes = 0
    }

    function test_property_data() {
      return [
        { tag: "showDate", value: true },
        { tag: "showWeeks", value: true },
        { tag: "germanDate", value: true },
        { tag: "useLongDate", value: true, showDate: true },
        { tag: "dayWidth", value: CalendarPanel.ThreeChars },
        { tag: "colHoliday", value: "#123456" },
        { tag: "colSunday", value: "#00ff00" },
        { tag: "colSaturday", value: "#0000ff" },
        { tag: "colMarked", value: "#ff8000" },
        { tag: "holidays", value: ["3/12/"], shows: true },
        { tag: "markdays", value: ["3/13/"], shows: true },
        { tag: "showButtonHints", value: true, shows: false },
        { tag: "firstDayOfWeek", value: Qt.Monday },
        { tag: "minimalDaysInFirstWeek", value: 7, showWeeks: true },
        { tag: "weekendDays", value: [Qt.Friday] },
        { tag: "minimumDate", value: day(2024, 3, 5) },
        { tag: "maximumDate", value: day(2024, 3, 20) },
        { tag: "showToday", value: true, today: true },
        { tag: "dayNameFormat", value: CalendarPanel.LongNames },
      ]
    }
    // Each property reads back what was set, notifies once, and the picture changes where the
    // property is shown (the colours on their days; lists on the days they name).
    function test_property(data) {
      var before = cal[data.tag]
      var spy = propertySpy
      spy.signalName = data.tag + "Changed"
      spy.clear()
      if (data.showDate) cal.showDate = true
      if (data.showWeeks) cal.showWeeks = true
      if (data.today) cal.selectedDate = new Date()
      if (data.tag === "colHoliday") cal.holidays = ["3/12/"]
      if (data.tag === "colMarked") cal.markdays = ["3/13/"]
      waitForRendering(cal)
      var picture = grabImage(cal)
      cal[data.tag] = data.value
      compare(spy.count, 1, "notified")
      if (typeof data.value === "string") verify(Qt.colorEqual(cal[data.tag], data.value))
      else if (data.value instanceof Date) compare(cal[data.tag].getTime(), data.value.getTime())
      else if (Array.isArray(data.value)) compare(Array.from(cal[data.tag]), data.value)
      else compare(cal[data.tag], data.value)
      cal[data.tag] = data.value
      compare(spy.count, 1, "an unchanged value notifies nothing")
      waitForRendering(cal)
      if (data.shows !== false) verify(!picture.equals(grabImage(cal)), "repainted")
      cal[data.tag] = before
      cal.showWeeks = false
      if (data.tag === "colHoliday" || data.tag === "holidays") cal.holidays = []
      if (data.tag === "colMarked" || data.tag === "markdays") cal.markdays = []
    }

    function test_new_properties_read_their_defaults() {
      compare(cal.firstDayOfWeek, Qt.Sunday)
      compare(cal.minimalDaysInFirstWeek, 3)
      compare(Array.from(cal.weekendDays), [Qt.Saturday, Qt.Sunday])
      same(cal.minimumDate, 1, 1, 1)
      same(cal.maximumDate, 9999, 12, 31)
      compare(cal.showToday, false)
      compare(cal.dayNameFormat, CalendarPanel.LeadingChars)
    }

    // A change notifies every property it alters, once each: germanDate brings its week rule; a
    // minimum after the maximum moves the maximum, and the selected date into the range.
    SignalSpy { id: firstDaySpy; target: cal; signalName: "firstDayOfWeekChanged" }
    SignalSpy { id: minimalSpy; target: cal; signalName: "minimalDaysInFirstWeekChanged" }
    SignalSpy { id: maximumSpy; target: cal; signalName: "maximumDateChanged" }
    SignalSpy { id: minimumSpy; target: cal; signalName: "minimumDateChanged" }
    function test_changes_notify_what_they_alter() {
      firstDaySpy.clear()
      minimalSpy.clear()
      cal.germanDate = true
      compare([firstDaySpy.count, minimalSpy.count], [1, 1])
      compare([cal.firstDayOfWeek, cal.minimalDaysInFirstWeek], [Qt.Monday, 4])
      compare(cal.weekNumber(day(2024, 3, 10)), 10)
      cal.germanDate = false
      compare([firstDaySpy.count, minimalSpy.count], [2, 2])

      cal.maximumDate = day(2024, 3, 20)
      maximumSpy.clear()
      minimumSpy.clear()
      cal.minimumDate = day(2024, 3, 25)
      compare([minimumSpy.count, maximumSpy.count, selectedSpy.count], [1, 1, 1])
      same(cal.maximumDate, 2024, 3, 25)
      same(cal.selectedDate, 2024, 3, 25)
      ignoreWarning(/maximumDate .* is outside/)
      cal.maximumDate = new Date(10000, 0, 1)
      compare(maximumSpy.count, 1, "a refused date notifies nothing")
      cal.setDateRange(day(2024, 1, 1), day(2024, 12, 31))
      compare([minimumSpy.count, maximumSpy.count], [2, 2])
      same(cal.minimumDate, 2024, 1, 1)
      cal.setDateRange(day(1, 1, 1), day(9999, 12, 31))
      same(cal.minimumDate, 1, 1, 1)
    }

    function test_refused_values_data() {
      return [
        { tag: "firstDayOfWeek", value: 0, warning: /firstDayOfWeek 0 is no weekday/ },
        // Numbers an enumeration of seven weekdays cannot hold, named as given.
        { tag: "firstDayOfWeek 8", value: 8, warning: /firstDayOfWeek 8 is no weekday/ },
        { tag: "firstDayOfWeek 99", value: 99, warning: /firstDayOfWeek 99 is no weekday/ },
        { tag: "firstDayOfWeek -1", value: -1, warning: /firstDayOfWeek -1 is no weekday/ },
        { tag: "minimalDaysInFirstWeek", value: 8, warning: /outside 1..7/ },
        { tag: "weekendDays", value: [Qt.Sunday, 9], warning: /weekendDays holds 9/ },
        { tag: "weekendDays 0", value: [0], warning: /weekendDays holds 0,/ },
        { tag: "weekendDays text", value: [Qt.Friday, "Saturday"],
          warning: /weekendDays holds "Saturday", no weekday/ },
        { tag: "weekendDays flag", value: [true], warning: /weekendDays holds true, no weekday/ },
        { tag: "weekendDays fraction", value: [5.5], warning: /weekendDays holds 5.5, no weekday/ },
        { tag: "weekendDays one", value: 8, warning: /weekendDays holds 8, no weekday/ },
        { tag: "dayNameFormat", value: 7, warning: /none of the four formats/ },
      ]
    }
    function test_refused_values(data) {
      var property = data.tag.split(" ")[0]
      var before = JSON.stringify(cal[property])
      propertySpy.signalName = property + "Changed"
      propertySpy.clear()
      ignoreWarning(data.warning)
      cal[property] = data.value
      compare(JSON.stringify(cal[property]), before)
      compare(propertySpy.count, 0)
    }

    // An entry no day can match is kept, as the panel keeps it, with a warning that says what to
    // write.
    function test_list_entries_that_match_no_day_data() {
      return [
        { tag: "holidays", value: ["12/25/", "25.12."],
          warning: /holidays entry "25\.12\." matches no day; write it "12\/25\/"/ },
        { tag: "markdays", value: ["2/30/"],
          warning: /markdays entry "2\/30\/" matches no day; entries read M\/D\//, },
      ]
    }
    function test_list_entries_that_match_no_day(data) {
      ignoreWarning(data.warning)
      cal[data.tag] = data.value
      compare(Array.from(cal[data.tag]), data.value)
      cal[data.tag] = []
    }

    // A weekend given as one weekday alone, as QML's lists take a single value.
    function test_weekend_of_one_day() {
      cal.weekendDays = Qt.Friday
      compare(Array.from(cal.weekendDays), [Qt.Friday])
      cal.weekendDays = [Qt.Saturday, Qt.Sunday]
      compare(Array.from(cal.weekendDays), [Qt.Saturday, Qt.Sunday])
    }

    SignalSpy { id: decorationSpy; target: cal; signalName: "dateDecorationsChanged" }
    // A decoration is drawn on its day and read back with every key; an empty object takes it
    // away again, to the very picture before.
    function test_decoration_shows_and_reads_back() {
      waitForRendering(cal)
      var plain = grabImage(cal)
      decorationSpy.clear()
      cal.setDateDecoration(day(2024, 3, 12), { background: "#ffff00", badge: "7", bold: true })
      compare(decorationSpy.count, 1)
      waitForRendering(cal)
      verify(!plain.equals(grabImage(cal)), "drawn")
      var d = cal.dateDecoration(day(2024, 3, 12))
      verify(Qt.colorEqual(d.background, "#ffff00"))
      compare([d.bold, d.italic, d.badge, d.mark, d.selectable], [true, false, "7", CalendarPanel.Badge, true])
      compare(d.foreground, undefined, "no colour of its own")
      compare(Object.keys(cal.dateDecoration(day(2024, 3, 13))).length, 0)
      cal.setDateDecoration(day(2024, 3, 12), {})
      compare(decorationSpy.count, 2)
      compare(Object.keys(cal.dateDecoration(day(2024, 3, 12))).length, 0)
      waitForRendering(cal)
      verify(plain.equals(grabImage(cal)), "taken away")
    }

    function test_decoration_unselectable_day() {
      cal.setDateDecoration(day(2024, 3, 11), { selectable: false, description: "closed" })
      keyClick(Qt.Key_Right)
      verify(cal.selectedDate.getDate() !== 11, "the day is passed over or refused")
      cal.clearDateDecorations()
      compare(Object.keys(cal.dateDecoration(day(2024, 3, 11))).length, 0)
    }

    function test_decoration_refused_data() {
      return [
        { tag: "unknown key", value: { colour: "red" }, warning: /has no "colour"/ },
        { tag: "no colour", value: { foreground: "nonsense" }, warning: /foreground cannot be/ },
        { tag: "no flag", value: { bold: "yes" }, warning: /bold cannot be/ },
        { tag: "no mark", value: { mark: 9 }, warning: /mark cannot be/ },
      ]
    }
    function test_decoration_refused(data) {
      cal.setDateDecoration(day(2024, 3, 14), { italic: true })
      decorationSpy.clear()
      ignoreWarning(data.warning)
      cal.setDateDecoration(day(2024, 3, 14), data.value)
      compare(decorationSpy.count, 0)
      compare(cal.dateDecoration(day(2024, 3, 14)).italic, true, "the one before stays")
      cal.clearDateDecorations()
    }

    function test_selectedDate_signals() {
      cal.selectedDate = day(2025, 1, 31)
      compare(dateSpy.count, 1)
      compare(selectedSpy.count, 1)
      same(dateSpy.signalArguments[0][0], 2025, 1, 31)
      same(selectedSpy.signalArguments[0][0], 2025, 1, 31)
      ignoreWarning(/selectedDate .* is outside/)
      cal.selectedDate = new Date(10000, 0, 1)
      same(cal.selectedDate, 2025, 1, 31)
      compare(selectedSpy.count, 1, "a refused date changes nothing")
    }

    function test_key_data() {
      return [
        { tag: "Left", key: Qt.Key_Left, to: [2024, 3, 9] },
        { tag: "Right", key: Qt.Key_Right, to: [2024, 3, 11] },
        { tag: "Up", key: Qt.Key_Up, to: [2024, 3, 3] },
        { tag: "Down", key: Qt.Key_Down, to: [2024, 3, 17] },
        { tag: "PageUp", key: Qt.Key_PageUp, to: [2024, 2, 10] },
        { tag: "PageDown", key: Qt.Key_PageDown, to: [2024, 4, 10] },
        { tag: "End", key: Qt.Key_End, to: [2023, 3, 10] },
        { tag: "Home", key: Qt.Key_Home, to: [2025, 3, 10] },
      ]
    }
    function test_key(data) {
      keyClick(data.key)
      same(cal.selectedDate, data.to[0], data.to[1], data.to[2])
      compare(selectedSpy.count, 1)
      same(selectedSpy.signalArguments[0][0], data.to[0], data.to[1], data.to[2])
      compare(root.escapes, 0)
    }

    function test_other_keys_reach_the_parent() {
      keyClick(Qt.Key_Escape)
      compare(root.escapes, 1)
      same(cal.selectedDate, 2024, 3, 10)
      cal.focus = false
      keyClick(Qt.Key_Right)
      same(cal.selectedDate, 2024, 3, 10, "no keys without the active focus")
    }

    // Columns are the weekdays from Sunday; rows a week apart. The third and fourth grid rows
    // lie inside March 2024 whatever the layout's exact edges.
    function cellPoint(column, row) {
      var rowHeight = cal.height / 7.5
      return Qt.point(cal.width * (column + 0.5) / 7, cal.height - rowHeight * (6.5 - row))
    }
    function test_tap_data() {
      return [ { tag: "mouse", touch: false }, { tag: "touch", touch: true } ]
    }
    function test_tap(data) {
      var dates = []
      for (var row = 2; row <= 3; ++row) {
        var p = cellPoint(3, row)
        if (data.touch) touchEvent(cal).press(0, cal, p.x, p.y).commit().release(0, cal, p.x, p.y).commit()
        else mouseClick(cal, p.x, p.y)
        dates.push(cal.selectedDate)
      }
      compare(dates[0].getDay(), 3, "the Wednesday column")
      compare(dates[0].getMonth(), 2)
      compare((dates[1] - dates[0]) / 86400000, 7, "a row down is a week later")
      compare(dateSpy.count, 2)
    }

    // The hovered day's tooltip: its decoration's, else its list's; none once the mouse leaves.
    function dateAt(p) {
      mouseClick(cal, p.x, p.y)
      return cal.selectedDate
    }
    function test_hovered_tooltip() {
      var holiday = cellPoint(3, 2), decorated = cellPoint(3, 3), plain = cellPoint(4, 3)
      var h = dateAt(holiday)
      cal.holidays = [(h.getMonth() + 1) + "/" + h.getDate() + "/"]
      cal.setDateDecoration(dateAt(decorated), { toolTip: "Bookings" })
      mouseMove(cal, holiday.x, holiday.y)
      compare(cal.hoveredToolTip, "Holiday")
      mouseMove(cal, decorated.x, decorated.y)
      compare(cal.hoveredToolTip, "Bookings")
      mouseMove(cal, plain.x, plain.y)
      compare(cal.hoveredToolTip, "")
      mouseMove(cal, decorated.x, decorated.y)
      mouseMove(root, root.width - 5, root.height - 5)
      compare(cal.hoveredToolTip, "", "the mouse has left")
      cal.holidays = []
      cal.clearDateDecorations()
    }

    function test_month_buttons_data() {
      return [
        { tag: "previous", x: 18, to: [2024, 2, 10] },
        { tag: "next", x: -18, to: [2024, 4, 10] },
      ]
    }
    function test_month_buttons(data) {
      cal.showDate = true
      waitForRendering(cal)
      var unpressed = grabImage(cal)
      // The buttons are 16 pixels square, near the header's corners.
      var x = data.x < 0 ? cal.width + data.x : data.x, y = 18
      mousePress(cal, x, y)
      waitForRendering(cal)
      verify(!unpressed.equals(grabImage(cal)), "drawn pressed")
      same(cal.selectedDate, 2024, 3, 10)
      mouseRelease(cal, x, y)
      same(cal.selectedDate, data.to[0], data.to[1], data.to[2])
      compare(dateSpy.count, 1)
      // A press that leaves the button before its release presses nothing.
      mousePress(cal, x, y)
      mouseMove(cal, cal.width / 2, cal.height / 2)
      mouseRelease(cal, cal.width / 2, cal.height / 2)
      same(cal.selectedDate, data.to[0], data.to[1], data.to[2])
    }

    function test_accessible_as_a_table() {
      compare(cal.Accessible.role, Accessible.Table)
    }

    function test_implicit_size_in_a_layout() {
      compare(cal.implicitWidth, 160)
      compare(cal.implicitHeight, 160)
      compare(cal.width, 160)
      compare(cal.height, 160)
      compare(below.y, 160)
    }
  }
}
