// The published properties of the calendar panel, in the order stored forms hold and apply them.
#include "calpanel/panel/Calpnl.h"
#include "calpanel/vcl/TypInfo.h"

namespace Calpnl {

using vcl::Property;
using vcl::TClassBuilder;
using vcl::TClassInfo;

const vcl::TTypeInfo DayWidthType{
    vcl::TTypeKind::tkEnumeration, "TDayWidth", {"dw1Char", "dw2Char", "dw3Char"}, {}, nullptr};

vcl::TComponentClass TCalButton::ClassInfo() {
  static const TClassInfo info = TClassBuilder("TCalButton", vcl::TBitBtn::ClassInfo(),
                                               [](vcl::TComponent* owner) -> vcl::TComponent* {
                                                 return new TCalButton(owner);
                                               })
                                     .Build();
  return &info;
}

vcl::TComponentClass TCalenPnl::ClassInfo() {
  using C = TCalenPnl;
  using vcl::BooleanType;
  using vcl::ColorType;
  static const TClassInfo info =
      TClassBuilder("TCalenPnl", vcl::TCustomPanel::ClassInfo(),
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
          .Add(Property<C, bool>("ShowDate", BooleanType, false, &C::GetShowDate, &C::SetShowDate))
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
          .Add(vcl::EventProperty<C, vcl::TNotifyEvent>("OnDateChange", vcl::NotifyEventType,
                                                        &C::GetOnDateChange, &C::SetOnDateChange))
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
                                 &C::GetShowButtonHints, &C::SetShowButtonHints))
          .Build();
  return &info;
}

}  // namespace Calpnl
