// Class information, the class registry and forms built from resources: the demo's TForm1.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <string>
#include <vector>

#include "calpanel/vcl/HInstance.h"
#include "calpanel/vcl/StdCtrls.h"
#include "calpanel/vcl/qt/HostWidget.h"
#include "demo/Unit1.h"
#include "tests/vcl/StreamingFixture.h"

namespace {

using Calpnl::TCalenPnl;

// Checks what the class information says about the panel, how classes are found by name, and how
// whole forms are built from resources. The first tests compare the panel's property table with a
// list kept here and extend that table in a derived class. The tests on the DemoForm fixture
// create forms through a TApplication, then look at the bound fields, the names, the Qt widgets
// and the state left after a failure. Registered classes outlive a single test, so a test that
// adds a local class takes it out again at its end.
struct TPublished {
  const char* Name;
  // Empty where the class declares no default. Booleans and enumerations are given as their
  // ordinal, so Enabled has 1 for True.
  std::optional<std::int64_t> Default;
};

// The panel's published properties in their order, each with its declared default.
const std::vector<TPublished> PanelProperties = {
    {"Align", 0},
    {"BevelInner", 1},
    {"BevelOuter", 2},
    {"BevelWidth", 1},
    {"BorderStyle", 0},
    {"BorderWidth", 1},
    {"Color", vcl::clBtnFace},
    {"Ctl3D", {}},
    {"Cursor", 0},
    {"DragCursor", -12},
    {"DragMode", 0},
    {"Enabled", 1},
    {"Font", {}},
    {"Height", 160},
    {"HelpContext", 0},
    {"Hint", {}},
    {"Left", {}},
    {"Locked", 0},
    {"Name", {}},
    {"ParentColor", 0},
    {"ParentCtl3D", 1},
    {"ParentFont", 1},
    {"ParentShowHint", 1},
    {"PopupMenu", {}},
    {"ShowHint", {}},
    {"TabOrder", -1},
    {"TabStop", 0},
    {"Tag", 0},
    {"Top", {}},
    {"Visible", 1},
    {"Width", 160},
    {"ShowDate", 0},
    {"UseLongDate", {}},
    {"DayWidth", 1},
    {"OnClick", {}},
    {"OnDblClick", {}},
    {"OnDragDrop", {}},
    {"OnDragOver", {}},
    {"OnEndDrag", {}},
    {"OnEnter", {}},
    {"OnExit", {}},
    {"OnMouseDown", {}},
    {"OnMouseMove", {}},
    {"OnMouseUp", {}},
    {"OnResize", {}},
    {"OnDateChange", {}},
    {"GermanDate", {}},
    {"ShowWeeks", {}},
    {"ColHoliday", {}},
    {"ColSunday", 8388736},
    {"ColSaturday", 8388736},
    {"ColMarked", {}},
    {"Holidays", {}},
    {"Markdays", {}},
    {"ShowButtonHints", {}},
    {"FirstDayOfWeek", {}},
    {"MinimalDaysInFirstWeek", {}},
    {"WeekendDays", 65},
    {"MinDate", vcl::MinDateDay},
    {"MaxDate", vcl::MaxDateDay},
    {"ShowToday", 0},
    {"SelectionMode", 1},
    {"MaxRangeLength", 0},
    {"NeighbourDaysSelectable", 0},
};

TEST(ClassInfo, ThePanelPublishesItsPropertiesInOrderWithTheirDefaults) {
  const auto& props = TCalenPnl::ClassInfo()->Properties;
  // Asserted, not just expected: the loop indexes both tables with one counter and must not run
  // past the shorter one.
  ASSERT_EQ(props.size(), PanelProperties.size());
  for (std::size_t i = 0; i < props.size(); ++i) {
    // Comparing by index makes the order part of the test: two properties that change places fail
    // here even if both are still published.
    EXPECT_EQ(props[i].Name, PanelProperties[i].Name) << i;
    EXPECT_EQ(props[i].Default, PanelProperties[i].Default) << props[i].Name;
    // The one text: its default is the empty text.
    EXPECT_EQ(props[i].DefaultText,
              props[i].Name == "Hint" ? std::optional<std::string>("") : std::nullopt)
        << props[i].Name;
  }
  EXPECT_EQ(TCalenPnl::ClassInfo()->Parent, vcl::TCustomPanel::ClassInfo());
  EXPECT_TRUE(TCalenPnl(nullptr).InheritsFrom(vcl::TWinControl::ClassInfo()));
}

TEST(ClassInfo, ADerivedClassInheritsTheTableAndExtendsIt) {
  class TMyPanel : public TCalenPnl {
   public:
    using TCalenPnl::TCalenPnl;
    static vcl::TComponentClass ClassInfo() {
      // Built on the first call and kept until the program ends. The address of this one object
      // identifies the class, so the registry and later callers can compare and keep the pointer.
      static const vcl::TClassInfo info =
          vcl::TClassBuilder("TMyPanel", TCalenPnl::ClassInfo(),
                             [](vcl::TComponent* o) -> vcl::TComponent* { return new TMyPanel(o); })
              .Add(vcl::Property<TMyPanel, int>("Extra", vcl::IntegerType, 5, &TMyPanel::GetExtra,
                                                &TMyPanel::SetExtra))
              .Build();
      return &info;
    }
    // Lets code that holds only a base pointer get the class of the real object, with the added
    // property in its table.
    vcl::TComponentClass ClassType() const override { return ClassInfo(); }
    int GetExtra() const { return FExtra; }
    void SetExtra(int value) { FExtra = value; }

   private:
    int FExtra = 5;
  };
  RegisterPanelClass();
  // The text below names the class only as a string, so it has to be registered before the text is
  // read.
  vcl::RegisterClass(TMyPanel::ClassInfo());
  const auto& props = TMyPanel::ClassInfo()->Properties;
  // The parent's entries are taken over in front and the new one is appended, so Extra is the
  // last.
  ASSERT_EQ(props.size(), PanelProperties.size() + 1);
  EXPECT_EQ(props.back().Name, "Extra");
  TTestForm form(nullptr);
  vcl::ReadComponentText(form, FormWith("TMyPanel", "    Extra = 9\n    ShowDate = True\n"));
  auto* panel = dynamic_cast<TMyPanel*>(form.FindComponent("X"));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetExtra(), 9);
  EXPECT_TRUE(panel->GetShowDate());
  // Extra is written because its value 9 differs from the declared default 5.
  EXPECT_NE(vcl::WriteComponentText(form).find("    Extra = 9\n"), std::string::npos);
  // The class is local to this test, so it leaves the registry before other tests look up names
  // there.
  vcl::UnRegisterClass(TMyPanel::ClassInfo());
  EXPECT_EQ(vcl::GetClass("TMyPanel"), nullptr);
}

