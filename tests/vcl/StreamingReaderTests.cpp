// Reading form texts: values, the order properties are applied in, and malformed texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calpanel/vcl/Menus.h"
#include "calpanel/vcl/StdCtrls.h"
#include "tests/common/ParamName.h"
#include "tests/vcl/StreamingFixture.h"

namespace {

using Calpnl::TCalenPnl;

// Feeds form texts to vcl::ReadComponentText and checks either the components that come out or the
// error raised. The fixture registers the classes, wraps a few property lines into a complete text
// and hands back the object named X. The tests of good texts cover the kinds of values, the order
// of setter calls, events and references, parents and line ends. The table of bad texts drives one
// parameterised test, which checks the position and reason of each fault and that the form is
// afterwards as it was before.
class StreamingReader : public ::testing::Test {
 protected:
  // Runs before each test, so registering a class that is already registered has to be accepted.
  void SetUp() override { RegisterPanelClass(); }
  // Reads the lines as the properties of one object X of class cls and returns that object. cls
  // must name T or a class derived from it, since the result of the cast is dereferenced at once.
  // Call it once per form: a second X in the same form would be refused as a duplicate name.
  template <typename T>
  T& Only(const std::string& lines, const std::string& cls) {
    vcl::ReadComponentText(Form, FormWith(cls, lines));
    return *dynamic_cast<T*>(Form.FindComponent("X"));
  }
  // New for each test. It owns the object that Only returns, so that reference is valid only as
  // long as this form.
  TTestForm Form{nullptr};
};

TEST_F(StreamingReader, ReadsEveryKindOfValue) {
  auto& label = Only<vcl::TLabel>(
      "    Left = -5\n"
      "    Top = 2147483647\n"
      "    Caption = 'N'#228'chster: ''Woche'''#9'!'\n"
      "    Font.Color = clRed\n"
      "    Font.Charset = 2\n"
      "    Font.Style = [fsBold, fsUnderline]\n",
      "TLabel");
  EXPECT_EQ(label.GetLeft(), -5);
  // The largest 32-bit integer is accepted, as Top has no narrower limit.
  EXPECT_EQ(label.GetTop(), 2147483647);
  // #228 is a character code and becomes the two UTF-8 bytes C3 A4, a doubled quote becomes one
  // quote, and #9 is a tab. The expected literal is split because the c of "chster" is a
  // hexadecimal digit and would otherwise be taken into the escape \xA4.
  EXPECT_EQ(label.GetCaption(),
            "N\xC3\xA4"
            "chster: 'Woche'\t!");
  EXPECT_EQ(label.GetFont().GetColor(), vcl::clRed);
  EXPECT_EQ(label.GetFont().GetCharset(), vcl::SYMBOL_CHARSET);
  EXPECT_EQ(label.GetFont().GetStyle(), (vcl::TFontStyles{vcl::fsBold, vcl::fsUnderline}));
  EXPECT_FALSE(label.GetParentFont());  // a font property set means the font is its own
  // X stands directly inside the form's object, so the form is both its parent and its owner. The
  // two differ for deeper objects.
  EXPECT_EQ(label.GetParent(), &Form);
  EXPECT_EQ(label.GetOwner(), &Form);
}

TEST_F(StreamingReader, KeywordsAndIdentifiersIgnoreCase) {
  // Keywords, the class, properties, an enumeration value and a colour all appear in another case
  // here. The last line has no line end, so the end of the text must also complete its final word.
  vcl::ReadComponentText(Form,
                         "OBJECT F: TTestForm\n"
                         "  object X: tcalenpnl\n"
                         "    showdate = TRUE\n"
                         "    DayWidth = DW3CHAR\n"
                         "    ColSunday = CLBLACK\n"
                         "  END\n"
                         "end");
  auto* panel = dynamic_cast<TCalenPnl*>(Form.FindComponent("X"));
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->GetShowDate());
  EXPECT_EQ(panel->GetDayWidth(), Calpnl::dw3Char);
  EXPECT_EQ(panel->GetColSunday(), vcl::clBlack);
}

