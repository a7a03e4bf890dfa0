// Writing form texts, and reading back what was written.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "calpanel/vcl/Menus.h"
#include "calpanel/vcl/StdCtrls.h"
#include "tests/common/ParamName.h"
#include "tests/vcl/StreamingFixture.h"

namespace {

using Calpnl::TCalenPnl;

// Every published property of the instance as text, read through the table alone: sub-objects
// as Font.Name, references by name, events by the name of their method.
void Snapshot(vcl::TObject& instance, const vcl::TClassInfo& cls, const std::string& prefix,
              std::map<std::string, std::string>& out) {
  // Each value holds one alternative of the variant, so only the matching branch below fills in
  // the text; the others get null from get_if.
  for (const vcl::TPropInfo& prop : cls.Properties) {
    const vcl::TPropValue value = prop.Get(instance);
    // The reference stays valid while the recursion below adds entries to the same map, since
    // std::map does not move its elements. A sub-object's own entry stays empty: Font gives "Font"
    // with no text and its contents under "Font.Name" and so on.
    std::string& text = out[prefix + prop.Name];
    if (auto* v = std::get_if<std::int64_t>(&value)) text = std::to_string(*v);
    if (auto* v = std::get_if<std::string>(&value)) text = "'" + *v + "'";
    // Each item is closed by a bar, so the list 24.12., 25.12. becomes "24.12.|25.12.|", and a
    // list with one empty item differs from an empty list.
    if (auto* v = std::get_if<std::vector<std::string>>(&value))
      for (const std::string& item : *v) text += item + "|";
    if (auto* v = std::get_if<vcl::TPersistent*>(&value))
      Snapshot(**v, *prop.Type->ClassRef, prefix + prop.Name + ".", out);
    // The name stands for the pointer, because a form read back has components of its own at other
    // addresses and must still compare equal.
    if (auto* v = std::get_if<vcl::TComponent*>(&value)) text = *v ? (*v)->GetName() : "nil";
    // Handlers cannot be compared, so the name of the bound method is. The cast to a reference
    // throws if something other than a component publishes an event that is set.
    if (auto* v = std::get_if<std::any>(&value))
      text = v->has_value()
                 ? "handler " + dynamic_cast<vcl::TComponent&>(instance).GetEventMethod(prop.Name)
                 : "none";
  }
}

// Starts at the class the component really has, so properties of derived classes are included.
std::map<std::string, std::string> Snapshot(vcl::TComponent& component) {
  std::map<std::string, std::string> out;
  Snapshot(component, *component.ClassType(), "", out);
  return out;
}

// Holds a form named F that owns what Add creates, so the tests need not delete anything. Each
// test gets a form of its own.
class StreamingWriter : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterPanelClass();
    Form.SetName("F");
  }
  // Creates a component owned by the form and, if it is a control, also puts it on the form. The
  // constexpr test is needed because a TPopupMenu is no control and has no parent to set. Passing
  // false for parented leaves a control owned but without a parent.
  template <typename T>
  T* Add(const std::string& name, bool parented = true) {
    auto* c = new T(&Form);
    c->SetName(name);
    if constexpr (std::is_base_of_v<vcl::TControl, T>)
      if (parented) c->SetParent(&Form);
    return c;
  }
  TTestForm Form{nullptr};
};

// Caption holds the UTF-8 bytes given to the label; Written is what must follow "Caption = " in
// the form text, quotes included.
struct TQuoting {
  const char* Name;
  std::string Caption;
  std::string Written;
};

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class StreamingQuoting : public StreamingWriter, public ::testing::WithParamInterface<TQuoting> {};

TEST_P(StreamingQuoting, WritesStringsAsTheReaderReadsThem) {
  Add<vcl::TLabel>("L")->SetCaption(GetParam().Caption);
  const std::string text = vcl::WriteComponentText(Form);
  // The line end is part of the search, so anything written after the expected string makes the
  // test fail.
  EXPECT_NE(text.find("    Caption = " + GetParam().Written + "\n"), std::string::npos) << text;
  TTestForm copy(nullptr);
  vcl::ReadComponentText(copy, text);
  EXPECT_EQ(dynamic_cast<vcl::TLabel*>(copy.FindComponent("L"))->GetCaption(), GetParam().Caption);
}