TEST(ClassRegistry, FindsAndCreatesClassesByName) {
  RegisterPanelClass();
  // Lookup ignores case. For an unknown name GetClass returns null, while FindClass throws, so
  // only the result of GetClass needs a null check.
  EXPECT_EQ(vcl::GetClass("tcalenpnl"), TCalenPnl::ClassInfo());
  EXPECT_EQ(vcl::FindClass("TLabel"), vcl::TLabel::ClassInfo());
  EXPECT_EQ(vcl::GetClass("TNoSuchClass"), nullptr);
  EXPECT_THROW(vcl::FindClass("TNoSuchClass"), vcl::EClassNotFound);
  vcl::TForm owner(nullptr);
  vcl::TComponent* panel = vcl::CreateComponent("TCalenPnl", &owner);
  EXPECT_EQ(panel->ClassName(), "TCalenPnl");
  EXPECT_NE(dynamic_cast<TCalenPnl*>(panel), nullptr);
  EXPECT_EQ(panel->GetOwner(), &owner);
  // Creating the panel by name runs its normal construction: it already owns a button, although no
  // text was read.
  EXPECT_EQ(panel->GetComponent(0)->ClassName(), "TCalButton");
}

// A form whose resource holds a fault after a panel has been made.
class TBrokenForm : public vcl::TForm {
 public:
  using vcl::TForm::TForm;
  // The CalenPnl1 entry ties that name to the panel's class. Its setter is empty because this form
  // has no member to keep the panel in.
  static vcl::TComponentClass ClassInfo() {
    static const vcl::TClassInfo info =
        vcl::TClassBuilder(
            "TBrokenForm", vcl::TForm::ClassInfo(),
            [](vcl::TComponent* o) -> vcl::TComponent* { return new TBrokenForm(o); })
            .AddField(
                {"CalenPnl1", TCalenPnl::ClassInfo(), [](vcl::TComponent&, vcl::TComponent*) {}})
            .Build();
    return &info;
  }
  vcl::TComponentClass ClassType() const override { return ClassInfo(); }
};

