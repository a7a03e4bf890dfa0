// A program that deletes what panel() gives, or a month button found under it, leaves a widget
// that goes on working and is destroyed once. Freed memory is overwritten, so a use of it shows
// without a sanitizer too.
#include <malloc.h>

#include <QAccessible>

#include "WidgetFixture.h"
#include "tests/common/ParamName.h"

namespace {

using namespace widgettest;

struct DeletedPart {
  const char* Name;
  void (*Delete)(Calpnl::TCalenPnl& panel);
  bool NewPanel;  // the widget takes a new panel
};

class DeletedPartOfTheWidget : public WidgetWindow,
                               public testing::WithParamInterface<DeletedPart> {
 protected:
  DeletedPartOfTheWidget() { mallopt(M_PERTURB, 0xA5); }
  ~DeletedPartOfTheWidget() override { mallopt(M_PERTURB, 0); }
};

TEST_P(DeletedPartOfTheWidget, LeavesAWorkingWidget) {
  calendar->setShowDate(true);
  QCoreApplication::processEvents();
  const Calpnl::TCalenPnl* before = calendar->panel();
  if (GetParam().NewPanel)
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("panel was deleted"));
  GetParam().Delete(*calendar->panel());
  EXPECT_EQ(calendar->panel() != before, GetParam().NewPanel);
  // Everything that reaches the panel, its buttons and its windows.
  calendar->setShowWeeks(true);
  calendar->setShowDate(false);
  calendar->setShowDate(true);
  calendar->setSelectedDate(QDate(2025, 6, 15));
  calendar->resize(300, 250);
  QCoreApplication::processEvents();
  calendar->setFocus();
  QTest::keyClick(calendar->focusProxy(), Qt::Key_PageDown);
  EXPECT_EQ(calendar->selectedDate(), QDate(2025, 7, 15));
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(calendar->focusProxy());
  ASSERT_NE(table, nullptr);
  for (int i = 0; i < table->childCount(); ++i) ASSERT_NE(table->child(i), nullptr);
  EXPECT_EQ(calendar->panel()->GetWidth(), calendar->width());
  delete calendar;
}

const DeletedPart parts[] = {
    {"Panel", [](Calpnl::TCalenPnl& p) { delete &p; }, true},
    {"PrevMonthButton", [](Calpnl::TCalenPnl& p) { delete p.GetPrevMonthButton(); }, false},
    {"NextMonthButton", [](Calpnl::TCalenPnl& p) { delete p.GetNextMonthButton(); }, false},
    {"EveryChildControl",
     [](Calpnl::TCalenPnl& p) {
       while (p.ControlCount() > 0) delete p.GetControl(0);
     },
     false},
};
INSTANTIATE_TEST_SUITE_P(Parts, DeletedPartOfTheWidget, testing::ValuesIn(parts),
                         testutil::ParamName());

}  // namespace
