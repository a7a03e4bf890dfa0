// The calendar panel: one month as a six-by-seven grid, with the month header, the day
// names, an optional week column and one selected date.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calpanel/calendar/Convention.h"
#include "calpanel/calendar/KeyMoves.h"
#include "calpanel/calendar/MonthGrid.h"
#include "calpanel/calendar/PageMoves.h"
#include "calpanel/panel/CalendarLayout.h"
#include "calpanel/panel/Decorations.h"
#include "calpanel/vcl/Accessibility.h"
#include "calpanel/vcl/Buttons.h"
#include "calpanel/vcl/Classes.h"
#include "calpanel/vcl/ExtCtrls.h"
#include "calpanel/vcl/Graphics.h"
#include "calpanel/vcl/System.h"
#include "calpanel/vcl/Types.h"

namespace Calpnl {

using vcl::TColor;
using vcl::TDateTime;
using vcl::TRect;
using vcl::Word;

// Leading characters of each day name that the day header shows: 1, 2 or 3.
enum TDayWidth : std::uint8_t { dw1Char = 0, dw2Char = 1, dw3Char = 2 };
extern const vcl::TTypeInfo DayWidthType;  // its names, for stored forms

// Where the colours of the texts come from. Fixed: black texts, teal week numbers, the four
// day colours as set. System: the font's colour and the window's palette (its disabled colours
// while the panel is disabled); on a dark face the colours the program has not set are made
// readable, keeping their hue, and the month buttons' arrows take the buttons' text colour.
enum class TColorSource : std::uint8_t { Fixed, System };

// Where the day and month names and the full dates come from. Process: the locale tables
// (ShortDayNames, ...) as they stand. Window: the locale of the panel's window, read when the
// source is set and again when LocaleChanged is called.
enum class TLocaleSource : std::uint8_t { Process, Window };

// What the day header shows: the leading DayWidth characters of the short names (the panel's
// own way), or the locale's narrow (without them, the first character), short or long names
// whole. Scripts whose short names share their first letters need one of the last three.
enum class TDayNameFormat : std::uint8_t { dnLeading, dnNarrow, dnShort, dnLong };

// How the panel takes dates. smSingle: one selected date, the panel's own way. smRange: the days
// from a start to an end, extended from an anchor by Shift with the keys and the mouse and by
// dragging. smNone: the panel shows months and takes no date; every key browses months.
enum class TSelectionMode : std::uint8_t { smNone, smSingle, smRange };
extern const vcl::TTypeInfo SelectionModeType;  // its names, for stored forms

// An event about one day: a press on it, or its activation (a double click, Return or Enter).
using TDateEvent = std::function<void(vcl::TObject* Sender, TDateTime Date)>;

// Days of the months 1..12 in a common year; the leap day is added by DaysInMonth.
extern const vcl::TIndexed<int, 1, 12> DAYS_IN_MONTH;

// The weekdays, as the week-rule properties name them.
enum TCalDayOfWeek : std::uint8_t {
  dowSunday,
  dowMonday,
  dowTuesday,
  dowWednesday,
  dowThursday,
  dowFriday,
  dowSaturday
};
using TCalDayOfWeeks = vcl::TSet<TCalDayOfWeek>;
extern const vcl::TTypeInfo CalDayOfWeekType;   // its names, for stored forms
extern const vcl::TTypeInfo CalDayOfWeeksType;  // a set of them
extern const vcl::TTypeInfo CalDateType;        // a whole day of 0001..9999, as its serial day

struct TDateRec {
  Word Year;
  Word Month;
  Word Day;
};

// The two month-step buttons.
class TCalButton : public vcl::TBitBtn {
 public:
  using vcl::TBitBtn::TBitBtn;
  static vcl::TComponentClass ClassInfo();
  vcl::TComponentClass ClassType() const override { return ClassInfo(); }
};

class TCalenPnl : public vcl::TCustomPanel {
 public:
  // Create: builds a complete panel showing today's month with today selected.
  explicit TCalenPnl(vcl::TComponent* AOwner);
  // Destroy: frees the lists; the owned buttons go with the component.
  ~TCalenPnl() override;
  // The class with its published properties, in the order stored forms hold them.
  static vcl::TComponentClass ClassInfo();
  vcl::TComponentClass ClassType() const override { return ClassInfo(); }

