// The published properties of the calendar panel, in the order stored forms hold and apply them.
#include "calpanel/calendar/WeekRule.h"
#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/TypInfo.h"

namespace Calpnl {

using vcl::Property;
using vcl::TClassBuilder;
using vcl::TClassInfo;
using vcl::TPropInfo;

// One descriptor for each type of the panel's own properties; the Property calls below refer to
// them, and each gives the names of an enumeration's values. DayWidthType is used by DayWidth,
// whose default is dw2Char.
const vcl::TTypeInfo DayWidthType{
    vcl::TTypeKind::tkEnumeration, "TDayWidth", {"dw1Char", "dw2Char", "dw3Char"}, {}, nullptr};

// A full week of seven names, matching the arithmetic modulo 7 that the colour code does on
// TCalDayOfWeek values.
const vcl::TTypeInfo CalDayOfWeekType{vcl::TTypeKind::tkEnumeration,
                                      "TCalDayOfWeek",
                                      {"dowSunday", "dowMonday", "dowTuesday", "dowWednesday",
                                       "dowThursday", "dowFriday", "dowSaturday"},
                                      {},
                                      nullptr};
// Takes its element names from CalDayOfWeekType and so must stay below it: objects at namespace
// scope are initialised in the order of their definitions within a file.
const vcl::TTypeInfo CalDayOfWeeksType{
    vcl::TTypeKind::tkSet, "TCalDayOfWeeks", CalDayOfWeekType.Names, {}, nullptr};
// Three names for the three values that SetSelectionMode accepts, 0 to 2. A further mode needs a
// name here and a wider range check there.
const vcl::TTypeInfo SelectionModeType{vcl::TTypeKind::tkEnumeration,
                                       "TSelectionMode",
                                       {"smNone", "smSingle", "smRange"},
                                       {},
                                       nullptr};
// MinDate and MaxDate travel as whole day numbers, so the type is an integer one, bounded by the
// first and last day the library can represent.
const vcl::TTypeInfo CalDateType{vcl::TTypeKind::tkInteger, "TCalDate",     {}, {}, nullptr,
                                 vcl::MinDateDay,           vcl::MaxDateDay};

namespace {

// The properties beyond the panel's first set: each is stored only away from its default, so a
// form without them reads as before and a form of a panel that leaves them alone stays as it
// was. The week rule's default is GermanDate's convention, which a form sets first.
TClassBuilder& PublishedAdditions(TClassBuilder& builder) {
  using C = TCalenPnl;
  // Works out the week rule that GermanDate implies for the panel at hand. It is evaluated anew at
  // each call, so a later change of GermanDate also changes what counts as the default.
  const auto conventional = [](const C& c) {
    return calendar::RuleOf(c.GetGermanDate() ? calendar::TConvention::German
                                              : calendar::TConvention::English);
  };
  // No fixed default can be given, because it depends on GermanDate; the Stored function assigned
  // next decides instead.
  TPropInfo firstDay = Property<C, TCalDayOfWeek>("FirstDayOfWeek", CalDayOfWeekType, std::nullopt,
                                                  &C::GetFirstDayOfWeek, &C::SetFirstDayOfWeek);
  // Compares just the first day, and minimalDays below just the day count, so a panel that differs
  // from its convention in one half of the rule stores that half alone.
  firstDay.Stored = [conventional](vcl::TObject& o) {
    // A cast to a reference throws std::bad_cast for an object of another class, so there is no
    // null to test for.
    const C& c = dynamic_cast<C&>(o);
    return c.WeekRule().FirstDay != conventional(c).FirstDay;
  };
  TPropInfo minimalDays =
      Property<C, int>("MinimalDaysInFirstWeek", vcl::IntegerType, std::nullopt,
                       &C::GetMinimalDaysInFirstWeek, &C::SetMinimalDaysInFirstWeek);
  minimalDays.Stored = [conventional](vcl::TObject& o) {
    const C& c = dynamic_cast<C&>(o);
    return c.WeekRule().MinimalDays != conventional(c).MinimalDays;
  };
  // The cast cuts toward zero and so drops a time of day: 45000.75 becomes 45000.
  const auto dayOf = [](TDateTime day) { return static_cast<std::int64_t>(day); };
  // The order of these calls is the order of the properties, so a new one belongs at the end. The
  // defaults are the neutral values: the whole range of dates for MinDate and MaxDate, and 0 for
  // MaxRangeLength, which IsRangeSelectable reads as no limit. WeekendDays gives its default as
  // the bits of the set. The two dates go through lambdas because the property holds an
  // std::int64_t while the panel's accessors work with TDateTime.
  return builder.Add(std::move(firstDay))
      .Add(std::move(minimalDays))
      .Add(Property<C, TCalDayOfWeeks>("WeekendDays", CalDayOfWeeksType,
                                       TCalDayOfWeeks{dowSaturday, dowSunday}.Bits(),
                                       &C::GetWeekendDays, &C::SetWeekendDays))
      .Add(Property<C, std::int64_t>(
          "MinDate", CalDateType, vcl::MinDateDay,
          [dayOf](const C& c) { return dayOf(c.GetMinDate()); },
          [](C& c, std::int64_t day) { c.SetMinDate(static_cast<TDateTime>(day)); }))
      .Add(Property<C, std::int64_t>(
          "MaxDate", CalDateType, vcl::MaxDateDay,
          [dayOf](const C& c) { return dayOf(c.GetMaxDate()); },
          [](C& c, std::int64_t day) { c.SetMaxDate(static_cast<TDateTime>(day)); }))
      .Add(Property<C, bool>("ShowToday", vcl::BooleanType, false, &C::GetShowToday,
                             &C::SetShowToday))
      .Add(Property<C, TSelectionMode>("SelectionMode", SelectionModeType,
                                       static_cast<std::int64_t>(TSelectionMode::smSingle),
                                       &C::GetSelectionMode, &C::SetSelectionMode))
      .Add(Property<C, int>("MaxRangeLength", vcl::IntegerType, 0, &C::GetMaxRangeLength,
                            &C::SetMaxRangeLength))
      .Add(Property<C, bool>("NeighbourDaysSelectable", vcl::BooleanType, false,
                             &C::GetNeighbourDaysSelectable, &C::SetNeighbourDaysSelectable));
}

}  // namespace

vcl::TComponentClass TCalButton::ClassInfo() {
  // A local static is built once, on the first call, and asks the parent class for its information
  // at that moment. The order in which files are initialised therefore does not matter.
  static const TClassInfo info = TClassBuilder("TCalButton", vcl::TBitBtn::ClassInfo(),
                                               [](vcl::TComponent* owner) -> vcl::TComponent* {
                                                 // The return type is spelled out so that the lambda
                                                 // yields the base pointer and not a TCalButton
                                                 // pointer.
                                                 return new TCalButton(owner);
                                               })
                                     .Build();
  // The address stays the same and valid for later callers, who must not delete it.
  return &info;
}

// Describes the panel in two stages: the inner chain lists the first set of properties, then
// PublishedAdditions appends the later ones and Build finishes the description. GermanDate thus
// comes before the week rule that depends on it.
vcl::TComponentClass TCalenPnl::ClassInfo() {
  using C = TCalenPnl;
  using vcl::BooleanType;
  using vcl::ColorType;
  // Publish takes up an inherited property by name, with a second argument where the default
  // differs, while Add brings in one with its own accessors. A default only describes a value and
  // does not set it, so 160 for Width and Height has to agree with what a new panel really has.
  // Entries with std::nullopt name no default.
  static const TClassInfo info =
      PublishedAdditions(
          TClassBuilder(
              "TCalenPnl", vcl::TCustomPanel::ClassInfo(),
              [](vcl::TComponent* owner) -> vcl::TComponent* { return new TCalenPnl(owner); })
              // The inherited properties, with the panel's own defaults where it sets others.
              .Publish("Align")
              .Publish("BevelInner", static_cast<std::int64_t>(vcl::bvLowered))
              .Publish("BevelOuter")
              .Publish("BevelWidth")
              .Publish("BorderStyle")
              .Publish("BorderWidth", 1)
              .Publish("Color")
              .Publish("Ctl3D")
              .Publish("Cursor")
              .Publish("DragCursor")
              .Publish("DragMode")
              .Publish("Enabled")
              .Publish("Font")
              .Publish("Height", 160)
              .Publish("HelpContext")
              .Publish("Hint")
              .Publish("Left")
              .Publish("Locked")
              .Publish("Name")
              .Publish("ParentColor")
              .Publish("ParentCtl3D")
              .Publish("ParentFont")
              .Publish("ParentShowHint")
              .Publish("PopupMenu")
              .Publish("ShowHint")
              .Publish("TabOrder")
              .Publish("TabStop")
              .Publish("Tag")
              .Publish("Top")
              .Publish("Visible")
              .Publish("Width", 160)
              // The panel's own properties and the republished events.
              .Add(Property<C, bool>("ShowDate", BooleanType, false, &C::GetShowDate,
                                     &C::SetShowDate))
              .Add(Property<C, bool>("UseLongDate", BooleanType, std::nullopt, &C::GetUseLongDate,
                                     &C::SetUseLongDate))
              .Add(Property<C, TDayWidth>("DayWidth", DayWidthType, dw2Char, &C::GetDayWidth,
                                          &C::SetDayWidth))
              .Publish("OnClick")
              .Publish("OnDblClick")
              .Publish("OnDragDrop")
              .Publish("OnDragOver")
              .Publish("OnEndDrag")
              .Publish("OnEnter")
              .Publish("OnExit")
              .Publish("OnMouseDown")
              .Publish("OnMouseMove")
              .Publish("OnMouseUp")
              .Publish("OnResize")
              .Add(vcl::EventProperty<C, vcl::TNotifyEvent>(
                  "OnDateChange", vcl::NotifyEventType, &C::GetOnDateChange, &C::SetOnDateChange))
              .Add(Property<C, bool>("GermanDate", BooleanType, std::nullopt, &C::GetGermanDate,
                                     &C::SetGermanDate))
              .Add(Property<C, bool>("ShowWeeks", BooleanType, std::nullopt, &C::GetShowWeeks,
                                     &C::SetShowWeeks))
              .Add(Property<C, TColor>("ColHoliday", ColorType, std::nullopt, &C::GetColHoliday,
                                       &C::SetColHoliday))
              .Add(Property<C, TColor>("ColSunday", ColorType, vcl::clPurple, &C::GetColSunday,
                                       &C::SetColSunday))
              .Add(Property<C, TColor>("ColSaturday", ColorType, vcl::clPurple, &C::GetColSaturday,
                                       &C::SetColSaturday))
              .Add(Property<C, TColor>("ColMarked", ColorType, std::nullopt, &C::GetColMarked,
                                       &C::SetColMarked))
              .Add(vcl::ObjectProperty<C>("Holidays", vcl::StringsType,
                                          [](C& c) -> vcl::TStrings& { return c.GetHolidays(); }))
              .Add(vcl::ObjectProperty<C>("Markdays", vcl::StringsType,
                                          [](C& c) -> vcl::TStrings& { return c.GetMarkdays(); }))
              .Add(Property<C, bool>("ShowButtonHints", BooleanType, std::nullopt,
                                     &C::GetShowButtonHints, &C::SetShowButtonHints)))
          .Build();
  return &info;
}

}  // namespace Calpnl
