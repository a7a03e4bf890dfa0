// Stored forms and the week rule, weekend, range and today: written only away from their
// defaults (the week rule's default being GermanDate's convention), read back equal, and forms
// without them read as before.
#include <gtest/gtest.h>

#include <string>

#include "StreamingFixture.h"

namespace {

using Calpnl::TCalenPnl;

// The panel X of a form read from the text.
struct TReadForm {
  // The class is registered before the text is read, because the reader has to find TCalenPnl by
  // the name in the text. If no component X comes out, or X is of another class, the cast leaves
  // Panel null, so each test asserts it before use.
  explicit TReadForm(const std::string& text) : Form(nullptr) {
    RegisterPanelClass();
    vcl::ReadComponentText(Form, text);
    Panel = dynamic_cast<TCalenPnl*>(Form.FindComponent("X"));
  }
  TTestForm Form;
  // Points at a component that Form holds, so it is usable only as long as this struct lives.
  TCalenPnl* Panel = nullptr;
};

const char* const AddedNames[] = {
    "FirstDayOfWeek", "MinimalDaysInFirstWeek", "WeekendDays", "MinDate", "MaxDate", "ShowToday"};

TEST(StoredWeekRules, AFormWithoutThemReadsAsBeforeAndWritesNoneOfThem) {
  // Both conventions are tried. Without GermanDate the week starts on Sunday and the minimum is 3
  // days; with it the week starts on Monday and the minimum is 4. Everything else must come out
  // the same for both.
  for (const bool german : {false, true}) {
    TReadForm read(FormWith("TCalenPnl", german ? "    GermanDate = True\n" : ""));
    ASSERT_NE(read.Panel, nullptr);
    const TCalenPnl& p = *read.Panel;
    EXPECT_EQ(p.GetFirstDayOfWeek(), german ? Calpnl::dowMonday : Calpnl::dowSunday);
    EXPECT_EQ(p.GetMinimalDaysInFirstWeek(), german ? 4 : 3);
    EXPECT_EQ(p.GetWeekendDays(), (Calpnl::TCalDayOfWeeks{Calpnl::dowSaturday, Calpnl::dowSunday}));
    EXPECT_EQ(p.GetMinDate(), vcl::EncodeDate(1, 1, 1));
    EXPECT_EQ(p.GetMaxDate(), vcl::EncodeDate(9999, 12, 31));
    EXPECT_FALSE(p.GetShowToday());
    const std::string text = vcl::WriteComponentText(read.Form);
    for (const char* name : AddedNames)
      EXPECT_EQ(text.find(name), std::string::npos) << name << " in\n" << text;
  }
}

TEST(StoredWeekRules, ChangedOnesAreWrittenAndReadBackEqual) {
  RegisterPanelClass();
  TTestForm form(nullptr);
  form.SetName("F");
  auto* p = new TCalenPnl(&form);
  p->SetName("X");
  p->SetParent(&form);
  // GermanDate is set first, because setting it puts the week rule back to its convention and
  // would undo the two calls that follow.
  p->SetGermanDate(true);
  p->SetFirstDayOfWeek(Calpnl::dowSaturday);
  p->SetMinimalDaysInFirstWeek(1);
  p->SetWeekendDays({Calpnl::dowFriday, Calpnl::dowSaturday});
  p->SetDateRange(vcl::EncodeDate(2020, 2, 29), vcl::EncodeDate(2030, 12, 31));
  p->SetShowToday(true);
  const std::string text = vcl::WriteComponentText(form);
  // The indentation and the line end are part of each search, so a longer value or a property cut
  // short does not match. The two dates are not looked for as text; they are checked after reading
  // back.
  for (const char* line :
       {"    FirstDayOfWeek = dowSaturday\n", "    MinimalDaysInFirstWeek = 1\n",
        "    WeekendDays = [dowFriday, dowSaturday]\n", "    ShowToday = True\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "in\n" << text;
  // The rule comes after GermanDate, which would otherwise set it back to its convention.
  EXPECT_LT(text.find("GermanDate"), text.find("FirstDayOfWeek")) << text;

  TReadForm read(text);
  ASSERT_NE(read.Panel, nullptr);
  EXPECT_TRUE(read.Panel->GetGermanDate());
  EXPECT_EQ(read.Panel->GetFirstDayOfWeek(), Calpnl::dowSaturday);
  EXPECT_EQ(read.Panel->GetMinimalDaysInFirstWeek(), 1);
  EXPECT_EQ(read.Panel->GetWeekendDays(), p->GetWeekendDays());
  EXPECT_EQ(read.Panel->GetMinDate(), vcl::EncodeDate(2020, 2, 29));
  EXPECT_EQ(read.Panel->GetMaxDate(), vcl::EncodeDate(2030, 12, 31));
  EXPECT_TRUE(read.Panel->GetShowToday());
  // Writing the copy again must give the same text, which also covers properties not compared one
  // by one above.
  EXPECT_EQ(vcl::WriteComponentText(read.Form), text);
}

// A German panel's Monday is its convention's, so not stored; a Sunday is.
TEST(StoredWeekRules, TheRulesDefaultIsTheConventionsOwn) {
  // GermanDate comes first and sets Monday and 4; the next line then replaces only the Monday. The
  // minimum therefore stays at the convention's 4 and is not written again below.
  TReadForm read(FormWith("TCalenPnl", "    GermanDate = True\n    FirstDayOfWeek = dowSunday\n"));
  ASSERT_NE(read.Panel, nullptr);
  EXPECT_EQ(read.Panel->GetFirstDayOfWeek(), Calpnl::dowSunday);
  EXPECT_EQ(read.Panel->GetMinimalDaysInFirstWeek(), 4);
  const std::string text = vcl::WriteComponentText(read.Form);
  EXPECT_NE(text.find("FirstDayOfWeek = dowSunday"), std::string::npos) << text;
  EXPECT_EQ(text.find("MinimalDaysInFirstWeek"), std::string::npos) << text;
}

TEST(StoredWeekRules, ValuesOutsideTheirTypesAreErrors) {
  RegisterPanelClass();
  for (const char* line : {"    MinimalDaysInFirstWeek = 0\n", "    FirstDayOfWeek = dowNoDay\n",
                           "    MinDate = -693594\n", "    MaxDate = 2958466\n"}) {
    // Each line gets a new form, so whatever a failed read leaves behind cannot affect the next
    // one.
    TTestForm form(nullptr);
    EXPECT_ANY_THROW(vcl::ReadComponentText(form, FormWith("TCalenPnl", line))) << line;
  }
}

}  // namespace