  // Geometry
  static bool PointInRect(const TRect& rect, int x, int y);
  TRect GetRectFromIndex(int index) const;
  int GetIndexFromPoint(int x, int y) const;
  TRect GetLeftButtonRect() const;
  TRect GetRightButtonRect() const;

  // Properties
  bool GetShowDate() const { return FShowDate; }
  void SetShowDate(bool value);
  bool GetUseLongDate() const { return FUseLongDate; }
  void SetUseLongDate(bool value);
  TDayWidth GetDayWidth() const { return FDayWidth; }
  // A value other than the three widths raises ERangeError.
  void SetDayWidth(TDayWidth value);
  bool GetGermanDate() const { return FGermanDate; }
  void SetGermanDate(bool value);
  bool GetShowWeeks() const { return FShowWeeks; }
  void SetShowWeeks(bool value);
  TColor GetColHoliday() const { return FColHoliday; }
  void SetColHoliday(TColor value);
  TColor GetColSunday() const { return FColSunday; }
  void SetColSunday(TColor value);
  TColor GetColSaturday() const { return FColSaturday; }
  void SetColSaturday(TColor value);
  TColor GetColMarked() const { return FColMarked; }
  void SetColMarked(TColor value);
  vcl::TStrings& GetHolidays() const { return *FHolidays; }
  void SetHolidays(const vcl::TStrings& value);
  vcl::TStrings& GetMarkdays() const { return *FMarkdays; }
  void SetMarkdays(const vcl::TStrings& value);
  TColorSource GetColorSource() const { return FColorSource; }
  void SetColorSource(TColorSource value);
  // Right to left: the columns, the week column and the month buttons mirror, and Left and
  // Right move the way they point on screen. Off by default.
  bool GetRightToLeft() const { return FRightToLeft; }
  void SetRightToLeft(bool value);
  TLocaleSource GetLocaleSource() const { return FLocaleSource; }
  void SetLocaleSource(TLocaleSource value);
  TDayNameFormat GetDayNameFormat() const { return FDayNameFormat; }
  void SetDayNameFormat(TDayNameFormat value);
  // Reads the window's locale again (it has changed) and repaints.
  void LocaleChanged();
  // The window's names while the locale source is Window and they have been read, else nullptr
  // (the locale tables hold the names).
  const vcl::TLocaleNames* GetLocaleNames() const;
  // The full date format (FormatDateTime's letters) that goes with GetLocaleNames.
  const std::string& GetLongDateFormat() const { return FWindowLongDate; }
  bool GetShowButtonHints() const { return FShowButtonHints; }
  void SetShowButtonHints(bool value) { FShowButtonHints = value; }
  // OnDateChange runs inside the operation that raised it. Its handler may set the date again:
  // that change is made in full (grid and repaint), but OnDateChange is not raised again until
  // the handler has returned, so a handler that always moves the date cannot recurse. The
  // handler may also destroy the panel: the operation that raised the event then ends at once.
  const vcl::TNotifyEvent& GetOnDateChange() const { return FOnDateChange; }
  void SetOnDateChange(vcl::TNotifyEvent handler) { FOnDateChange = std::move(handler); }