TEST_F(StreamingReader, ColoursNotStoredKeepTheirDefaults) {
  // Only the holiday colour is stored; setting it must not touch the Sunday and Saturday colours.
  auto& purple = Only<TCalenPnl>("    ColHoliday = clRed\n", "TCalenPnl");
  EXPECT_EQ(purple.GetColSunday(), vcl::clPurple);
  EXPECT_EQ(purple.GetColSaturday(), vcl::clPurple);
  // Form already has an X, so the second text goes into a form of its own.
  TTestForm other(nullptr);
  vcl::ReadComponentText(other, FormWith("TCalenPnl", "    ColSunday = clBlack\n"));
  auto* black = dynamic_cast<TCalenPnl*>(other.FindComponent("X"));
  EXPECT_EQ(black->GetColSunday(), vcl::clBlack);
  EXPECT_EQ(black->GetColSaturday(), vcl::clPurple);
}

TEST_F(StreamingReader, StringListsFillThePanelsOwnLists) {
  // A list may stand on one line or spread over several, and its closing parenthesis may follow
  // the last string directly.
  auto& panel = Only<TCalenPnl>(
      "    GermanDate = True\n"
      "    Holidays.Strings = ( '24.12.' '25.12.' )\n"
      "    Markdays.Strings = (\n"
      "      '01.05.')\n",
      "TCalenPnl");
  // Asserted because the next two lines index the list.
  ASSERT_EQ(panel.GetHolidays().Count(), 2);
  EXPECT_EQ(panel.GetHolidays()[0], "24.12.");
  EXPECT_EQ(panel.GetHolidays()[1], "25.12.");
  EXPECT_EQ(panel.GetMarkdays().Count(), 1);
  // The panel keeps using its own list: changing it changes what the panel checks.
  EXPECT_TRUE(panel.CheckHoliday(panel.GetHolidays(), "24", 12));
  panel.GetHolidays().Clear();
  EXPECT_FALSE(panel.CheckHoliday(panel.GetHolidays(), "24", 12));
}

// Every grid rebuild while loading comes from the stored GermanDate and ShowWeeks, applied
// through their setters after Create.
TEST_F(StreamingReader, StoredGermanDateAndShowWeeksRebuildTheGridWhileLoading) {
  // A panel without stored properties gives the number of builds that construction alone needs.
  // Each of the two stored setters must add exactly one, hence builds + 2, whatever the
  // constructor does.
  const long builds = TCalenPnl(nullptr).GetGridBuildCount();
  auto& panel = Only<TCalenPnl>("    GermanDate = True\n    ShowWeeks = True\n", "TCalenPnl");
  EXPECT_EQ(panel.GetGridBuildCount(), builds + 2);
  EXPECT_TRUE(panel.GetGermanDate());
  EXPECT_EQ(panel.rDayOfWeek(vcl::EncodeDate(2024, 3, 11)), 1);  // a Monday opens the week
}

// A component whose properties log their setter calls.
class TLogger : public vcl::TComponent {
 public:
  // Logging the construction puts it in the same sequence as the setter calls, so the test can
  // tell which came first.
  explicit TLogger(vcl::TComponent* owner) : TComponent(owner) { Log().push_back("Create"); }
  static vcl::TComponentClass ClassInfo() {
    // Makes an integer property without a default, whose getter returns 0 and whose setter only
    // appends a text such as "C=3". The setter keeps the name as a pointer, which is valid because
    // the names passed in are literals.
    auto prop = [](const char* name) {
      return vcl::Property<TLogger, int>(
          name, vcl::IntegerType, std::nullopt, [](TLogger&) { return 0; },
          [name](TLogger&, int v) {
            Log().push_back(std::string(name) + "=" + std::to_string(v));
          });
    };
    static const vcl::TClassInfo info =
        vcl::TClassBuilder("TLogger", vcl::TComponent::ClassInfo(),
                           [](vcl::TComponent* o) -> vcl::TComponent* { return new TLogger(o); })
            .Add(prop("A"))
            .Add(prop("B"))
            .Add(prop("C"))
            .Build();
    return &info;
  }
  vcl::TComponentClass ClassType() const override { return ClassInfo(); }
  // One log for all loggers, kept in a static so that the constructor and the setters, which get
  // no log passed, can reach it. It also keeps entries from earlier use, so a test has to clear it
  // first.
  static std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
  }
};