class DemoForm : public ::testing::Test {
 protected:
  // Members are initialised in the order of their declaration, so the arguments have to stand
  // above App, whose constructor takes them.
  int Argc = 1;
  // An array and not a literal, because argv consists of pointers to writable characters.
  char Arg0[8] = "test";
  char* Argv[2] = {Arg0, nullptr};
  vcl::TApplication App{Argc, Argv};
};

TEST_F(DemoForm, CreateFormBuildsTheFormFromItsResourceAndBindsItsFields) {
  TForm1* form = nullptr;
  // CreateForm sets the variable passed to it, and the first form created also becomes the main
  // form.
  App.CreateForm(TForm1::ClassInfo(), form);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(App.GetMainForm(), form);
  EXPECT_EQ(form->GetCaption(), "CalPanel3");
  EXPECT_EQ(form->GetWidth(), 275);
  EXPECT_EQ(form->GetHeight(), 237);
  ASSERT_EQ(form->CalenPnl1, form->FindComponent("CalenPnl1"));
  ASSERT_EQ(form->Label1, form->FindComponent("Label1"));
  const TCalenPnl& panel = *form->CalenPnl1;
  // TRect serves here only to compare four numbers at once: its last two hold the width and
  // height, not the right and bottom edges.
  EXPECT_EQ((vcl::TRect{panel.GetLeft(), panel.GetTop(), panel.GetWidth(), panel.GetHeight()}),
            (vcl::TRect{8, 28, 250, 177}));
  EXPECT_TRUE(panel.GetShowDate() && panel.GetUseLongDate() && panel.GetGermanDate() &&
              panel.GetShowWeeks() && panel.GetShowButtonHints());
  EXPECT_EQ(panel.GetColSunday(), vcl::clRed);
  EXPECT_EQ(panel.GetColSaturday(), vcl::clWhite);
  EXPECT_EQ(panel.GetDayWidth(), Calpnl::dw2Char);
  EXPECT_FALSE(panel.EffectiveShowHint());
  EXPECT_EQ(panel.GetTabOrder(), 0);
  EXPECT_FALSE(panel.GetTabStop());
  EXPECT_TRUE(form->Label1->GetFont().GetStyle().Contains(vcl::fsBold));
  // The label's bold style belongs to the label's own font and must not reach the form's.
  EXPECT_FALSE(form->GetFont().GetStyle().Contains(vcl::fsBold));
  // Writing the form gives back its resource, property for property.
  EXPECT_EQ(vcl::WriteComponentText(*form),
            std::string(vcl::FindResourceData(vcl::HInstance(), "TFORM1")));
}