  // Week rules, weekend, date range and today. Changing GermanDate sets FirstDayOfWeek and
  // MinimalDaysInFirstWeek to its convention (Monday and 4, or Sunday and 3); setting them
  // afterwards overrides it. Stored forms hold them only where they differ from GermanDate's.
  TCalDayOfWeek GetFirstDayOfWeek() const { return FFirstDayOfWeek; }
  // A value other than the seven weekdays raises ERangeError.
  void SetFirstDayOfWeek(TCalDayOfWeek value);
  int GetMinimalDaysInFirstWeek() const { return FMinimalDaysInFirstWeek; }
  // A value outside 1..7 raises ERangeError.
  void SetMinimalDaysInFirstWeek(int value);
  // The weekend's days take ColSunday where the weekend ends (the day after is a working day)
  // and ColSaturday on its other days: Saturday and Sunday as before; Friday and Saturday
  // give Friday ColSaturday and Saturday ColSunday; a weekend of Friday alone, ColSunday.
  TCalDayOfWeeks GetWeekendDays() const { return FWeekendDays; }
  // A set with members beyond the seven weekdays raises ERangeError.
  void SetWeekendDays(TCalDayOfWeeks value);
  // The dates that can be selected, whole days of 0001..9999; a time of day is dropped. A value
  // outside the years, or not finite, is refused with the warning beep. A minimum after the
  // maximum moves the maximum to it, and the other way round; a selected date that falls
  // outside moves to the nearest end, with OnDateChange.
  TDateTime GetMinDate() const { return FMinDate; }
  void SetMinDate(TDateTime value);
  TDateTime GetMaxDate() const { return FMaxDate; }
  void SetMaxDate(TDateTime value);
  // Both ends at once; refused with the warning beep when either is refused or min > max.
  void SetDateRange(TDateTime min, TDateTime max);
  // Whether the date's day lies in MinDate..MaxDate.
  bool InDateRange(TDateTime date) const;
  // ShowToday marks today's cell with a frame; the day is the clock's at the last paint.
  bool GetShowToday() const { return FShowToday; }
  void SetShowToday(bool value);
  // The clock that says what day today is: local time by default; tests set their own.
  void SetClock(std::function<TDateTime()> clock);
  // Today, as the clock says now, a whole day.
  TDateTime Today() const;
  // Repaints when the day has changed since the last paint while today is shown: a program
  // calls it now and then (the widget does every minute), so the mark follows midnight.
  void UpdateToday();
  // The week rule of FirstDayOfWeek and MinimalDaysInFirstWeek.
  calendar::TWeekRule WeekRule() const {
    return {static_cast<int>(FFirstDayOfWeek) + 1, FMinimalDaysInFirstWeek};
  }
  // The date of a grid cell that shows a day, even one outside 0001..9999; none when empty.
  std::optional<TDateTime> GetCellDate(int index) const;
  // Whether a grid cell shows a day of 0001..9999 outside MinDate..MaxDate.
  bool IsCellUnavailable(int index) const;
  // Whether a grid cell shows today while ShowToday is on.
  bool IsCellToday(int index) const;

  // Decorations of single dates, drawn over the weekday, holiday and marked-day colours: a
  // decoration's colour, background and font style win; a neighbouring month's day and a day
  // outside the range stay grey. A date set here wins over what the provider gives for it.
  // A badge keeps its first three characters. Whole days; a time of day is dropped.
  using TDecorationProvider = std::function<std::optional<TDayDecoration>(TDateTime)>;
  void SetDayDecoration(TDateTime date, const TDayDecoration& decoration);
  void ClearDayDecoration(TDateTime date);
  void ClearDayDecorations();
  // The decoration set for the date, or none (the provider is not asked).
  const TDayDecoration* GetDayDecoration(TDateTime date) const;
  const std::map<std::int64_t, TDayDecoration>& GetDayDecorations() const { return FDecorations; }
  // The provider is asked for the dates the grid shows, once each time another month is shown
  // or RefreshDecorations is called; none turns it off. While it is being asked it may change
  // the panel: a refresh it asks for is the asking under way and is ignored; the panel is not
  // asked again meanwhile (a paint shows the dates set); a provider replaced or a month changed
  // ends the asking, and the new provider or month is asked when next needed; decorations set
  // or cleared are shown. It must not destroy the panel (the widget defers that).
  void SetDecorationProvider(TDecorationProvider provider);
  const TDecorationProvider& GetDecorationProvider() const { return FProvider; }
  // Asks the provider again for every shown date, or only when one of first..last is shown.
  void RefreshDecorations();
  void RefreshDecorations(TDateTime first, TDateTime last);
  // Whether the provider is being asked now.
  bool IsAskingProvider() const { return FAsking; }
  // The decoration a grid cell shows, set or provided; nullptr when it has none.
  const TDayDecoration* GetCellDecoration(int index) const;
  // The tooltip of a grid cell: its decoration's hint, else, for a day of the shown month, the
  // recurring list that holds it ("Holiday", "Marked day"; German with GermanDate); empty when
  // it has none.
  std::string GetCellHint(int index) const;
  // Whether the date can be chosen: in the range and not decorated as unavailable.
  bool IsDateSelectable(TDateTime date) const;