TEST_F(StreamingReader, AppliesPropertiesInTheOrderOfTheTextAfterCreate) {
  vcl::RegisterClass(TLogger::ClassInfo());
  TLogger::Log().clear();
  Only<TLogger>("    C = 3\n    A = 1\n    C = 4\n", "TLogger");
  // C comes before A and appears twice, although the table has the order A, B, C. The reader
  // therefore neither sorts nor merges assignments, and the setter of B, which the text does not
  // mention, is not called.
  EXPECT_EQ(TLogger::Log(), (std::vector<std::string>{"Create", "C=3", "A=1", "C=4"}));
}

TEST_F(StreamingReader, BindsEventsToMethodsOfTheFormAndReferencesToComponents) {
  vcl::ReadComponentText(Form,
                         "object F: TTestForm\n"
                         "  object X: TCalenPnl\n"
                         "    PopupMenu = Menu1\n"  // a reference ahead of its component
                         "    OnDateChange = Clicked\n"
                         "    OnMouseDown = MouseDone\n"
                         "  end\n"
                         "  object Menu1: TPopupMenu\n"
                         "  end\n"
                         "end\n");
  auto* panel = dynamic_cast<TCalenPnl*>(Form.FindComponent("X"));
  EXPECT_EQ(panel->GetPopupMenu(), Form.FindComponent("Menu1"));
  // Picks a day that differs from the current one, so that there is a change to report. Days 1 and
  // 2 exist in every month, so the new day is valid whatever the date is.
  panel->SetDay(panel->GetDay() == 1 ? 2 : 1);  // raises OnDateChange
  // Called directly on the panel, so the event is tested without a window or real mouse input.
  panel->MouseDown(vcl::mbLeft, {}, 0, 0);
  // The counts are kept under the name of the form's method, not of the event it is bound to.
  EXPECT_EQ(Form.Calls["Clicked"], 1);
  EXPECT_EQ(Form.Calls["MouseDone"], 1);
  // The panel can still give the name of the bound method, which the callable alone could not
  // tell.
  EXPECT_EQ(panel->GetEventMethod("OnDateChange"), "Clicked");
  delete Form.FindComponent("Menu1");
  EXPECT_EQ(panel->GetPopupMenu(), nullptr);  // the reference does not outlive the menu
}

TEST_F(StreamingReader, ChildrenOfAPanelGetItAsTheirParent) {
  vcl::ReadComponentText(Form,
                         "object F: TTestForm\n"
                         "  object Outer: TCalenPnl\n"
                         "    object Inner: TLabel\n"
                         "    end\n"
                         "  end\n"
                         "end\n");
  auto* inner = dynamic_cast<vcl::TLabel*>(Form.FindComponent("Inner"));
  // The parent follows the nesting of the text, but the owner is the form at every depth. That is
  // why FindComponent on the form finds Inner at all.
  EXPECT_EQ(inner->GetParent(), Form.FindComponent("Outer"));
  EXPECT_EQ(inner->GetOwner(), &Form);
}

// A text may begin with a UTF-8 byte-order mark, and its lines may end in LF, CR or CR LF.
TEST_F(StreamingReader, ByteOrderMarkAndEveryLineEnd) {
  for (const char* end : {"\n", "\r", "\r\n"}) {
    // PrintToString shows the line end as an escape sequence, so a failure message tells which of
    // the three was in use.
    SCOPED_TRACE(testing::PrintToString(end));
    // A fresh form for each pass, because the text names its label X every time.
    TTestForm form(nullptr);
    const std::string eol = end;
    vcl::ReadComponentText(form,
                           "\xEF\xBB\xBF"
                           "object F: TTestForm" +
                               eol + "  Caption = 'C'" + eol + "  object X: TLabel" + eol +
                               "  end" + eol + "end" + eol);
    EXPECT_EQ(form.GetName(), "F");
    EXPECT_EQ(form.GetCaption(), "C");
    EXPECT_NE(form.FindComponent("X"), nullptr);
  }
}

