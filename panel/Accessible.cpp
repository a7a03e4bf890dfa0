// What screen readers are told about the panel: the shown month as a table of six weeks by
// seven days, each cell named by its full date, with the day names and, while shown, the week
// numbers as headers.
#include "calpanel/panel/CalendarTexts.h"
#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/Accessibility.h"

namespace Calpnl {

namespace {

// Keeps no copy of anything: each answer is worked out from the panel's state at the time of the
// call, so a change of month or mode needs no refresh here. Rows and columns count from 0 and grid
// indices from 1, so row 2, column 3 is index 18.
class TCalenPnlTable : public vcl::TAccessibleTable {
 public:
  explicit TCalenPnlTable(const TCalenPnl& panel) : FPanel(panel) {}

  std::string Caption() const override {
    return MonthHeaderText(FPanel.GetCalendarDate(), true, FPanel.GetLocaleNames());
  }
  int RowCount() const override { return 6; }
  int ColumnCount() const override { return 7; }
  // The names run from Sunday.
  std::string ColumnHeader(int column) const override {
    // FirstDayOfWeek is 0 for Sunday while the name tables start at 1. With Monday first (1),
    // column 6 gives (1 + 6) % 7 + 1 = 1, Sunday.
    const int day = (FPanel.GetFirstDayOfWeek() + column) % 7 + 1;
    const vcl::TLocaleNames* names = FPanel.GetLocaleNames();
    return names ? names->LongDays[day] : vcl::LongDayNames[day];
  }
  std::string RowHeader(int row) const override {
    if (!FPanel.GetShowWeeks()) return {};
    // The row's first day of the shown month supplies the week number, as the cells before it may
    // be empty. A row without such a day gets no header.
    for (int column = 0; column < 7; ++column) {
      const int index = row * 7 + column + 1;
      if (Kind(index) == calendar::TCellKind::ShownMonth)
        return std::string(WeekHeading(German())) + " " +
               vcl::IntToStr(FPanel.WeekNo(DateOf(index)));
    }
    return {};
  }
  vcl::TAccessibleCell Cell(int row, int column) const override {
    const int index = row * 7 + column + 1;
    const calendar::TCellKind kind = Kind(index);
    const TDateTime date = DateOf(index);
    vcl::TAccessibleCell cell;
    // This test comes before the date is formatted: beside January 0001 or December 9999 the
    // neighbouring days lie outside the calendar's years. Such a cell goes back without a name,
    // like an empty one.
    if (kind == calendar::TCellKind::Empty || date < vcl::EncodeDate(1, 1, 1) ||
        date > vcl::EncodeDate(9999, 12, 31))
      return cell;
    cell.Offered = true;
    cell.Name = LongDate(date);
    const bool unavailable = FPanel.IsCellUnavailable(index);
    // A day of the shown month counts as selectable even in smNone, where a press on it still
    // raises OnDayClick. A neighbouring month's day needs both the option and a mode that takes
    // dates.
    cell.Selectable = !unavailable && (kind == calendar::TCellKind::ShownMonth ||
                                       (FPanel.GetNeighbourDaysSelectable() &&
                                        FPanel.GetSelectionMode() != TSelectionMode::smNone));
    cell.Selected = !unavailable && FPanel.IsCellSelected(index);
    cell.Current =
        FPanel.GetSelectionMode() != TSelectionMode::smNone && index == FPanel.GetIndexFromDate();
    cell.Rect = FPanel.GetRectFromIndex(index);
    return cell;
  }

  // A range: "10 March 2024 to 14 March 2024, 5 days".
  std::string SelectionSummary() const override {
    // The mode is tested first because the two optionals are dereferenced below without a check.
    if (FPanel.GetSelectionMode() != TSelectionMode::smRange) return {};
    const TDateTime start = *FPanel.GetSelectionStart(), end = *FPanel.GetSelectionEnd();
    // Both ends count: from the 10th to the 14th the difference is 4, which makes 5 days.
    const auto days = static_cast<int>(end - start) + 1;
    const std::string length = vcl::IntToStr(days) + (German() ? (days == 1 ? " Tag" : " Tage")
                                                               : (days == 1 ? " day" : " days"));
    return LongDate(start) + (German() ? " bis " : " to ") + LongDate(end) + ", " + length;
  }