  // Selection modes and ranges (panel/Selection.cpp). A range holds whole days of MinDate..
  // MaxDate that are not unavailable, at most MaxRangeLength of them (0: no limit). The current
  // date (CalendarDate) fixes the shown month in every mode: in smSingle it is the selected date,
  // in smRange the day the keys move from (a range end after each key or press), in smNone the
  // day the month keys step from. Changing the mode starts with the current date selected.
  TSelectionMode GetSelectionMode() const { return FSelectionMode; }
  // A value other than the three modes raises ERangeError.
  void SetSelectionMode(TSelectionMode value);
  // The first and the last selected day: the selected date twice in smSingle, none in smNone.
  std::optional<TDateTime> GetSelectionStart() const;
  std::optional<TDateTime> GetSelectionEnd() const;
  // Selects the days from one date to the other (in either order) in smRange, with the start as
  // the anchor and the end as the current date, and raises OnDateChange. Refused with the warning
  // beep in the other modes and where the days cannot form a range; false then.
  bool SetSelectedRange(TDateTime first, TDateTime last);
  // Whether the days between the two dates, both included, can form a range.
  bool IsRangeSelectable(TDateTime first, TDateTime last) const;
  int GetMaxRangeLength() const { return FMaxRangeLength; }
  // A negative value raises ERangeError; a shorter limit cuts the range after its start.
  void SetMaxRangeLength(int days);
  // Whether a grid cell shows a selected day.
  bool IsCellSelected(int index) const;
  // A press on a day of a neighbouring month goes to that day (not in smNone). Off by default.
  bool GetNeighbourDaysSelectable() const { return FNeighbourDaysSelectable; }
  void SetNeighbourDaysSelectable(bool value) { FNeighbourDaysSelectable = value; }
  // A press on a day that can be chosen, in every mode, after its selection and OnDateChange.
  void SetOnDayClick(TDateEvent handler) { FOnDayClick = std::move(handler); }
  // A double click on such a day, or Return or Enter (smSingle and smRange: the current date).
  // Return and Enter are not consumed: a dialog's default button still gets them.
  void SetOnDayActivate(TDateEvent handler) { FOnDayActivate = std::move(handler); }

  // The shown month (page). Moving the page moves the current date to the same day of the other
  // month, or as far before its end where that month is shorter (as the month buttons do); in
  // smSingle that is a date change with OnDateChange, in the other modes the range stays. Where
  // that day cannot be selected the nearest one of the month that can is taken; a month with
  // none, or beyond 0001..9999, is refused with the warning beep.
  int GetYearShown() const { return FYear; }
  int GetMonthShown() const { return FMonth; }
  bool SetCurrentPage(int year, int month);
  void ShowNextMonth();
  void ShowPreviousMonth();
  void ShowNextYear();
  void ShowPreviousYear();
  // The month of the selection's start (smRange) or of the selected date; none in smNone.
  void ShowSelectedDate();
  void ShowToday();
  // One month per notch (120), earlier months upwards; a year with Ctrl. Smaller steps of
  // high-resolution wheels add up; a turn the other way starts afresh.
  bool DoMouseWheel(vcl::TShiftState Shift, int WheelDelta, int X, int Y) override;

  // Painting
  void Paint() override;
  void DrawMonthHeader();
  void DrawDaysHeader();
  void DrawDates();
  void DrawWeeks();
  void DrawFocusFrame(int index);
  void ShowButtons();
  void HideButtons();