// One malformed text and the error it must raise. Text is a std::string because most rows build it
// with FormWith.
struct TBadText {
  const char* Name;
  std::string Text;
  int Line, Column;
  // Only a part of the expected reason: the test searches for it, so a row can leave out the end
  // of a long message, such as the limits of a range.
  const char* Reason;
};

// Most texts create components before their fault, so that the test sees them go again.
const TBadText BadTexts[] = {
    {"Empty", "", 1, 1, "expected object"},
    {"UnknownClass", FormWith("TNoSuchThing", ""), 2, 13, "unknown class TNoSuchThing"},
    {"UnknownProperty", FormWith("TLabel", "    Colour = clRed\n"), 3, 5,
     "unknown property Colour of TLabel"},
    {"UnknownSubProperty", FormWith("TLabel", "    Font.Size = 8\n"), 3, 5,
     "unknown property Size of TFont"},
    {"NoSubProperties", FormWith("TLabel", "    Left.Size = 8\n"), 3, 5,
     "Left has no properties of its own"},
    {"StringForInteger", FormWith("TLabel", "    Width = 'wide'\n"), 3, 13,
     "Width needs an integer, not a string"},
    {"IntegerForBoolean", FormWith("TCalenPnl", "    ShowDate = 1\n"), 3, 16,
     "ShowDate needs True or False, not an integer"},
    {"IdentifierForString", FormWith("TLabel", "    Caption = Hello\n"), 3, 15,
     "Caption needs a string, not an identifier"},
    {"IdentifierForSet", FormWith("TLabel", "    Font.Style = fsBold\n"), 3, 18,
     "Font.Style needs a set, not an identifier"},
    {"BooleanName", FormWith("TCalenPnl", "    ShowDate = Yes\n"), 3, 16,
     "Yes is not a value of Boolean"},
    {"EnumerationName", FormWith("TCalenPnl", "    DayWidth = dw4Char\n"), 3, 16,
     "dw4Char is not a value of TDayWidth"},
    {"ColourName", FormWith("TCalenPnl", "    ColSunday = clPink\n"), 3, 17,
     "clPink is not a colour name"},
    {"CursorName", FormWith("TCalenPnl", "    Cursor = crBanana\n"), 3, 14,
     "crBanana is not a value of TCursor"},
    {"SetMember", FormWith("TLabel", "    Font.Style = [fsBold, fsHeavy]\n"), 3, 27,
     "fsHeavy is not a member of TFontStyles (Font.Style)"},
    {"ListOfIntegers", FormWith("TCalenPnl", "    Holidays.Strings = ( '1.1.' 2 )\n"), 3, 33,
     "Holidays.Strings holds strings, not an integer"},
    {"WholeObject", FormWith("TLabel", "    Font = 5\n"), 3, 12, "Font is an object"},
    {"ReadOnlyName", FormWith("TCalenPnl", "    Name = 'Y'\n"), 3, 5,
     "property Name cannot be set"},
    {"IntegerTooLarge", FormWith("TLabel", "    Width = 99999999999\n"), 3, 13,
     "99999999999 is out of range for Width ("},
    {"IntegerBeyond32Bits", FormWith("TLabel", "    Width = 4294967295\n"), 3, 13,
     "4294967295 is out of range for Width"},
    {"IntegerBeyond64Bits", FormWith("TLabel", "    Top = -" + std::string(40, '9') + "\n"), 3, 11,
     "-99999999999999999999... is out of range for Top (-2147483648 to 2147483647)"},
    {"ByteBeyondItsRange", FormWith("TLabel", "    Font.Charset = 256\n"), 3, 20,
     "256 is out of range for Font.Charset (0 to 255)"},
    {"UnterminatedString", FormWith("TLabel", "    Caption = 'GermanDate\n"), 3, 15,
     "unterminated string"},
    {"CharacterCodeTooLarge", FormWith("TLabel", "    Caption = 'a'#1114112\n"), 3, 18,
     "a character code out of range"},
    {"SurrogateCode", FormWith("TLabel", "    Caption = #55296\n"), 3, 15,
     "#55296 is not a character"},
    {"StrayCharacter", FormWith("TLabel", "    Width = 5;\n"), 3, 14, "unexpected character ';'"},
    {"ControlCharacter", FormWith("TLabel", "    Width = 5\x01\n"), 3, 14,
     "unexpected character #1"},
    {"MissingValue", FormWith("TLabel", "    Width =\n"), 4, 3, "expected a value"},
    {"MissingEqualsSign", FormWith("TLabel", "    Width 5\n"), 3, 11, "expected '='"},
    {"MissingEnd", "object F: TTestForm\n  object X: TLabel\n    Left = 1\n  end\n", 5, 1,
     "missing end of object F (begun at line 1)"},
    {"UnterminatedList", FormWith("TCalenPnl", "    Holidays.Strings = ( '1.1.'\n"), 3, 24,
     "unterminated list"},
    {"DuplicateName",
     "object F: TTestForm\n  object X: TLabel\n  end\n  object X: TCalenPnl\n  end\nend\n", 4, 3,
     "duplicate component name X"},
    {"NameOfTheForm", "object F: TTestForm\n  object F: TLabel\n  end\nend\n", 2, 3,
     "duplicate component name F"},
    {"NameInAnotherCase",
     "object F: TTestForm\n  object CalenPnl1: TCalenPnl\n  end\n  object calenpnl1: TLabel\n"
     "  end\nend\n",
     4, 3, "duplicate component name calenpnl1: CalenPnl1 at line 2 has that name"},
    {"NameOfAComponentThereBefore", "object F: TTestForm\n  object BEFORE: TLabel\n  end\nend\n", 2,
     3, "duplicate component name BEFORE: Before has that name"},
    {"LabelInALabel",
     "object F: TTestForm\n  object L1: TLabel\n    object L2: TLabel\n    end\n  end\nend\n", 3, 5,
     "L2 cannot be placed on L1 (a TLabel), which holds no controls"},
    {"FormInAForm", "object F: TTestForm\n  object G: TTestForm\n  end\nend\n", 2, 3,
     "G is a TTestForm, a window of its own, and cannot be placed on F (a TTestForm)"},
    {"MenuInAPanel",
     "object F: TTestForm\n  object P: TCalenPnl\n    object M: TPopupMenu\n    end\n  end\nend\n",
     3, 5, "M is no control and cannot be placed on P (a TCalenPnl)"},
    {"LinesEndedByCR", "object F: TTestForm\r  object X: TLabel\r    Width = 'wide'\r  end\rend\r",
     3, 13, "Width needs an integer"},
    {"LinesEndedByCRLF",
     "object F: TTestForm\r\n  object X: TLabel\r\n    Width = 'wide'\r\n  end\r\nend\r\n", 3, 13,
     "Width needs an integer"},
    {"MixedLineEnds",  // CR LF ends one line; LF CR two, and each further CR one
     "object F: TTestForm\r\n  object X: TLabel\n\r\r\r    Width = 'wide'\n  end\nend\n", 6, 13,
     "Width needs an integer"},
    {"ByteOrderMark", "\xEF\xBB\xBF" + FormWith("TLabel", "    Width = 'wide'\n"), 3, 13,
     "Width needs an integer"},
    {"ByteOrderMarkInside", FormWith("TLabel", "    \xEF\xBB\xBFWidth = 1\n"), 3, 5,
     "unexpected character #239"},
    {"FormPropertiesBeforeTheFault",  // the form gets its name and properties back
     "object Renamed: TTestForm\n  Caption = 'changed'\n  Width = 77\n  Font.Style = [fsItalic]\n"
     "  Font.Height = -20\n  object X: TLabel\n    Width = 'wide'\n  end\nend\n",
     7, 13, "Width needs an integer"},
    {"FormPropertyAtTheFault",
     "object Renamed: TTestForm\n  Caption = 'changed'\n  Font.Style = [fsItalic, fsNone]\nend\n",
     3, 27, "fsNone is not a member of TFontStyles (Font.Style)"},
    {"PropertyAfterObject",
     "object F: TTestForm\n  object X: TLabel\n  end\n  Caption = 'late'\nend\n", 4, 3,
     "property Caption after a nested object"},
    {"TextAfterTheEnd", FormWith("TLabel", "") + "object G: TForm\nend\n", 5, 1,
     "unexpected text after the end of the form"},
    {"OtherRootClass", "object F: TLabel\nend\n", 1, 11, "the form is of class TLabel"},
    {"UnknownComponent", FormWith("TCalenPnl", "    PopupMenu = Menu9\n"), 3, 17,
     "unknown component Menu9"},
    {"ComponentOfTheWrongClass", FormWith("TCalenPnl", "    PopupMenu = X\n"), 3, 17,
     "X is a TCalenPnl, not a TPopupMenu"},
    {"UnknownMethod", FormWith("TCalenPnl", "    OnClick = Nothing\n"), 3, 15,
     "unknown method Nothing of TTestForm"},
    {"MethodOfAnotherType", FormWith("TCalenPnl", "    OnClick = MouseDone\n"), 3, 15,
     "method MouseDone does not fit the event OnClick (TNotifyEvent)"},
    {"NestedTooDeeply",
     [] {
       std::string text;
       for (int i = 0; i < 40; ++i) text += "object O" + std::to_string(i) + ": TCalenPnl\n";
       return "object F: TTestForm\n" + text;
     }(),
     33, 1, "objects nested too deeply"},
};