  std::string CellDescription(int row, int column) const override {
    const int index = row * 7 + column + 1;
    const calendar::TMonthGrid& grid = FPanel.GetMonthGrid();
    if (grid.Cells[index].Kind == calendar::TCellKind::Empty) return {};
    std::string text;
    const auto add = [&text](const char* fact) {
      text += (text.empty() ? "" : ", ") + std::string(fact);
    };
    if (FPanel.IsCellUnavailable(index)) add(German() ? "Nicht w\u00e4hlbar" : "Unavailable");
    if (FPanel.IsCellToday(index)) add(German() ? "Heute" : "Today");
    if (grid.Cells[index].Kind == calendar::TCellKind::OtherMonth) {
      // First is the index of day 1, so with First at 4, cells 1 to 3 belong to the previous month
      // and any other cell of this kind to the next.
      const bool before = index < grid.First;
      if (German())
        add(before ? "Tag des Vormonats" : "Tag des Folgemonats");
      else
        add(before ? "Day of the previous month" : "Day of the next month");
      // Leaves before the list checks, which pair the day's text with the shown month: a
      // neighbouring 31st would otherwise be looked up as the shown month's 31st.
      return WithDescription(text, index);
    }
    const std::string dayText(grid.DayText(index));
    if (FPanel.CheckHoliday(FPanel.GetHolidays(), dayText, FPanel.GetMonth()))
      add(German() ? "Feiertag" : "Holiday");
    if (FPanel.CheckHoliday(FPanel.GetMarkdays(), dayText, FPanel.GetMonth()))
      add(German() ? "Markierter Tag" : "Marked day");
    return WithDescription(text, index);
  }

 private:
  // Names and format have to come from the same source: the window's names with the window's
  // format, or the process's tables with theirs.
  std::string LongDate(TDateTime date) const {
    const vcl::TLocaleNames* names = FPanel.GetLocaleNames();
    return names ? vcl::FormatDateTime(FPanel.GetLongDateFormat(), date, *names)
                 : vcl::FormatDateTime(vcl::LongDateFormat(), date);
  }
  // A decorated day's own description comes last.
  std::string WithDescription(std::string text, int index) const {
    const TDayDecoration* decoration = FPanel.GetCellDecoration(index);
    if (!decoration || decoration->Description.empty()) return text;
    return text + (text.empty() ? "" : ", ") + decoration->Description;
  }
  bool German() const { return FPanel.GetGermanDate(); }
  calendar::TCellKind Kind(int index) const { return FPanel.GetMonthGrid().Cells[index].Kind; }
  // Cell index minus the index of day 1 is the day's distance from the 1st.
  TDateTime DateOf(int index) const {
    // With First at 4, index 4 gives the 1st itself and index 1 gives 1 - 4 = -3, three days
    // before it.
    return vcl::EncodeDate(static_cast<Word>(FPanel.GetYear()),
                           static_cast<Word>(FPanel.GetMonth()), 1) +
           (index - FPanel.GetMonthGrid().First);
  }
  // A plain reference is enough, since the panel owns this table and so outlives it.
  const TCalenPnl& FPanel;
};

}  // namespace

const vcl::TAccessibleTable* TCalenPnl::GetAccessibleTable() const {
  // Made on the first request and then reused; the panel keeps ownership, so callers must not
  // delete the pointer.
  if (!FAccessibleTable) FAccessibleTable = std::make_unique<TCalenPnlTable>(*this);
  return FAccessibleTable.get();
}

}  // namespace Calpnl