  // Calendar arithmetic
  int rDayOfWeek(TDateTime date) const;
  static bool IsLeapYear(int year);
  static int DaysInMonth(int month, int year);
  int GetMonthBegin() const;
  TDateTime WeeksFirstDay(TDateTime date) const;
  TDateTime WeeksLastDay(TDateTime date) const;
  static int DOY(Word year, Word month, Word day);
  int GetDayOfYear() const;
  int GetDaysInYear() const;
  static bool ValidDate(TDateRec date);
  static bool IsValidDate(Word year, Word month, Word day);

  // Month grid and selected date
  void LoadDateArray();
  bool SetDate(int delta);
  void SetCalendarDate(TDateTime value);
  void SetMonth(int value);
  void SetDay(int value);
  void SetYear(int value);
  int GetIndexFromDate() const;
  // Raises OnDateChange; false when the handler destroyed the panel.
  bool DateChange();

  // Week numbers
  TDateTime JulDate1stWeek(TDateTime date) const;
  int WeekNo(TDateTime date) const;
  int GetWeekNumber() const;

  // Holiday and marked-day lists
  bool CheckHoliday(const vcl::TStrings& list, const std::string& dayText, int month) const;

  // Input
  void KeyDown(Word& Key, vcl::TShiftState Shift) override;
  void MouseDown(vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y) override;
  void MouseUp(vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y) override;
  // Dragging with the left button extends a range (smRange) over the days of the shown month.
  void MouseMove(vcl::TShiftState Shift, int X, int Y) override;
  void DblClick() override;
  void DecMonth(vcl::TObject* Sender);
  void IncMonth(vcl::TObject* Sender);

  // State, for programs and tests
  TDateTime GetCalendarDate() const { return FCalendarDate; }
  int GetYear() const { return FYear; }
  int GetMonth() const { return FMonth; }
  int GetDay() const { return FDay; }
  int GetCurIndex() const { return FCurIndex; }
  int GetPrevIndex() const { return FPrevIndex; }
  Word GetPrevYear() const { return FPrevYear; }
  Word GetPrevMonth() const { return FPrevMonth; }
  const std::string& GetDateCell(int index) const { return FGrid.Labels[index]; }
  const vcl::TIndexed<std::string, 1, 42>& GetDateCells() const { return FGrid.Labels; }
  // The month grid with the facts of each cell beside its label.
  const calendar::TMonthGrid& GetMonthGrid() const { return FGrid; }
  const std::string& GetWeekLabel(int index) const { return FWeekLabels[index]; }
  const std::string& GetDayName(int index) const { return FDayNames[index]; }
  int GetColWidth() const { return FLayout.ColWidth; }
  int GetRowHeight() const { return FLayout.RowHeight; }
  TRect GetCalRect() const { return FLayout.CalRect; }
  TRect GetGridRect() const { return FLayout.GridRect; }
  // The layout of the last paint.
  const TCalendarLayout& GetLayout() const { return FLayout; }
  // The smallest size at which every text of the calendar is readable in the font it measures,
  // with the panel's frame and options.
  TCalendarSize SmallestReadableSize(const TFontMeasure& font) const;
  int GetMouseX() const { return FMouseX; }
  int GetMouseY() const { return FMouseY; }
  // The month buttons; none after a program has destroyed one.
  TCalButton* GetPrevMonthButton() const { return FPrevMonthButton; }
  TCalButton* GetNextMonthButton() const { return FNextMonthButton; }
  // How often the month grid has been built, for tests and benchmarks.
  long GetGridBuildCount() const { return FGridBuildCount; }
  // What screen readers are told: the shown month as a table of days.
  const vcl::TAccessibleTable* GetAccessibleTable() const override;