// Characters outside the quotes are written as # and their code point: U+00E4 closes the quoted
// run, gives #228 and opens a new run. U+1F4C5 is one number, #128197, not two surrogates. Quotes
// inside are doubled, so two of them become four between the outer pair. The umlaut literal is
// split because the c of "chster" would otherwise count as a digit of the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Strings, StreamingQuoting,
    ::testing::Values(TQuoting{"Plain", "GermanDate", "'GermanDate'"},
                      TQuoting{"Quote", "It's", "'It''s'"}, TQuoting{"OnlyQuotes", "''", "''''''"},
                      TQuoting{"Umlaut",
                               "N\xC3\xA4"
                               "chster",
                               "'N'#228'chster'"},
                      TQuoting{"Tab", "\tTab", "#9'Tab'"},
                      TQuoting{"EuroSign", "\xE2\x82\xAC", "#8364"},
                      TQuoting{"BeyondTheBasicPlane", "\xF0\x9F\x93\x85!", "#128197'!'"},
                      // Bytes that are no UTF-8 go through unchanged.
                      TQuoting{"NoUtf8", "a\xF7\xBF\xBF\xBF", "'a\xF7\xBF\xBF\xBF'"},
                      TQuoting{"OverlongAndSurrogate", "\xC0\x80\xED\xA0\x80",
                               "'\xC0\x80\xED\xA0\x80'"}),
    testutil::ParamName());

TEST_F(StreamingWriter, TextsAreWrittenUnlessTheyHoldTheirDefault) {
  auto* label = Add<vcl::TLabel>("L");
  label->GetFont().SetName("");  // a font's name has no default: even the empty one is stored
  const std::string text = vcl::WriteComponentText(Form);
  EXPECT_EQ(text.find("Caption"), std::string::npos) << text;  // the empty caption is default
  EXPECT_NE(text.find("    Font.Name = ''\n"), std::string::npos) << text;
  TTestForm copy(nullptr);
  vcl::ReadComponentText(copy, text);
  EXPECT_EQ(dynamic_cast<vcl::TLabel*>(copy.FindComponent("L"))->GetFont().GetName(), "");
}

TEST_F(StreamingWriter, AFreshPanelWritesOnlyPropertiesWithoutDefault) {
  // The panel is owned by the form but has no parent, and is still written one level below the
  // form.
  Add<TCalenPnl>("Cal", false);
  std::istringstream lines(vcl::WriteComponentText(Form));
  std::set<std::string> written;
  bool inPanel = false;
  for (std::string line; std::getline(lines, line);) {
    if (line == "  object Cal: TCalenPnl") inPanel = true;
    // Properties of the panel are indented by four spaces. Lines before its header and the less
    // indented "end" lines are passed over; the panel is the only component, so the flag never
    // needs to be cleared.
    if (!inPanel || line.rfind("    ", 0) != 0) continue;
    // The name runs from column 4 to the first dot or space: in "    Left = 0" the space is found
    // at 8, which gives four characters, "Left". For a sub-object only the part before the dot is
    // kept.
    const std::string name = line.substr(4, line.find_first_of(". ", 4) - 4);
    const vcl::TPropInfo* prop = TCalenPnl::ClassInfo()->FindProperty(name);
    ASSERT_NE(prop, nullptr) << line;
    EXPECT_FALSE(prop->Default.has_value() || prop->DefaultText.has_value()) << line;
    written.insert(name);
  }
  // The whole set is compared, so a property that loses its default and one that is no longer
  // written both show up here.
  EXPECT_EQ(written, (std::set<std::string>{"Left", "Top", "UseLongDate", "GermanDate", "ShowWeeks",
                                            "ColHoliday", "ColMarked", "ShowButtonHints"}));
}

