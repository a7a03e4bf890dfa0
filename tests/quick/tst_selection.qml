// Choosing dates from QML: taps, Shift+taps, drags, keys and wheel steps in each selection mode
// with the range, the page and the signals they give; the page methods; the locale of the names;
// the tooltip of the day under a resting mouse.
import QtQuick
import QtTest
import CalendarPanel

Item {
  id: root
  width: 300
  height: 300

  CalendarPanel {
    id: cal
    width: 280
    height: 280
    focus: true
  }

  SignalSpy { id: selectionSpy; target: cal; signalName: "selectionChanged" }
  SignalSpy { id: rangeSpy; target: cal; signalName: "selectedRangeChanged" }
  SignalSpy { id: pageSpy; target: cal; signalName: "currentPageChanged" }
  SignalSpy { id: clickedSpy; target: cal; signalName: "clicked" }
  SignalSpy { id: activatedSpy; target: cal; signalName: "activated" }
  SignalSpy { id: dateSpy; target: cal; signalName: "dateChanged" }
  SignalSpy { id: propertySpy; target: cal }

  TestCase {
    name: "Selection"
    when: windowShown

    function day(y, m, d) {
      var date = new Date(2000, m - 1, d)
      date.setFullYear(y)
      return date
    }
    function ymd(date) {
      return date && !isNaN(date.getTime())
          ? [date.getFullYear(), date.getMonth() + 1, date.getDate()] : null
    }
    // The middle of a day's cell: columns are the weekdays from Sunday (after the week column
    // when it is shown), rows the grid's six weeks below the day names (without the month header
    // the panel has seven rows).
    function cellPoint(cell) {
      const columns = cal.showWeeks ? 8 : 7, column = cell[0] + (cal.showWeeks ? 1 : 0)
      return Qt.point(cal.width * (column + 0.5) / columns, cal.height / 7 * (cell[1] + 1.5))
    }
    function clearSpies() {
      for (const spy of [selectionSpy, rangeSpy, pageSpy, clickedSpy, activatedSpy, dateSpy])
        spy.clear()
    }

    // Each case starts on Sunday 10 March 2024 (row 2, column 0; March begins on the Friday of
    // row 0 and row 5 holds 31 March to 6 April) with that day selected.
    function init() {
      cal.selectionMode = CalendarPanel.SingleSelection
      cal.maximumRangeLength = 0
      cal.neighbourDaysSelectable = true
      cal.showWeeks = false
      cal.selectedDate = day(2024, 3, 10)
      // A press off the grid, so that no case's first tap makes a double tap of the last one's.
      mouseClick(cal, cal.width / 2, 2)
    }

    function run(step) {
      var mods = step.mods || Qt.NoModifier
      if (step.tap) {
        var p = cellPoint(step.tap)
        mouseClick(cal, p.x, p.y, Qt.LeftButton, mods)
      } else if (step.doubleTap) {
        var q = cellPoint(step.doubleTap)
        mouseDoubleClickSequence(cal, q.x, q.y, Qt.LeftButton, mods)
      } else if (step.doubleTouch) {
        var t = cellPoint(step.doubleTouch)
        for (var i = 0; i < 2; ++i)
          touchEvent(cal).press(0, cal, t.x, t.y).commit().release(0, cal, t.x, t.y).commit()
      } else if (step.drag) {
        var from = cellPoint(step.drag[0]), to = cellPoint(step.drag[1])
        mousePress(cal, from.x, from.y)
        mouseMove(cal, (from.x + to.x) / 2, (from.y + to.y) / 2, -1, Qt.LeftButton)
        mouseMove(cal, to.x, to.y, -1, Qt.LeftButton)
        mouseRelease(cal, to.x, to.y)
      } else if (step.key) {
        keyClick(step.key, mods)
      } else if (step.wheel) {
        mouseWheel(cal, cal.width / 2, cal.height / 2, 0, step.wheel, Qt.NoButton, mods)
      }
    }

    function test_input_data() {
      const S = CalendarPanel.SingleSelection, R = CalendarPanel.RangeSelection,
          N = CalendarPanel.NoSelection, shift = Qt.ShiftModifier
      return [
        { tag: "single tap", mode: S, steps: [{ tap: [3, 2] }],
          range: [[2024, 3, 13], [2024, 3, 13]], page: [2024, 3],
          counts: { selection: 1, page: 0, clicked: 1, activated: 0, date: 1 } },
        { tag: "single tap on a neighbour day", weeks: true, mode: S, steps: [{ tap: [6, 5] }],
          range: [[2024, 4, 6], [2024, 4, 6]], page: [2024, 4],
          counts: { selection: 1, page: 1, clicked: 1, activated: 0, date: 1 } },
        { tag: "single tap on a neighbour day, off", weeks: true, mode: S, neighbours: false,
          steps: [{ tap: [0, 0] }], range: [[2024, 3, 10], [2024, 3, 10]], page: [2024, 3],
          counts: { selection: 0, page: 0, clicked: 0, activated: 0, date: 0 } },
        { tag: "single Shift+tap is a tap", mode: S, steps: [{ tap: [3, 2], mods: shift }],
          range: [[2024, 3, 13], [2024, 3, 13]], page: [2024, 3],
          counts: { selection: 1, page: 0, clicked: 1, activated: 0, date: 1 } },
        { tag: "single drag stays on its press", mode: S, steps: [{ drag: [[1, 2], [4, 3]] }],
          range: [[2024, 3, 11], [2024, 3, 11]], page: [2024, 3],
          counts: { selection: 1, page: 0, clicked: 1, activated: 0, date: 1 } },
        { tag: "single double tap", mode: S, steps: [{ doubleTap: [3, 2] }],
          range: [[2024, 3, 13], [2024, 3, 13]], page: [2024, 3],
          counts: { selection: 1, page: 0, clicked: 2, activated: 1, date: 1 } },
        { tag: "single double touch", mode: S, steps: [{ doubleTouch: [3, 2] }],
          range: [[2024, 3, 13], [2024, 3, 13]], page: [2024, 3],
          counts: { selection: 1, page: 0, clicked: 2, activated: 1, date: 1 } },
        { tag: "single key", mode: S, steps: [{ key: Qt.Key_Right }],
          range: [[2024, 3, 11], [2024, 3, 11]], page: [2024, 3],
          counts: { selection: 1, page: 0, clicked: 0, activated: 0 } },
        { tag: "single Return", mode: S, steps: [{ key: Qt.Key_Return }],
          range: [[2024, 3, 10], [2024, 3, 10]], page: [2024, 3],
          counts: { selection: 0, page: 0, clicked: 0, activated: 1, date: 0 } },
        { tag: "single wheel down", mode: S, steps: [{ wheel: -120 }],
          range: [[2024, 4, 10], [2024, 4, 10]], page: [2024, 4],
          counts: { selection: 1, page: 1, clicked: 0, activated: 0 } },
        { tag: "single wheel, small steps", mode: S,
          steps: [{ wheel: 40 }, { wheel: 40 }, { wheel: 40 }, { wheel: 40 }],
          range: [[2024, 2, 10], [2024, 2, 10]], page: [2024, 2],
          counts: { selection: 1, page: 1, clicked: 0, activated: 0 } },
        { tag: "single Ctrl+wheel", mode: S, steps: [{ wheel: 120, mods: Qt.ControlModifier }],
          range: [[2023, 3, 10], [2023, 3, 10]], page: [2023, 3],
          counts: { selection: 1, page: 1, clicked: 0, activated: 0 } },

        { tag: "range tap", mode: R, steps: [{ tap: [3, 2] }],
          range: [[2024, 3, 13], [2024, 3, 13]], page: [2024, 3],
          counts: { selection: 1, page: 0, clicked: 1, activated: 0, date: 1 } },
        { tag: "range Shift+tap", mode: R, steps: [{ tap: [1, 2] }, { tap: [4, 3], mods: shift }],
          range: [[2024, 3, 11], [2024, 3, 21]], page: [2024, 3],
          counts: { selection: 2, page: 0, clicked: 2, activated: 0, date: 2 } },
        { tag: "range Shift+tap backwards", mode: R,
          steps: [{ tap: [4, 3] }, { tap: [1, 2], mods: shift }],
          range: [[2024, 3, 11], [2024, 3, 21]], page: [2024, 3],
          counts: { selection: 2, page: 0, clicked: 2, activated: 0, date: 2 } },
        { tag: "range Shift+tap on a neighbour day", weeks: true, mode: R, steps: [{ tap: [6, 5], mods: shift }],
          range: [[2024, 3, 10], [2024, 4, 6]], page: [2024, 4],
          counts: { selection: 1, page: 1, clicked: 1, activated: 0, date: 1 } },
        { tag: "range drag", mode: R, steps: [{ drag: [[1, 2], [4, 3]] }],
          range: [[2024, 3, 11], [2024, 3, 21]], page: [2024, 3],
          counts: { selection: 3, page: 0, clicked: 1, activated: 0 } },
        { tag: "range drag back over its start", mode: R, steps: [{ drag: [[4, 3], [1, 2]] }],
          range: [[2024, 3, 11], [2024, 3, 21]], page: [2024, 3],
          counts: { clicked: 1, activated: 0 } },
        { tag: "range Shift+keys", mode: R,
          steps: [{ key: Qt.Key_Right, mods: shift }, { key: Qt.Key_Down, mods: shift }],
          range: [[2024, 3, 10], [2024, 3, 18]], page: [2024, 3],
          counts: { selection: 2, page: 0, clicked: 0, activated: 0 } },
        { tag: "range plain key starts anew", mode: R,
          steps: [{ key: Qt.Key_Right, mods: shift }, { key: Qt.Key_Right }],
          range: [[2024, 3, 12], [2024, 3, 12]], page: [2024, 3],
          counts: { selection: 2, page: 0, clicked: 0, activated: 0 } },
        { tag: "range Shift+PageDown", mode: R, steps: [{ key: Qt.Key_PageDown, mods: shift }],
          range: [[2024, 3, 10], [2024, 4, 10]], page: [2024, 4],
          counts: { selection: 1, page: 1, clicked: 0, activated: 0 } },
        { tag: "range wheel moves the page alone", mode: R, steps: [{ wheel: -120 }],
          range: [[2024, 3, 10], [2024, 3, 10]], page: [2024, 4],
          counts: { selection: 0, page: 1, clicked: 0, activated: 0 } },
        { tag: "range Shift+tap beyond the limit", mode: R, limit: 3,
          steps: [{ tap: [1, 2] }, { tap: [4, 3], mods: shift }],
          range: [[2024, 3, 11], [2024, 3, 11]], page: [2024, 3],
          counts: { selection: 1, page: 0, clicked: 1, activated: 0, date: 1 } },
        { tag: "range drag stops at the limit", mode: R, limit: 3,
          steps: [{ drag: [[1, 2], [4, 3]] }],
          range: [[2024, 3, 11], [2024, 3, 13]], page: [2024, 3],
          counts: { page: 0, clicked: 1, activated: 0 } },
        { tag: "range double tap", mode: R, steps: [{ doubleTap: [3, 2] }],
          range: [[2024, 3, 13], [2024, 3, 13]], page: [2024, 3],
          counts: { selection: 1, page: 0, clicked: 2, activated: 1, date: 1 } },

        { tag: "none tap", mode: N, steps: [{ tap: [3, 2] }], range: null, page: [2024, 3],
          counts: { selection: 0, page: 0, clicked: 1, activated: 0, date: 0 } },
        { tag: "none tap on a neighbour day", weeks: true, mode: N, steps: [{ tap: [6, 5] }], range: null,
          page: [2024, 3], counts: { selection: 0, page: 0, clicked: 0, activated: 0, date: 0 } },
        { tag: "none arrow browses", mode: N, steps: [{ key: Qt.Key_Right }], range: null,
          page: [2024, 4], counts: { selection: 0, page: 1, clicked: 0, activated: 0 } },
        { tag: "none Home browses a year", mode: N, steps: [{ key: Qt.Key_Home }], range: null,
          page: [2025, 3], counts: { selection: 0, page: 1, clicked: 0, activated: 0 } },
        { tag: "none Return", mode: N, steps: [{ key: Qt.Key_Return }], range: null,
          page: [2024, 3], counts: { selection: 0, page: 0, clicked: 0, activated: 0 } },
        { tag: "none wheel", mode: N, steps: [{ wheel: -240 }], range: null, page: [2024, 5],
          counts: { selection: 0, page: 1, clicked: 0, activated: 0 } },
      ]
    }
    function test_input(data) {
      cal.selectionMode = data.mode
      if (data.limit) cal.maximumRangeLength = data.limit
      if (data.neighbours === false) cal.neighbourDaysSelectable = false
      cal.showWeeks = data.weeks === true  // the neighbouring months' days are shown with it
      clearSpies()
      for (const step of data.steps) run(step)
      if (data.range) {
        compare([ymd(cal.selectionStart), ymd(cal.selectionEnd)], data.range, "range")
      } else {
        compare(ymd(cal.selectionStart), null, "no selection")
        compare(ymd(cal.selectionEnd), null)
      }
      compare([cal.yearShown, cal.monthShown], data.page, "page")
      const spies = { selection: selectionSpy, page: pageSpy, clicked: clickedSpy,
                      activated: activatedSpy, date: dateSpy }
      for (const name in data.counts) compare(spies[name].count, data.counts[name], name)
      compare(rangeSpy.count, selectionSpy.count, "selectedRangeChanged with selectionChanged")
      if (rangeSpy.count > 0) {
        const last = Array.from(rangeSpy.signalArguments[rangeSpy.count - 1])
        compare([ymd(last[0]), ymd(last[1])], data.range, "the range told last")
      }
      if (pageSpy.count > 0)
        compare(Array.from(pageSpy.signalArguments[pageSpy.count - 1]), data.page, "the page told last")
    }

    // The tapped day's date, and the double tap's, is the day tapped.
    function test_clicked_and_activated_carry_the_day() {
      run({ doubleTap: [4, 3] })
      compare(ymd(clickedSpy.signalArguments[clickedSpy.count - 1][0]), [2024, 3, 21])
      compare(ymd(activatedSpy.signalArguments[0][0]), [2024, 3, 21])
    }

    // The page methods in each mode: in SingleSelection the date goes along to the same day (or
    // as far before the end of a shorter month), in the others the page moves alone.
    function test_page_methods_data() {
      const S = CalendarPanel.SingleSelection, R = CalendarPanel.RangeSelection,
          N = CalendarPanel.NoSelection
      const today = new Date()
      const todays = [today.getFullYear(), today.getMonth() + 1]
      var rows = []
      for (const [mode, name] of [[S, "single"], [R, "range"], [N, "none"]]) {
        // The range after the date has gone to that day: it in SingleSelection, the one before
        // in RangeSelection, none in NoSelection.
        const moves = date => mode === S ? [date, date]
            : mode === R ? [[2024, 3, 31], [2024, 3, 31]] : null
        rows.push(
          { tag: name + " setCurrentPage", mode: mode, call: c => c.setCurrentPage(2025, 2),
            page: [2025, 2], range: moves([2025, 2, 28]) },
          { tag: name + " showNextMonth", mode: mode, call: c => c.showNextMonth(),
            page: [2024, 4], range: moves([2024, 4, 30]) },
          { tag: name + " showPreviousMonth", mode: mode, call: c => c.showPreviousMonth(),
            page: [2024, 2], range: moves([2024, 2, 29]) },
          { tag: name + " showNextYear", mode: mode, call: c => c.showNextYear(),
            page: [2025, 3], range: moves([2025, 3, 31]) },
          { tag: name + " showPreviousYear", mode: mode, call: c => c.showPreviousYear(),
            page: [2023, 3], range: moves([2023, 3, 31]) },
          { tag: name + " showSelectedDate", mode: mode,
            call: c => { c.setCurrentPage(2030, 7); c.showSelectedDate() },
            page: mode === N ? [2030, 7] : mode === S ? [2030, 7] : [2024, 3],
            range: moves([2030, 7, 31]) },
          { tag: name + " showTodaysMonth", mode: mode, call: c => c.showTodaysMonth(),
            page: todays, range: mode === R ? [[2024, 3, 31], [2024, 3, 31]] : undefined })
      }
      return rows
    }
    function test_page_methods(data) {
      cal.selectedDate = day(2024, 3, 31)
      cal.selectionMode = data.mode
      clearSpies()
      data.call(cal)
      compare([cal.yearShown, cal.monthShown], data.page, "page")
      if (data.range !== undefined)
        compare(data.range === null ? ymd(cal.selectionStart)
                                    : [ymd(cal.selectionStart), ymd(cal.selectionEnd)],
                data.range, "range")
      verify(pageSpy.count >= 1, "currentPageChanged")
      compare(Array.from(pageSpy.signalArguments[pageSpy.count - 1]), data.page)
      compare(dateSpy.count > 0, data.mode === CalendarPanel.SingleSelection,
              "dateChanged only where the date goes along")
    }

    function test_page_methods_refuse_beyond_the_years() {
      cal.selectedDate = day(9999, 12, 5)
      clearSpies()
      cal.showNextMonth()
      compare([cal.yearShown, cal.monthShown], [9999, 12])
      ignoreWarning(/page 10000-1 is outside/)
      cal.setCurrentPage(10000, 1)
      ignoreWarning(/page 2024-13 is outside/)
      cal.setCurrentPage(2024, 13)
      compare([cal.yearShown, cal.monthShown], [9999, 12])
      compare(pageSpy.count, 0)
    }

    function test_setSelectedRange() {
      cal.selectionMode = CalendarPanel.RangeSelection
      clearSpies()
      cal.setSelectedRange(day(2024, 5, 20), day(2024, 5, 3))
      compare([ymd(cal.selectionStart), ymd(cal.selectionEnd)], [[2024, 5, 3], [2024, 5, 20]])
      compare(ymd(cal.selectedDate), [2024, 5, 20], "the end is the current date")
      compare([selectionSpy.count, pageSpy.count, dateSpy.count], [1, 1, 1])
      cal.maximumRangeLength = 5
      compare([ymd(cal.selectionStart), ymd(cal.selectionEnd)], [[2024, 5, 3], [2024, 5, 7]],
              "a shorter limit cuts the range after its start")
      ignoreWarning(/cannot be selected/)
      cal.setSelectedRange(day(2024, 6, 1), day(2024, 6, 9))
      compare(ymd(cal.selectionEnd), [2024, 5, 7], "refused")
      cal.selectionMode = CalendarPanel.SingleSelection
      ignoreWarning(/needs RangeSelection/)
      cal.setSelectedRange(day(2024, 6, 1), day(2024, 6, 2))
      compare(ymd(cal.selectionStart), ymd(cal.selectedDate))
    }

    function test_property_data() {
      return [
        { tag: "selectionMode", value: CalendarPanel.RangeSelection,
          initial: CalendarPanel.SingleSelection },
        { tag: "maximumRangeLength", value: 7, initial: 0 },
        { tag: "neighbourDaysSelectable", value: false, initial: true },
      ]
    }
    // The widget's defaults; each notifies once per change.
    function test_property(data) {
      compare(cal[data.tag], data.initial)
      propertySpy.signalName = data.tag + "Changed"
      propertySpy.clear()
      cal[data.tag] = data.value
      cal[data.tag] = data.value
      compare(cal[data.tag], data.value)
      compare(propertySpy.count, 1)
    }

    function test_refused_values_data() {
      return [
        { tag: "selectionMode", value: 3, warning: /none of the three modes/ },
        { tag: "maximumRangeLength", value: -1, warning: /is negative/ },
      ]
    }
    function test_refused_values(data) {
      const before = cal[data.tag]
      propertySpy.signalName = data.tag + "Changed"
      propertySpy.clear()
      ignoreWarning(data.warning)
      cal[data.tag] = data.value
      compare(cal[data.tag], before)
      compare(propertySpy.count, 0)
    }

    // A mode change starts with the current date selected, and tells the selection.
    function test_mode_change_tells_the_selection() {
      clearSpies()
      cal.selectionMode = CalendarPanel.NoSelection
      compare(selectionSpy.count, 1)
      cal.selectionMode = CalendarPanel.RangeSelection
      compare(selectionSpy.count, 2)
      compare([ymd(cal.selectionStart), ymd(cal.selectionEnd)], [[2024, 3, 10], [2024, 3, 10]])
    }

    SignalSpy { id: localeSpy; target: cal; signalName: "localeChanged" }
    // The names follow the item's locale: the header's month and the day names change with it,
    // and a reset brings back the program's default.
    function test_locale() {
      compare(cal.locale.name, Qt.locale().name, "the default locale")
      cal.showDate = true
      cal.useLongDate = true
      cal.dayNameFormat = CalendarPanel.LongNames
      waitForRendering(cal)
      const before = grabImage(cal)
      localeSpy.clear()
      cal.locale = Qt.locale("de_DE")
      cal.locale = Qt.locale("de_DE")
      compare(localeSpy.count, 1)
      compare(cal.locale.name, "de_DE")
      waitForRendering(cal)
      verify(!before.equals(grabImage(cal)), "names in German")
      cal.locale = undefined
      compare(localeSpy.count, 2)
      compare(cal.locale.name, Qt.locale().name)
      waitForRendering(cal)
      verify(before.equals(grabImage(cal)), "the default's names again")
      cal.showDate = false
      cal.useLongDate = false
      cal.dayNameFormat = CalendarPanel.LeadingChars
    }

    // The tooltip follows the day under a mouse that rests while the month changes.
    function test_hovered_tooltip_follows_the_month() {
      cal.holidays = ["4/14/"]  // the day at row 2, column 0 of April 2024
      const p = cellPoint([0, 2])
      mouseMove(cal, p.x, p.y)
      compare(cal.hoveredToolTip, "")
      keyClick(Qt.Key_PageDown)
      compare(cal.hoveredToolTip, "Holiday")
      mouseWheel(cal, p.x, p.y, 0, 120)
      compare(cal.hoveredToolTip, "", "back in March")
      cal.holidays = []
      mouseMove(root, root.width - 2, root.height - 2)
    }
  }
}