 protected:
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  TCalButton* CreateMonthButton(const char* glyph, void (TCalenPnl::*onClick)(vcl::TObject*));
  void Layout();
  TLayoutOptions LayoutOptions() const;
  // The day name of day column 1..7, cut to DayWidth's letters.
  std::string DayHeaderText(int column) const;
  // The date model's convention for GermanDate.
  calendar::TConvention Convention() const {
    return FGermanDate ? calendar::TConvention::German : calendar::TConvention::English;
  }
  // Moves the selected date to where a key leads, by one SetDate; false when it refused.
  bool MoveTo(const calendar::TKeyTarget& target);
  // Selects a date for SetMonth, SetDay and SetYear: the event, the rebuild, the repaint.
  void SelectDate(int year, int month, int day);
  // Sets Year, Month and Day from CalendarDate.
  void SplitCalendarDate();
  // What a grid cell shows besides its day, found once for each drawing of the cell.
  struct TCellLook {
    TRect Rect;
    const TDayDecoration* Decoration = nullptr;  // set or provided
    TColor Ground = vcl::clBtnFace;              // the face, or a range's band or ends
    bool Unavailable = false;
    // The colour behind the day's text: the decoration's background, else the ground.
    TColor Back() const {
      return Decoration && Decoration->BackColor ? *Decoration->BackColor : Ground;
    }
  };
  TCellLook CellLook(int index);
  // The colour of a grid cell's day text: weekday, holiday, marked day, other month.
  TColor CellColor(int index, const TCellLook& look);
  // ColSunday, ColSaturday or clBlack for day column 1..7.
  TColor WeekdayColor(int column);
  // A text colour as ColorSource paints it; a colour the program set (set) stays as it is.
  TColor TextColor(TColor color, bool set = false);
  // Draws a grid cell's decoration and day text centred in its rectangle, in the canvas's font.
  void DrawDayText(int index, const TCellLook& look);
  // The font style of a grid cell's day text, before the selection's bold.
  static vcl::TFontStyles CellStyle(const TCellLook& look);
  // The badged cells drawn in the paint's first pass over the cells, the first of each look.
  struct TBadgeStamp {
    std::string Badge;
    TColor Ink = 0, Back = 0, Ground = 0;
    TRect Cell;
    bool Matches(const TBadgeStamp& other) const;
  };
  static constexpr std::size_t MaxBadgeStamps = 8;
  // Fills a decorated cell's background and draws its mark, and leaves the brush in the colour
  // behind its text; with stamps (the paint's first pass), a badged cell like one drawn before
  // in the pass is copied from it.
  void DrawCellDecoration(const TCellLook& look, std::vector<TBadgeStamp>* stamps = nullptr);
  // A badge in the top right quarter of a cell.
  static void DrawBadge(vcl::TCanvas& canvas, const TDayDecoration& decoration, const TRect& rect);
  // IsCellUnavailable with the cell's decoration known.
  bool IsCellUnavailable(int index, const TDayDecoration* decoration) const;
  // Rebuilds the cells' decorations when the grid or the decorations changed.
  void UpdateCellDecorations() const;
  // The shown grid as the provider is asked for it: the serial day of the month's first, its
  // cell and the week column (which shows the neighbouring months' days).
  std::int64_t ShownGridKey() const;
  // The serial day of the shown month's 1st.
  TDateTime ShownMonthStart() const;
  // Asks the provider for the grid's dates; the answers are kept when the asking ends with the
  // same grid and provider.
  void AskProvider(std::int64_t key) const;
  // Frames today's cell when it is shown and today is marked.
  void DrawTodayMark(int index, const TRect& rect);
  // The range as the key moves take it.
  calendar::TDateRange DateRange() const;
  // Range selection (panel/Selection.cpp).
  TDateTime CurrentDay() const { return static_cast<TDateTime>(vcl::DateTimeDay(FCalendarDate)); }
  // The range from the anchor to the current date; with restart the current date is the anchor.
  void RangeToCurrent(bool restart);
  // The day nearest to target, from the anchor on, up to which the range may reach.
  TDateTime FarthestRangeDay(TDateTime target) const;
  // Moves the current date to the page, a whole repaint; false when refused or destroyed.
  bool MovePage(calendar::TPage page);
  bool StepPage(int months);
  void DayClick(TDateTime date);
  void DayActivate(TDateTime date);
  // The colour behind a grid cell's text: the face, or the range's band or ends.
  TColor CellBackColor(int index);
  // The press of the mouse in smRange and smNone.
  bool RangePress(TDateTime date, vcl::TShiftState Shift, bool left);