// Gives every published property of the panel a value other than its default (ParentColor
// aside: it would take the colour from the form; the second panel has that).
void ChangeEverything(TCalenPnl& p, TTestForm& form, vcl::TPopupMenu& menu) {
  p.SetAlign(vcl::alClient);
  p.SetBevelInner(vcl::bvRaised);
  p.SetBevelOuter(vcl::bvLowered);
  p.SetBevelWidth(2);
  p.SetBorderStyle(vcl::bsSingle);
  p.SetBorderWidth(3);
  p.SetColor(vcl::clYellow);
  p.SetCtl3D(false);
  p.SetCursor(vcl::crHandPoint);
  p.SetDragCursor(vcl::crNoDrop);
  p.SetDragMode(vcl::dmAutomatic);
  p.SetEnabled(false);
  p.GetFont().SetName("DejaVu Serif");
  p.GetFont().SetHeight(-14);
  p.GetFont().SetStyle({vcl::fsItalic, vcl::fsStrikeOut});
  p.GetFont().SetColor(vcl::RGB(1, 2, 3));
  p.GetFont().SetCharset(vcl::ANSI_CHARSET);
  p.SetBounds(11, -13, 222, 199);
  p.SetHelpContext(7);
  // Mixes double quotes, an apostrophe, a tab and a two-byte character, so the round trip also
  // passes through the quoting rules.
  p.SetHint("Kalender: \"KW\" ist die Woche's Nr.\t\xC3\xA4");
  p.SetLocked(true);
  p.SetParentShowHint(false);
  p.SetShowHint(true);
  p.SetPopupMenu(&menu);
  p.SetTabOrder(0);
  p.SetTabStop(true);
  p.SetTag(-42);
  p.SetVisible(false);
  p.SetShowDate(true);
  p.SetUseLongDate(true);
  p.SetDayWidth(Calpnl::dw3Char);
  // Events are bound by method name, because only a named handler can be written. These six share
  // one method, so its call count adds up over all of them.
  for (const char* event :
       {"OnClick", "OnDblClick", "OnEnter", "OnExit", "OnResize", "OnDateChange"})
    vcl::BindEventMethod(p, event, form, "Clicked");
  vcl::BindEventMethod(p, "OnMouseDown", form, "MouseDone");
  vcl::BindEventMethod(p, "OnMouseUp", form, "MouseDone");
  vcl::BindEventMethod(p, "OnMouseMove", form, "MouseMoved");
  vcl::BindEventMethod(p, "OnDragDrop", form, "Dropped");
  vcl::BindEventMethod(p, "OnDragOver", form, "DraggedOver");
  vcl::BindEventMethod(p, "OnEndDrag", form, "DragEnded");
  // Has to come before the week rule below, which it would otherwise set back to its convention.
  p.SetGermanDate(true);
  p.SetShowWeeks(true);
  p.SetColHoliday(vcl::clGreen);
  p.SetColSunday(vcl::clRed);
  p.SetColSaturday(vcl::clBlue);
  p.SetColMarked(vcl::RGB(10, 20, 30));
  p.GetHolidays().Add("24.12.");
  p.GetHolidays().Add("25.12.");
  p.GetMarkdays().Add("01.05.");
  p.SetShowButtonHints(true);
  p.SetFirstDayOfWeek(Calpnl::dowSaturday);
  p.SetMinimalDaysInFirstWeek(1);
  p.SetWeekendDays({Calpnl::dowFriday});
  p.SetDateRange(vcl::EncodeDate(1990, 1, 1), vcl::EncodeDate(2090, 12, 31));
  p.SetShowToday(true);
  p.SetSelectionMode(Calpnl::TSelectionMode::smRange);
  p.SetMaxRangeLength(14);
  p.SetNeighbourDaysSelectable(true);
}

