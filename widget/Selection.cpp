// The widget's selection modes, ranges and shown month, and the slots that move it.
#include <QMetaEnum>
#include <QPointer>

#include "calpanel/CalendarPanel.h"
#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/qt/Conversions.h"

namespace calpanel {

CalendarPanel::SelectionMode CalendarPanel::selectionMode() const {
  // The cast relies on both enums numbering their modes alike; setSelectionMode casts back the
  // same way.
  return static_cast<SelectionMode>(panel()->GetSelectionMode());
}

void CalendarPanel::setSelectionMode(SelectionMode mode) {
  if (refusedHere("selectionMode")) return;
  // An enum argument can carry a number that names no mode, so the range is tested before the cast
  // to the panel's type. The test needs NoSelection to be the lowest value and RangeSelection the
  // highest.
  if (mode < NoSelection || mode > RangeSelection) {
    qWarning("calpanel::CalendarPanel: selectionMode %d is none of the three modes; kept",
             static_cast<int>(mode));
    return;
  }
  // Comes after the range test, so valueToKey is given a mode that has a name; for an unknown
  // value it returns null, which %s must not get.
  if (m_singleSelectionOnly && mode != SingleSelection) {
    qWarning(
        "calpanel::DateEdit: its calendar takes single dates; selectionMode %s refused, "
        "SingleSelection kept",
        QMetaEnum::fromType<SelectionMode>().valueToKey(mode));
    return;
  }
  // Setting the mode already in force emits no signal.
  if (mode == selectionMode()) return;
  panel()->SetSelectionMode(static_cast<Calpnl::TSelectionMode>(mode));
  // A slot of selectionModeChanged may delete the widget, and noteChanges would then run on a dead
  // object.
  const QPointer<CalendarPanel> alive(this);
  emit selectionModeChanged(mode);
  if (alive) noteChanges();
}

QDate CalendarPanel::selectionStart() const {
  return vcl::ToQDate(panel()->GetSelectionStart());
}

QDate CalendarPanel::selectionEnd() const {
  return vcl::ToQDate(panel()->GetSelectionEnd());
}

void CalendarPanel::setSelectedRange(QDate first, QDate last) {
  if (refusedHere("selectedRange")) return;
  // These branches only warn of the first reason that applies; none returns, so the panel still
  // gets the call below and decides for itself. Validity is tested ahead of IsRangeSelectable, so
  // that one is asked about valid dates only.
  if (selectionMode() != RangeSelection)
    qWarning("calpanel::CalendarPanel: setSelectedRange needs RangeSelection; kept");
  else if (!first.isValid() || !last.isValid())
    qWarning("calpanel::CalendarPanel: setSelectedRange with an invalid date; kept");
  else if (!panel()->IsRangeSelectable(vcl::ToDateTime(first), vcl::ToDateTime(last)))
    qWarning(
        "calpanel::CalendarPanel: %s..%s cannot be selected (outside the date range, over an "
        "unavailable day or longer than maximumRangeLength); kept",
        qPrintable(first.toString(Qt::ISODate)), qPrintable(last.toString(Qt::ISODate)));
  // Refused with the beep; a slot of the range's dateChanged may destroy the widget.
  notedAfter([&](Calpnl::TCalenPnl& p) {
    p.SetSelectedRange(vcl::ToDateTime(first), vcl::ToDateTime(last));
  });
}

int CalendarPanel::maximumRangeLength() const {
  return panel()->GetMaxRangeLength();
}

void CalendarPanel::setMaximumRangeLength(int days) {
  if (refusedHere("maximumRangeLength")) return;
  // Zero passes this test and goes to the panel like any positive length.
  if (days < 0) {
    qWarning("calpanel::CalendarPanel: maximumRangeLength %d is negative; kept", days);
    return;
  }
  if (days == maximumRangeLength()) return;
  panel()->SetMaxRangeLength(days);
  const QPointer<CalendarPanel> alive(this);
  emit maximumRangeLengthChanged(days);
  if (alive) noteChanges();
}

bool CalendarPanel::neighbourDaysSelectable() const {
  return panel()->GetNeighbourDaysSelectable();
}

void CalendarPanel::setNeighbourDaysSelectable(bool value) {
  if (refusedHere("neighbourDaysSelectable") || value == neighbourDaysSelectable()) return;
  panel()->SetNeighbourDaysSelectable(value);
  // Nothing touches the widget after this emit, so no QPointer guard is needed here.
  emit neighbourDaysSelectableChanged(value);
}

// The call may raise the panel's date change, whose slots may destroy the widget.
void CalendarPanel::notedAfter(const std::function<void(Calpnl::TCalenPnl&)>& call) {
  // Taken before the call, since afterwards this may already dangle; a QPointer turns null when
  // its object is destroyed. The callers do nothing after notedAfter returns, so they need no
  // guard of their own.
  const QPointer<CalendarPanel> alive(this);
  call(*panel());
  if (alive) noteChanges();
}

int CalendarPanel::yearShown() const {
  return panel()->GetYearShown();
}

int CalendarPanel::monthShown() const {
  return panel()->GetMonthShown();
}

void CalendarPanel::setCurrentPage(int year, int month) {
  if (refusedHere("currentPage")) return;
  if (year < 1 || year > 9999 || month < 1 || month > 12)
    qWarning("calpanel::CalendarPanel: page %d-%d is outside 0001-01..9999-12; kept", year, month);
  // Runs after the warning too: year 2024 with month 13 is warned of and still handed to the
  // panel. Capturing by reference is sound because notedAfter calls the lambda before it returns.
  notedAfter([&](Calpnl::TCalenPnl& p) { p.SetCurrentPage(year, month); });
}

void CalendarPanel::showNextMonth() {
  if (refusedHere("currentPage")) return;
  // std::function invokes the member pointer on the panel reference that notedAfter passes, so no
  // lambda is needed.
  notedAfter(&Calpnl::TCalenPnl::ShowNextMonth);
}

void CalendarPanel::showPreviousMonth() {
  if (refusedHere("currentPage")) return;
  notedAfter(&Calpnl::TCalenPnl::ShowPreviousMonth);
}

void CalendarPanel::showNextYear() {
  if (refusedHere("currentPage")) return;
  notedAfter(&Calpnl::TCalenPnl::ShowNextYear);
}

void CalendarPanel::showPreviousYear() {
  if (refusedHere("currentPage")) return;
  notedAfter(&Calpnl::TCalenPnl::ShowPreviousYear);
}

void CalendarPanel::showSelectedDate() {
  // The slots that move the page share the name currentPage in refusedHere, as setCurrentPage
  // does.
  if (refusedHere("currentPage")) return;
  notedAfter(&Calpnl::TCalenPnl::ShowSelectedDate);
}

void CalendarPanel::showToday() {
  if (refusedHere("currentPage")) return;
  notedAfter(&Calpnl::TCalenPnl::ShowToday);
}

}  // namespace calpanel