  // Moves a selected date outside the range to its nearest end, with OnDateChange; false when
  // the handler destroyed the panel.
  bool KeepDateInRange();

  int FMouseX = 0, FMouseY = 0;
  TCalButton* FPrevMonthButton = nullptr;
  TCalButton* FNextMonthButton = nullptr;
  bool FShowButtonHints = false;
  Word FPrevYear = 0, FPrevMonth = 0;
  calendar::TMonthGrid FGrid;  // DateCells, with the facts of each cell
  int FCurIndex = 0, FPrevIndex = 0;
  vcl::TIndexed<std::string, 0, 5> FWeekLabels;
  vcl::TIndexed<std::string, 1, 8> FDayNames;
  vcl::TNotifyEvent FOnDateChange;
  bool FShowDate = false, FUseLongDate = false;
  TCalendarLayout FLayout;  // ColWidth, RowHeight, CalRect and GridRect
  int FMonth = 0, FDay = 0, FYear = 0;
  TDayWidth FDayWidth = dw1Char;
  TDateTime FCalendarDate = 0;
  bool FGermanDate = false, FShowWeeks = false;
  TColor FColHoliday = vcl::clBlack, FColSunday = vcl::clBlack, FColSaturday = vcl::clBlack,
         FColMarked = vcl::clBlack;
  // Which of the four day colours a setter has been given, one bit each.
  enum TColorBit : std::uint8_t { cbHoliday = 1, cbSunday = 2, cbSaturday = 4, cbMarked = 8 };
  std::uint8_t FColorsSet = 0;
  TColorSource FColorSource = TColorSource::Fixed;
  TLocaleSource FLocaleSource = TLocaleSource::Process;
  bool FRightToLeft = false;
  TDayNameFormat FDayNameFormat = TDayNameFormat::dnLeading;
  bool FHasWindowLocale = false;  // FWindowNames and FWindowLongDate hold the window's
  vcl::TLocaleNames FWindowNames;
  std::string FWindowLongDate;
  void ReadWindowLocale();
  std::unique_ptr<vcl::TStringList> FHolidays, FMarkdays;
  long FGridBuildCount = 0;
  TCalDayOfWeek FFirstDayOfWeek = dowSunday;
  int FMinimalDaysInFirstWeek = 3;
  TCalDayOfWeeks FWeekendDays{dowSaturday, dowSunday};
  TDateTime FMinDate = vcl::MinDateDay, FMaxDate = vcl::MaxDateDay;
  bool FShowToday = false;
  std::function<TDateTime()> FClock;
  TDateTime FToday = 0;            // the day the last paint took as today
  mutable int FMonthStartOf = -1;  // the month (Year * 12 + Month) FMonthStart is the 1st of
  mutable TDateTime FMonthStart = 0;
  bool FPainting = false;      // inside Paint: drawing is shown when the paint ends
  bool FDateChanging = false;  // inside the OnDateChange handler
  std::map<std::int64_t, TDayDecoration> FDecorations;  // by serial day
  TDecorationProvider FProvider;
  // What the provider gave for each cell of the grid it was last asked for.
  mutable std::array<std::optional<TDayDecoration>, 43> FProvided;
  mutable std::optional<std::int64_t> FProvidedGrid;  // the grid's key then; none: ask again
  mutable bool FAsking = false;                       // inside the provider
  unsigned FProviderSerial = 0;                       // changes with each provider given
  mutable std::array<const TDayDecoration*, 43> FCellDecorations{};
  mutable bool FCellDecorationsStale = true;
  mutable std::unique_ptr<vcl::TAccessibleTable> FAccessibleTable;  // made when first asked
  TSelectionMode FSelectionMode = TSelectionMode::smSingle;
  TDateTime FAnchor = 0, FRangeStart = 0, FRangeEnd = 0;  // whole days, smRange only
  int FMaxRangeLength = 0;
  bool FNeighbourDaysSelectable = false;
  bool FDragging = false;  // the left button went down on a day in smRange
  int FWheelRest = 0;      // the part of a notch the wheel has turned
  TDateEvent FOnDayClick, FOnDayActivate;
};

}  // namespace Calpnl