TEST_F(StreamingWriter, APanelWithEveryPropertyChangedReadsBackEqual) {
  auto* menu = Add<vcl::TPopupMenu>("Menu1");
  auto* other = Add<TCalenPnl>("Other");
  // Carries the one property that ChangeEverything leaves out, so that it too is written and read
  // back.
  other->SetParentColor(true);
  auto* panel = Add<TCalenPnl>("Cal");
  ChangeEverything(*panel, Form, *menu);

  // Supplies the starting values for properties whose table entry has no default to compare with.
  TCalenPnl fresh(nullptr);
  for (const vcl::TPropInfo& prop : TCalenPnl::ClassInfo()->Properties) {
    // Guards the test itself: a published property with a default that ChangeEverything does not
    // change fails here, instead of passing the round trip unnoticed.
    if (!prop.Default || prop.Name == "ParentColor") continue;
    const auto value = std::get<std::int64_t>(prop.Get(*panel));
    EXPECT_NE(value, *prop.Default) << prop.Name << " still has its default";
  }
  // The same guard for properties without a default in the table, under the flattened names
  // Snapshot uses. A misspelt name also fails, since looking it up gives an empty text on both
  // sides.
  for (const char* name : {"Hint", "Font.Name", "Holidays.Strings", "Markdays.Strings", "PopupMenu",
                           "OnClick", "OnDateChange", "UseLongDate"})
    EXPECT_NE(Snapshot(*panel)[name], Snapshot(fresh)[name]) << name;

  const std::string text = vcl::WriteComponentText(Form);
  TTestForm copy(nullptr);
  vcl::ReadComponentText(copy, text);
  for (const char* name : {"Menu1", "Other", "Cal"}) {
    vcl::TComponent* read = copy.FindComponent(name);
    ASSERT_NE(read, nullptr) << name;
    EXPECT_EQ(read->ClassType(), Form.FindComponent(name)->ClassType());
    EXPECT_EQ(Snapshot(*read), Snapshot(*Form.FindComponent(name))) << name << "\n" << text;
  }
  EXPECT_EQ(Snapshot(copy), Snapshot(Form));
  // Comparing the texts also checks the order of components and properties, which the snapshots do
  // not show.
  EXPECT_EQ(vcl::WriteComponentText(copy), text);

  // The events reach the methods of the form read.
  auto* cal = dynamic_cast<TCalenPnl*>(copy.FindComponent("Cal"));
  // OnClick and OnDateChange are both bound to "Clicked", so the two calls give a count of 2. The
  // count is read from the copy, which shows that the handlers belong to it and not to the form
  // written.
  cal->OnClick(cal);
  cal->GetOnDateChange()(cal);
  cal->OnMouseMove(cal, {}, 1, 2);
  EXPECT_EQ(copy.Calls["Clicked"], 2);
  EXPECT_EQ(copy.Calls["MouseMoved"], 1);
  EXPECT_EQ(cal->GetParent(), &copy);
}

TEST_F(StreamingWriter, NestsComponentsUnderTheirParents) {
  auto* outer = Add<TCalenPnl>("Outer");
  Add<vcl::TPopupMenu>("Menu1");
  auto* inner = Add<vcl::TLabel>("Inner");
  // Only the parent changes; the form still owns the label. The label must therefore be written
  // inside the panel, and before Menu1, although Menu1 was created earlier.
  inner->SetParent(outer);
  const std::string text = vcl::WriteComponentText(Form);
  const auto outerAt = text.find("  object Outer: TCalenPnl\n");
  const auto innerAt = text.find("    object Inner: TLabel\n");
  const auto menuAt = text.find("  object Menu1: TPopupMenu\n");
  ASSERT_NE(outerAt, std::string::npos) << text;
  ASSERT_NE(innerAt, std::string::npos) << text;
  ASSERT_NE(menuAt, std::string::npos) << text;
  EXPECT_LT(outerAt, innerAt);
  EXPECT_LT(innerAt, menuAt);
  EXPECT_EQ(text.find("object PrevMonthButton"), std::string::npos);  // the panel's own
}

TEST_F(StreamingWriter, AHandlerAssignedInCodeHasNoNameAndIsNotWritten) {
  auto* panel = Add<TCalenPnl>("Cal");
  // Assigned directly instead of through BindEventMethod, so the writer has no method name to put
  // in the text.
  panel->OnClick = [](vcl::TObject*) {};
  EXPECT_EQ(vcl::WriteComponentText(Form).find("OnClick"), std::string::npos);
}

TEST_F(StreamingWriter, RefusesComponentsWithoutName) {
  Add<vcl::TLabel>("");
  EXPECT_THROW(vcl::WriteComponentText(Form), vcl::Exception);
}

}  // namespace