// GoogleTest finds this function through the namespace of its argument and prints the row's name
// with it. Without it, the test's parameter would be shown as raw bytes.
void PrintTo(const TBadText& bad, std::ostream* os) {
  *os << bad.Name;
}

class StreamingBadText : public ::testing::TestWithParam<TBadText> {
 protected:
  // Without the registration, a text that names the panel could fail with the error for an unknown
  // class instead of the fault it was written for.
  void SetUp() override { RegisterPanelClass(); }
};

// Prepares a form with a name, a caption and one label, writes it out, and lets the reader fail on
// it. The error is compared with the row, then the form with what was there before, which shows
// that a failed read is undone as a whole.
TEST_P(StreamingBadText, NamesLineAndColumnAndLeavesNothingBehind) {
  const TBadText& bad = GetParam();
  TTestForm form(nullptr);
  form.SetName("Original");
  form.SetCaption("kept");
  auto* before = new vcl::TLabel(&form);  // there before the text is read: it stays
  // One row of the table relies on this name: it stores a label BEFORE, which must clash with this
  // one although the case differs.
  before->SetName("Before");
  before->SetParent(&form);
  // Taken after the preparation and before the read, so that it describes exactly the state to be
  // restored.
  const std::string stored = vcl::WriteComponentText(form);
  try {
    vcl::ReadComponentText(form, bad.Text);
    // Reached only if the reader accepts the text. FAIL leaves the test at once, so the checks on
    // the form below run only after an error.
    FAIL() << "no error for " << bad.Name;
  } catch (const vcl::EReadError& e) {
    // Expectations, not assertions: a wrong position still lets the reason and the state of the
    // form be checked in the same run.
    EXPECT_EQ(e.Line(), bad.Line) << e.what();
    EXPECT_EQ(e.Column(), bad.Column) << e.what();
    EXPECT_NE(e.Reason().find(bad.Reason), std::string::npos) << e.what();
    // The message has to carry the position as well, for callers that show nothing but what().
    EXPECT_NE(std::string(e.what()).find("line " + std::to_string(bad.Line) + ", column " +
                                         std::to_string(bad.Column)),
              std::string::npos);
  }
  // Asserted because component 0 is fetched next. Components made from the text before the fault
  // must be gone, which leaves only the label.
  ASSERT_EQ(form.ComponentCount(), 1);
  EXPECT_EQ(form.GetComponent(0), before);
  // Counted apart from the owned components, because the two lists can differ: a popup menu is
  // owned by the form but is no control on it.
  EXPECT_EQ(form.ControlCount(), 1);
  // Nothing of the text stays applied to the form either.
  EXPECT_EQ(form.GetName(), "Original");
  EXPECT_EQ(vcl::WriteComponentText(form), stored);
}

// Makes each row a test of its own, so one failing text does not hide the results of the others.
INSTANTIATE_TEST_SUITE_P(Texts, StreamingBadText, ::testing::ValuesIn(BadTexts),
                         testutil::ParamName());

}  // namespace
