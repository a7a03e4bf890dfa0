// What a screen reader hears of the date field's focused text: the name and description the
// program gave the field, however it gave them, or "Date"; the refusal while the text is
// refused.
#include <QAccessible>
#include <QApplication>

#include "DateEditFixture.h"
#include "tests/common/ParamName.h"

namespace {

using namespace dateedittest;

// One of the ways a program sets a widget's accessible texts.
struct Setter {
  const char* name;
  void (*set)(DateEdit&, const char* property, const QString& text);
};

const Setter Setters[] = {
    {"DateEdit",
     [](DateEdit& e, const char* property, const QString& text) {
       if (qstrcmp(property, "accessibleName") == 0)
         e.setAccessibleName(text);
       else
         e.setAccessibleDescription(text);
     }},
    {"QWidget",
     [](DateEdit& e, const char* property, const QString& text) {
       QWidget& widget = e;
       if (qstrcmp(property, "accessibleName") == 0)
         widget.setAccessibleName(text);
       else
         widget.setAccessibleDescription(text);
     }},
    {"Property", [](DateEdit& e, const char* property,
                    const QString& text) { EXPECT_TRUE(e.setProperty(property, text)); }},
};

class AccessibleTexts : public DateEditOnX, public testing::WithParamInterface<Setter> {
 public:
  void set(const char* property, const QString& text) { GetParam().set(*edit, property, text); }
  // The focus goes elsewhere and comes back, as a user moves it.
  void refocus() {
    other->setFocus();
    edit->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return edit->lineEdit()->hasFocus(); }));
  }
  // The focused text field, as a screen reader finds it.
  static QString heard(QAccessible::Text text) {
    QAccessibleInterface* focused =
        QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    if (!focused) return "(nothing focused)";
    EXPECT_EQ(focused->role(), QAccessible::EditableText);
    return focused->text(text);
  }
};

TEST_P(AccessibleTexts, TheFieldHasTheNameTheProgramGave) {
  set("accessibleName", "Due date");
  refocus();
  EXPECT_EQ(heard(QAccessible::Name), "Due date");
  EXPECT_EQ(edit->accessibleName(), "Due date");
  set("accessibleName", "");
  refocus();
  EXPECT_EQ(heard(QAccessible::Name), "Date");
}

TEST_P(AccessibleTexts, TheRefusalStandsInForTheDescription) {
  set("accessibleDescription", "The day the invoice is due");
  refocus();
  EXPECT_EQ(heard(QAccessible::Description), "The day the invoice is due");
  type("no date");
  EXPECT_TRUE(heard(QAccessible::Description).startsWith("Not a date"));
  type("3/12/2024");
  EXPECT_EQ(heard(QAccessible::Description), "The day the invoice is due");
}

INSTANTIATE_TEST_SUITE_P(By, AccessibleTexts, testing::ValuesIn(Setters), testutil::ParamName());

// Through the DateEdit or its properties, the focused field follows at once.
TEST_F(DateEditOnX, TheFocusedFieldFollowsANewNameAtOnce) {
  edit->setAccessibleName("Start");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(edit->lineEdit())->text(QAccessible::Name),
            "Start");
  edit->setProperty("accessibleName", "First day");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(edit->lineEdit())->text(QAccessible::Name),
            "First day");
}

}  // namespace
