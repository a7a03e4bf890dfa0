// The item's selection modes, ranges, shown month and locale, and the methods that move the page.
#include <QPointer>

#include "CalendarPanel.h"
#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/qt/Conversions.h"

namespace calpanel::quick {

CalendarPanel::SelectionMode CalendarPanel::selectionMode() const {
  return static_cast<SelectionMode>(panel()->GetSelectionMode());
}

void CalendarPanel::setSelectionMode(SelectionMode mode) {
  // QML can store any number in an enumeration, so the range is tested before the cast, which
  // counts on Calpnl::TSelectionMode having the same numbering.
  if (mode < NoSelection || mode > RangeSelection) {
    qWarning("CalendarPanel: selectionMode %d is none of the three modes; kept",
             static_cast<int>(mode));
    return;
  }
  // Run through change() because a new mode may alter the selection as well, and the signals of
  // both have to follow.
  change([&] { panel()->SetSelectionMode(static_cast<Calpnl::TSelectionMode>(mode)); });
}

QDate CalendarPanel::selectionStart() const {
  return vcl::ToQDate(panel()->GetSelectionStart());
}

QDate CalendarPanel::selectionEnd() const {
  return vcl::ToQDate(panel()->GetSelectionEnd());
}

void CalendarPanel::setSelectedRange(QDate first, QDate last) {
  // These branches only word the warning, and only the first that applies: an invalid date in
  // SingleSelection is told as the wrong mode. None returns, since the panel itself has to refuse
  // the range for the beep to sound.
  if (selectionMode() != RangeSelection)
    qWarning("CalendarPanel: setSelectedRange needs RangeSelection; kept");
  else if (!first.isValid() || !last.isValid())
    qWarning("CalendarPanel: setSelectedRange with an invalid date; kept");
  else if (!panel()->IsRangeSelectable(vcl::ToDateTime(first), vcl::ToDateTime(last)))
    qWarning(
        "CalendarPanel: %s..%s cannot be selected (outside the date range, over an unavailable "
        "day or longer than maximumRangeLength); kept",
        qPrintable(first.toString(Qt::ISODate)), qPrintable(last.toString(Qt::ISODate)));
  // Refused with the beep.
  change([&] { panel()->SetSelectedRange(vcl::ToDateTime(first), vcl::ToDateTime(last)); });
}

int CalendarPanel::maximumRangeLength() const {
  return panel()->GetMaxRangeLength();
}

void CalendarPanel::setMaximumRangeLength(int days) {
  if (days < 0) {
    qWarning("CalendarPanel: maximumRangeLength %d is negative; kept", days);
    // Unlike a wrong page or range, a negative length never reaches the panel.
    return;
  }
  change([&] { panel()->SetMaxRangeLength(days); });
}

bool CalendarPanel::neighbourDaysSelectable() const {
  return panel()->GetNeighbourDaysSelectable();
}

void CalendarPanel::setNeighbourDaysSelectable(bool value) {
  change([&] { panel()->SetNeighbourDaysSelectable(value); });
}

int CalendarPanel::yearShown() const {
  return panel()->GetYearShown();
}

int CalendarPanel::monthShown() const {
  return panel()->GetMonthShown();
}

void CalendarPanel::setCurrentPage(int year, int month) {
  // Warns without returning, so that the panel can refuse the page with its beep. Month 13 is
  // warned about here; a valid month with no day to choose gets no warning and is left to the
  // panel.
  if (year < 1 || year > 9999 || month < 1 || month > 12)
    qWarning("CalendarPanel: page %d-%d is outside 0001-01..9999-12; kept", year, month);
  change([&] { panel()->SetCurrentPage(year, month); });
}

void CalendarPanel::showNextMonth() {
  // The panel works out the step; change() compares afterwards, so a refused step emits no
  // currentPageChanged.
  change([&] { panel()->ShowNextMonth(); });
}

void CalendarPanel::showPreviousMonth() {
  change([&] { panel()->ShowPreviousMonth(); });
}

void CalendarPanel::showNextYear() {
  change([&] { panel()->ShowNextYear(); });
}

void CalendarPanel::showPreviousYear() {
  change([&] { panel()->ShowPreviousYear(); });
}

void CalendarPanel::showSelectedDate() {
  change([&] { panel()->ShowSelectedDate(); });
}

void CalendarPanel::showTodaysMonth() {
  change([&] { panel()->ShowToday(); });
}

void CalendarPanel::setLocale(const QLocale& value) {
  if (value == FLocale) return;
  // Must come before LocaleChanged(): the names are read through ItemLocale(), which returns
  // FLocale, and would otherwise still be the old ones.
  FLocale = value;
  panel()->LocaleChanged();  // reads the names again and repaints
  // Emitted by hand because this setter does not go through change().
  emit localeChanged();
}

void CalendarPanel::resetLocale() {
  // QLocale() is the default at the time of this call, so a default set since the item was made is
  // picked up.
  setLocale(QLocale());
}

}  // namespace calpanel::quick