// Reads straight into a form without an application. Matching a field to a component ignores case,
// but the component keeps the spelling of the text as its name.
TEST(DemoFormFields, BindToComponentsWhoseNamesDifferOnlyInCase) {
  TForm1 form(nullptr);
  vcl::ReadComponentText(form,
                         "object Form1: TForm1\n  object calenpnl1: TCalenPnl\n  end\n"
                         "  object LABEL1: TLabel\n  end\nend\n");
  ASSERT_NE(form.CalenPnl1, nullptr);
  EXPECT_EQ(form.CalenPnl1->GetName(), "calenpnl1");
  ASSERT_NE(form.Label1, nullptr);
  EXPECT_EQ(form.Label1->GetName(), "LABEL1");
}

// Names are unique among an owner's components: a second form of one class takes the first
// free name after its stored one.
TEST_F(DemoForm, ASecondFormOfOneClassTakesTheNextFreeName) {
  TForm1* first = nullptr;
  TForm1* second = nullptr;
  TForm1* third = nullptr;
  App.CreateForm(TForm1::ClassInfo(), first);
  App.CreateForm(TForm1::ClassInfo(), second);
  App.CreateForm(TForm1::ClassInfo(), third);
  EXPECT_EQ(first->GetName(), "Form1");
  // The number is appended to the stored name and counts from 1: Form1 is taken, so the second
  // form gets Form1_1, and the third finds that taken too and gets Form1_2.
  EXPECT_EQ(second->GetName(), "Form1_1");
  EXPECT_EQ(third->GetName(), "Form1_2");
  EXPECT_EQ(App.FindComponent("form1_1"), second);
  ASSERT_NE(second->CalenPnl1, nullptr);
  // Both panels are called CalenPnl1. That is no clash, since each has its own form as owner.
  EXPECT_NE(second->CalenPnl1, first->CalenPnl1);
}

TEST_F(DemoForm, TheLabelShowsItsBoldTextOnTheFormsWindow) {
  TForm1* form = nullptr;
  App.CreateForm(TForm1::ClassInfo(), form);
  form->Show();
  const auto labels = HostWidgetOf(*form)->findChildren<QLabel*>();
  // findChildren searches at every depth, so a count of one also shows that the panel brings no
  // QLabel of its own.
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels[0]->text(), "GermanDate");
  EXPECT_TRUE(labels[0]->font().bold());
  EXPECT_EQ(labels[0]->pos(), QPoint(12, 8));
}

TEST_F(DemoForm, InitializeTakesTheProgramsIcon) {
  App.Initialize();
  const QIcon icon = QApplication::windowIcon();
  ASSERT_FALSE(icon.isNull());
  // value(0) gives an invalid size for an empty list, so a missing size fails the comparison
  // instead of reading past the end.
  EXPECT_EQ(icon.availableSizes().value(0), QSize(32, 32));
}

TEST_F(DemoForm, AFormThatCannotBeBuiltLeavesNothingBehind) {
  RegisterPanelClass();
  TBrokenForm* broken = nullptr;
  try {
    App.CreateForm(TBrokenForm::ClassInfo(), broken);
    FAIL() << "the broken form was built";
  } catch (const vcl::EReadError& e) {
    EXPECT_EQ(e.Line(), 8);
    EXPECT_EQ(e.Column(), 27);
    EXPECT_EQ(e.Reason(), "fsBlinking is not a member of TFontStyles (Font.Style)");
  }
  // The panel was made before the fault, so the half-built form has to be taken back completely:
  // the variable is null, the application owns nothing, and no main form is set.
  EXPECT_EQ(broken, nullptr);
  EXPECT_EQ(App.ComponentCount(), 0);
  EXPECT_EQ(App.GetMainForm(), nullptr);
  TTestForm* missing = nullptr;  // no resource TTESTFORM in this module
  EXPECT_THROW(App.CreateForm(TTestForm::ClassInfo(), missing), vcl::EResNotFound);
  // A form without a resource must leave as little behind as one with a faulty resource.
  EXPECT_EQ(App.ComponentCount(), 0);
}

}  // namespace
