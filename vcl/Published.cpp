// The published properties of the platform's own classes, and the types they use.
#include "calpanel/vcl/Buttons.h"
#include "calpanel/vcl/Classes.h"
#include "calpanel/vcl/Controls.h"
#include "calpanel/vcl/ExtCtrls.h"
#include "calpanel/vcl/Forms.h"
#include "calpanel/vcl/Menus.h"
#include "calpanel/vcl/StdCtrls.h"
#include "calpanel/vcl/TypInfo.h"

namespace vcl {

namespace {

// The place of a name in the list becomes its ordinal when a form is read, so each list must
// follow the order of its C++ enum. In TAlign, alNone reads as 0 and alBottom as 2.
TTypeInfo Enumeration(std::string name, std::vector<std::string> names) {
  return {TTypeKind::tkEnumeration, std::move(name), std::move(names), {}, nullptr};
}

// An event type carries just its name, which appears in the message when a method does not fit.
// The fit itself is decided by the handler's C++ type when BindEventMethod sets the property.
TTypeInfo Event(std::string name) {
  return {TTypeKind::tkMethod, std::move(name), {}, {}, nullptr};
}

const TTypeInfo AlignType =
    Enumeration("TAlign", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"});
const TTypeInfo DragModeType = Enumeration("TDragMode", {"dmManual", "dmAutomatic"});
const TTypeInfo BevelCutType =
    Enumeration("TBevelCut", {"bvNone", "bvLowered", "bvRaised", "bvSpace"});
const TTypeInfo BorderStyleType = Enumeration("TBorderStyle", {"bsNone", "bsSingle"});
// Integers the form reader keeps within the limits the setters enforce.
TTypeInfo IntegerRange(std::int64_t low, std::int64_t high) {
  // Both limits are inclusive: the reader refuses a number below low or above high before the
  // setter is called.
  return {TTypeKind::tkInteger, "Integer", {}, {}, nullptr, low, high};
}
// For Width and Height. Zero is accepted, a negative size is refused while the form is read.
const TTypeInfo SizeType = IntegerRange(0, MaxExtent);
const TTypeInfo FrameWidthType = IntegerRange(0, MaxFrameWidth);
// A font height may be negative, so the range reaches equally far on both sides of zero.
const TTypeInfo FontHeightType = IntegerRange(-MaxExtent, MaxExtent);

// The class given here is the one a referenced component must be or derive from.
// TPopupMenu::ClassInfo() runs while this constant is being initialised; it uses none of the type
// constants of this file, so it can be called this early.
const TTypeInfo PopupMenuType{
    TTypeKind::tkComponent, "TPopupMenu", {}, {}, TPopupMenu::ClassInfo()};

// Stored-when rules.
bool ColorStored(TObject& o) {
  // With ParentColor set, the colour is not the control's own and is left out of the stored form.
  // The object passed must be the control; for another object the cast throws std::bad_cast.
  return !dynamic_cast<TControl&>(o).GetParentColor();
}
bool Ctl3DStored(TObject& o) {
  return !dynamic_cast<TControl&>(o).GetParentCtl3D();
}
// The rule belongs to the control's Font property, so o is the control and not the TFont it holds.
bool FontStored(TObject& o) {
  return !dynamic_cast<TControl&>(o).GetParentFont();
}
bool ShowHintStored(TObject& o) {
  return !dynamic_cast<TControl&>(o).GetParentShowHint();
}
// An empty list is left out. Here o is the string list itself, not the component that holds it.
bool StringsStored(TObject& o) {
  return dynamic_cast<TStrings&>(o).Count() > 0;
}

// Takes and returns the description by value, so it can be wrapped round a Property(...) call
// inside a builder chain.
TPropInfo WithStored(TPropInfo p, bool (*stored)(TObject&)) {
  p.Stored = stored;
  return p;
}

// Gives a property its rank among those that lead the block. TControl uses 1 to 4 for Left, Top,
// Width and Height; a further leading property needs a rank that fits this order.
TPropInfo Leading(int rank, TPropInfo p) {
  p.Leading = rank;
  return p;
}

// The creator stored in a class table. The reader calls it with the form as owner and deletes the
// result if reading fails later. Classes whose table is built without a creator, such as TControl
// and TCustomPanel, are refused by the reader with "cannot be created".
template <typename C>
TComponent* Make(TComponent* owner) {
  return new C(owner);
}

// A text property whose default is the empty text.
template <typename C, typename Get, typename Set>
TPropInfo Text(std::string name, Get get, Set set) {
  // The default argument of Property is left at std::nullopt and the empty text goes into
  // DefaultText instead, because a text default has a field of its own.
  TPropInfo p = Property<C, std::string>(std::move(name), StringType, std::nullopt, get, set);
  p.DefaultText = "";
  return p;
}

// A template because TControl has no Caption in its table: the panel, the form and the label each
// bring their own getter and setter, and each adds the property to its own table.
template <typename C>
TPropInfo Caption() {
  return Text<C>("Caption", &C::GetCaption, &C::SetCaption);
}

// The position and size, which lead a control's block in a stored form.
TClassBuilder& PublishBounds(TClassBuilder& builder) {
  // Publish takes just a name: TControl's table already describes these four properties as
  // unpublished, so the builder's class must descend from TControl. The parameter is a non-const
  // reference and cannot bind to a temporary, which is why TForm and TLabel build their tables
  // inside a lambda with a named builder.
  return builder.Publish("Left").Publish("Top").Publish("Width").Publish("Height");
}

}  // namespace

// A colour may be written as one of these names or as a number. The pairs map value to name, and
// the reader looks a name up with IdentToInt; unlike in an enumeration, the order of the pairs
// does not set the values.
const TTypeInfo ColorType{TTypeKind::tkColor,
                          "TColor",
                          {},
                          {{clBlack, "clBlack"},     {clMaroon, "clMaroon"},
                           {clGreen, "clGreen"},     {clOlive, "clOlive"},
                           {clNavy, "clNavy"},       {clPurple, "clPurple"},
                           {clTeal, "clTeal"},       {clGray, "clGray"},
                           {clSilver, "clSilver"},   {clRed, "clRed"},
                           {clLime, "clLime"},       {clYellow, "clYellow"},
                           {clBlue, "clBlue"},       {clFuchsia, "clFuchsia"},
                           {clAqua, "clAqua"},       {clWhite, "clWhite"},
                           {clWindow, "clWindow"},   {clWindowText, "clWindowText"},
                           {clBtnFace, "clBtnFace"}, {clBtnShadow, "clBtnShadow"},
                           {clBtnText, "clBtnText"}, {clBtnHighlight, "clBtnHighlight"}},
                          nullptr};
// An integer type with names: the reader takes crHandPoint as well as a plain number, and reports
// any other identifier as no value of TCursor.
const TTypeInfo CursorType{TTypeKind::tkInteger,
                           "TCursor",
                           {},
                           {{crDefault, "crDefault"},
                            {crNone, "crNone"},
                            {crArrow, "crArrow"},
                            {crCross, "crCross"},
                            {crIBeam, "crIBeam"},
                            {crSizeNS, "crSizeNS"},
                            {crSizeWE, "crSizeWE"},
                            {crHourGlass, "crHourGlass"},
                            {crDrag, "crDrag"},
                            {crNoDrop, "crNoDrop"},
                            {crHandPoint, "crHandPoint"}},
                           nullptr};
// The limits match the Byte that TFont's setter takes: 255 is accepted, while 256 is reported as
// out of range and never reaches the setter.
const TTypeInfo CharsetType{TTypeKind::tkInteger,
                            "TFontCharset",
                            {},
                            {{ANSI_CHARSET, "ANSI_CHARSET"},
                             {DEFAULT_CHARSET, "DEFAULT_CHARSET"},
                             {SYMBOL_CHARSET, "SYMBOL_CHARSET"},
                             {OEM_CHARSET, "OEM_CHARSET"}},
                            nullptr,
                            0,
                            255};
// The place of a name is its bit number in the set, so the order must match TFontStyles: [fsBold,
// fsUnderline] becomes 1 + 4 = 5.
const TTypeInfo FontStylesType{TTypeKind::tkSet,
                               "TFontStyles",
                               {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"},
                               {},
                               nullptr};
// FontClass() runs while this constant is initialised. The colour, charset, height and style types
// it refers to are defined above this line and so are initialised first; keep that order when
// moving any of them.
const TTypeInfo FontType{TTypeKind::tkClass, "TFont", {}, {}, FontClass()};
// The class reference lets the reader go on from a property of this type to the list's own
// property, as in Holidays.Strings.
const TTypeInfo StringsType{TTypeKind::tkClass, "TStrings", {}, {}, StringsClass()};
const TTypeInfo NotifyEventType = Event("TNotifyEvent");
const TTypeInfo MouseEventType = Event("TMouseEvent");
const TTypeInfo MouseMoveEventType = Event("TMouseMoveEvent");
const TTypeInfo KeyEventType = Event("TKeyEvent");
const TTypeInfo DragDropEventType = Event("TDragDropEvent");
const TTypeInfo DragOverEventType = Event("TDragOverEvent");
const TTypeInfo EndDragEventType = Event("TEndDragEvent");

// The table of a sub-object: it has no parent class and no creator, since a font is reached
// through its control's Font property and is not created by name. The local static is built on the
// first call and lives until the program ends, so the returned pointer can be kept and compared.
TPersistentClass FontClass() {
  static const TClassInfo info =
      TClassBuilder("TFont", nullptr)
          .Add(Property<TFont, Byte>("Charset", CharsetType, std::nullopt, &TFont::GetCharset,
                                     &TFont::SetCharset))
          .Add(Property<TFont, TColor>("Color", ColorType, std::nullopt, &TFont::GetColor,
                                       &TFont::SetColor))
          .Add(Property<TFont, int>("Height", FontHeightType, std::nullopt, &TFont::GetHeight,
                                    &TFont::SetHeight))
          .Add(Property<TFont, std::string>("Name", StringType, std::nullopt, &TFont::GetName,
                                            &TFont::SetName))
          .Add(Property<TFont, TFontStyles>("Style", FontStylesType, std::nullopt, &TFont::GetStyle,
                                            &TFont::SetStyle))
          .Build();
  return &info;
}

// The whole list is presented as a single property named Strings. Its description is filled in by
// hand because TStrings offers no getter and setter pair for the full contents.
TPersistentClass StringsClass() {
  TPropInfo strings;
  strings.Name = "Strings";
  strings.Type = &StringListType;
  // Returns a copy of the lines, so a value saved earlier does not change when the list does.
  strings.Get = [](TObject& o) -> TPropValue {
    auto& list = dynamic_cast<TStrings&>(o);
    std::vector<std::string> items;
    for (int i = 0; i < list.Count(); ++i) items.push_back(list[i]);
    return items;
  };
  // Replaces the contents: the old lines go first, then the new ones are added in order, so an
  // empty vector leaves an empty list. A value of another kind makes std::get throw
  // std::bad_variant_access, but only after the list has been cleared.
  strings.Set = [](TObject& o, const TPropValue& v) {
    auto& list = dynamic_cast<TStrings&>(o);
    list.Clear();
    for (const std::string& item : std::get<std::vector<std::string>>(v)) list.Add(item);
  };
  strings.Stored = StringsStored;
  static const TClassInfo info = TClassBuilder("TStrings", nullptr).Add(strings).Build();
  return &info;
}

// The root of the component tables. It has no parent, so loops that follow Parent through a
// component's classes end here.
TComponentClass TComponent::ClassInfo() {
  TPropInfo name;  // read-only here: a stored form gives the name in the object's header
  name.Name = "Name";
  name.Type = &StringType;
  name.Get = [](TObject& o) -> TPropValue { return dynamic_cast<TComponent&>(o).GetName(); };
  name.Stored = [](TObject&) { return false; };
  static const TClassInfo info =
      TClassBuilder("TComponent", nullptr)
          .AddUnpublished(name)
          .AddUnpublished(Property<TComponent, int>("Tag", IntegerType, 0, &TComponent::GetTag,
                                                    &TComponent::SetTag))
          .Build();
  return &info;
}

// ClassType() is virtual, so this gives the name of the object's actual class even when called
// through a base reference.
const std::string& TComponent::ClassName() const {
  return ClassType()->ClassName;
}

bool TComponent::InheritsFrom(TComponentClass cls) const {
  return ClassType()->InheritsFrom(cls);
}

// Describes what controls have in common, but adds it all unpublished; a derived class chooses
// what to show with Publish, as TLabel does with Font. The third argument of Property is the
// default, and std::nullopt stands for none. Color, Ctl3D, Font and ShowHint also carry a rule
// tied to their Parent... flag, so a getter, its flag and its rule must be changed together.
TComponentClass TControl::ClassInfo() {
  using C = TControl;
  // Calling the parent's ClassInfo() here builds the parent's table first, whichever class is
  // asked for first.
  static const TClassInfo info =
      TClassBuilder("TControl", TComponent::ClassInfo())
          .AddUnpublished(Leading(
              1, Property<C, int>("Left", IntegerType, std::nullopt, &C::GetLeft, &C::SetLeft)))
          .AddUnpublished(Leading(
              2, Property<C, int>("Top", IntegerType, std::nullopt, &C::GetTop, &C::SetTop)))
          .AddUnpublished(Leading(
              3, Property<C, int>("Width", SizeType, std::nullopt, &C::GetWidth, &C::SetWidth)))
          .AddUnpublished(Leading(
              4, Property<C, int>("Height", SizeType, std::nullopt, &C::GetHeight, &C::SetHeight)))
          .AddUnpublished(Property<C, TAlign>("Align", AlignType, static_cast<std::int64_t>(alNone),
                                              &C::GetAlign, &C::SetAlign))
          .AddUnpublished(WithStored(
              Property<C, TColor>("Color", ColorType, clBtnFace, &C::GetColor, &C::SetColor),
              ColorStored))
          .AddUnpublished(WithStored(
              Property<C, bool>("Ctl3D", BooleanType, std::nullopt, &C::GetCtl3D, &C::SetCtl3D),
              Ctl3DStored))
          .AddUnpublished(
              Property<C, TCursor>("Cursor", CursorType, crDefault, &C::GetCursor, &C::SetCursor))
          .AddUnpublished(Property<C, TCursor>("DragCursor", CursorType, crDrag, &C::GetDragCursor,
                                               &C::SetDragCursor))
          .AddUnpublished(Property<C, TDragMode>("DragMode", DragModeType,
                                                 static_cast<std::int64_t>(dmManual),
                                                 &C::GetDragMode, &C::SetDragMode))
          .AddUnpublished(
              Property<C, bool>("Enabled", BooleanType, true, &C::GetEnabled, &C::SetEnabled))
          .AddUnpublished(WithStored(
              ObjectProperty<C>("Font", FontType, [](C& c) -> TFont& { return c.GetFont(); }),
              FontStored))
          .AddUnpublished(Text<C>("Hint", &C::GetHint, &C::SetHint))
          .AddUnpublished(Property<C, bool>("ParentColor", BooleanType, false, &C::GetParentColor,
                                            &C::SetParentColor))
          .AddUnpublished(Property<C, bool>("ParentCtl3D", BooleanType, true, &C::GetParentCtl3D,
                                            &C::SetParentCtl3D))
          .AddUnpublished(Property<C, bool>("ParentFont", BooleanType, true, &C::GetParentFont,
                                            &C::SetParentFont))
          .AddUnpublished(Property<C, bool>("ParentShowHint", BooleanType, true,
                                            &C::GetParentShowHint, &C::SetParentShowHint))
          .AddUnpublished(Property<C, TPopupMenu*>("PopupMenu", PopupMenuType, std::nullopt,
                                                   &C::GetPopupMenu, &C::SetPopupMenu))
          .AddUnpublished(WithStored(Property<C, bool>("ShowHint", BooleanType, std::nullopt,
                                                       &C::GetShowHint, &C::SetShowHint),
                                     ShowHintStored))
          .AddUnpublished(
              Property<C, bool>("Visible", BooleanType, true, &C::GetVisible, &C::SetVisible))
          .AddUnpublished(EventProperty("OnClick", NotifyEventType, &C::OnClick))
          .AddUnpublished(EventProperty("OnDblClick", NotifyEventType, &C::OnDblClick))
          .AddUnpublished(EventProperty("OnDragDrop", DragDropEventType, &C::OnDragDrop))
          .AddUnpublished(EventProperty("OnDragOver", DragOverEventType, &C::OnDragOver))
          .AddUnpublished(EventProperty("OnEndDrag", EndDragEventType, &C::OnEndDrag))
          .AddUnpublished(EventProperty("OnMouseDown", MouseEventType, &C::OnMouseDown))
          .AddUnpublished(EventProperty("OnMouseMove", MouseMoveEventType, &C::OnMouseMove))
          .AddUnpublished(EventProperty("OnMouseUp", MouseEventType, &C::OnMouseUp))
          .AddUnpublished(EventProperty("OnResize", NotifyEventType, &C::OnResize))
          .Build();
  return &info;
}

// Adds what needs a window of its own: the tab order, the keyboard events and the focus events.
// TLabel descends from TControl directly and so has none of them.
TComponentClass TWinControl::ClassInfo() {
  using C = TWinControl;
  static const TClassInfo info =
      TClassBuilder("TWinControl", TControl::ClassInfo())
          .AddUnpublished(Property<C, int>("HelpContext", IntegerType, 0, &C::GetHelpContext,
                                           &C::SetHelpContext))
          .AddUnpublished(
              Property<C, int>("TabOrder", IntegerType, -1, &C::GetTabOrder, &C::SetTabOrder))
          .AddUnpublished(
              Property<C, bool>("TabStop", BooleanType, false, &C::GetTabStop, &C::SetTabStop))
          .AddUnpublished(EventProperty("OnEnter", NotifyEventType, &C::OnEnter))
          .AddUnpublished(EventProperty("OnExit", NotifyEventType, &C::OnExit))
          .AddUnpublished(EventProperty("OnKeyDown", KeyEventType, &C::OnKeyDown))
          .Build();
  return &info;
}

// Adds no properties, yet needs its own table: the table carries the class name and the link in
// the parent chain that InheritsFrom and the reader's class check follow.
TComponentClass TCustomControl::ClassInfo() {
  static const TClassInfo info = TClassBuilder("TCustomControl", TWinControl::ClassInfo()).Build();
  return &info;
}

// Has no creator, so a form text cannot name this class for a nested object; a derived class
// supplies one. The bevel and border widths share the range 0 to MaxFrameWidth, and the enum
// defaults are cast to the integer form in which ordinals are kept.
TComponentClass TCustomPanel::ClassInfo() {
  using C = TCustomPanel;
  static const TClassInfo info =
      TClassBuilder("TCustomPanel", TCustomControl::ClassInfo())
          .AddUnpublished(Property<C, TBevelCut>("BevelInner", BevelCutType,
                                                 static_cast<std::int64_t>(bvNone),
                                                 &C::GetBevelInner, &C::SetBevelInner))
          .AddUnpublished(Property<C, TBevelCut>("BevelOuter", BevelCutType,
                                                 static_cast<std::int64_t>(bvRaised),
                                                 &C::GetBevelOuter, &C::SetBevelOuter))
          .AddUnpublished(Property<C, int>("BevelWidth", FrameWidthType, 1, &C::GetBevelWidth,
                                           &C::SetBevelWidth))
          .AddUnpublished(Property<C, TBorderStyle>("BorderStyle", BorderStyleType,
                                                    static_cast<std::int64_t>(bsNone),
                                                    &C::GetBorderStyle, &C::SetBorderStyle))
          .AddUnpublished(Property<C, int>("BorderWidth", FrameWidthType, 0, &C::GetBorderWidth,
                                           &C::SetBorderWidth))
          .AddUnpublished(Caption<C>())
          .AddUnpublished(
              Property<C, bool>("Locked", BooleanType, false, &C::GetLocked, &C::SetLocked))
          .Build();
  return &info;
}

// Has a creator but is not in the list registered at the end of this file. A root with a component
// field of this class is enough for the reader to create one, since field classes are tried before
// the registry.
TComponentClass TBitBtn::ClassInfo() {
  static const TClassInfo info =
      TClassBuilder("TBitBtn", TWinControl::ClassInfo(), Make<TBitBtn>).Build();
  return &info;
}

// The builder is a named local because PublishBounds needs an lvalue; the lambda keeps this inside
// the one-time initialisation of the static.
TComponentClass TForm::ClassInfo() {
  using C = TForm;
  static const TClassInfo info = [] {
    TClassBuilder builder("TForm", TWinControl::ClassInfo(), Make<TForm>);
    return PublishBounds(builder)
        .Add(Caption<C>())
        .Publish("Font")
        .Add(Property<C, int>("PixelsPerInch", IntegerType, std::nullopt, &C::GetPixelsPerInch,
                              &C::SetPixelsPerInch))
        .Add(Property<C, int>("TextHeight", IntegerType, std::nullopt, &C::GetTextHeight,
                              &C::SetTextHeight))
        .Build();
  }();
  return &info;
}

TComponentClass TLabel::ClassInfo() {
  static const TClassInfo info = [] {
    TClassBuilder builder("TLabel", TControl::ClassInfo(), Make<TLabel>);
    return PublishBounds(builder)
        .Add(Caption<TLabel>())
        .Publish("Font")
        .Publish("ParentFont")
        .Build();
  }();
  return &info;
}

// Descends from TComponent and not from TControl, so the reader accepts it directly in the form
// and refuses it inside another control.
TComponentClass TPopupMenu::ClassInfo() {
  static const TClassInfo info =
      TClassBuilder("TPopupMenu", TComponent::ClassInfo(), Make<TPopupMenu>).Build();
  return &info;
}

// The platform's classes that stored forms may name.
static const struct TPlatformClasses {
  // Runs during static initialisation. The object stands last in the file because ClassInfo() uses
  // the type constants above, and within one source file globals are initialised from top to
  // bottom.
  TPlatformClasses() {
    RegisterClasses({TForm::ClassInfo(), TLabel::ClassInfo(), TPopupMenu::ClassInfo()});
  }
} platformClasses;

}  // namespace vcl
