// The field and its popup destroyed in every order: while the popup is open, from a slot of
// the date the popup takes, and between the take and its signal. The sanitizer build checks
// that nothing is touched after it is gone.
#include "DateEditFixture.h"
#include "tests/common/ParamName.h"

namespace {

using namespace dateedittest;

struct Order {
  const char* name;
  void (*run)(DateEditOnX&);
};

class Destroyed : public DateEditOnX, public testing::WithParamInterface<Order> {};

// The field goes in each order; the window stays usable after it.
TEST_P(Destroyed, InAnyOrderWithThePopup) {
  QPointer<DateEdit> field = edit;
  QPointer<QWidget> shownPopup = popup();
  GetParam().run(*this);
  for (int i = 0; i < 3; ++i) settle();
  EXPECT_TRUE(field.isNull());
  EXPECT_TRUE(shownPopup.isNull());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  if (window) QTest::mouseClick(other, Qt::LeftButton);
}

void DeleteFromDateChanged(DateEditOnX& f) {
  QObject::connect(f.edit, &DateEdit::dateChanged, f.edit, [&f] { delete f.edit; });
}

const Order Orders[] = {
    {"field while open",
     [](DateEditOnX& f) {
       f.open();
       delete f.edit;
     }},
    {"window while open",
     [](DateEditOnX& f) {
       f.open();
       delete f.window;
     }},
    {"by a slot of a clicked day",
     [](DateEditOnX& f) {
       DeleteFromDateChanged(f);
       f.open();
       f.clickDay(21);
     }},
    {"by a slot of return",
     [](DateEditOnX& f) {
       DeleteFromDateChanged(f);
       f.open();
       f.key(Qt::Key_Right);
       f.key(Qt::Key_Return);
     }},
    {"by a slot of no date",
     [](DateEditOnX& f) {
       DeleteFromDateChanged(f);
       f.edit->setAllowEmpty(true);
       f.open();
       f.key(Qt::Key_Delete);
     }},
    {"between the take and its signal",
     [](DateEditOnX& f) {
       f.open();
       f.clickDay(21);
       delete f.edit;
     }},
    {"by a slot of editing finished",
     [](DateEditOnX& f) {
       QObject::connect(f.edit, &DateEdit::editingFinished, f.edit, [&f] { delete f.edit; });
       f.open();
       f.clickDay(21);
     }},
};

INSTANTIATE_TEST_SUITE_P(Orders, Destroyed, testing::ValuesIn(Orders), testutil::ParamName());

}  // namespace
