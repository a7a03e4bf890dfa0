// The widget shows screen readers the panel's table: below the widget's own accessible object,
// with the caption, day cells and selected day of the panel it holds.
#include <QAccessible>
#include <QLocale>

#include "WidgetFixture.h"
#include "tests/common/FindRole.h"

namespace {

using namespace widgettest;

// English names whatever the machine's locale; put back afterwards.
class WidgetAccessibility : public WidgetWindow {
 protected:
  WidgetAccessibility() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    vcl::LongMonthNames[3] = "March";
  }
  ~WidgetAccessibility() override {
    QLocale::setDefault(FLocale);
    vcl::LongMonthNames = FMonths;
  }

 private:
  const QLocale FLocale;
  const vcl::TIndexed<std::string, 1, 12> FMonths = vcl::LongMonthNames;
};

TEST_F(WidgetAccessibility, TheWidgetHoldsThePanelsTable) {
  calendar->setShowWeeks(true);
  QAccessibleInterface* widget = QAccessible::queryAccessibleInterface(calendar);
  ASSERT_NE(widget, nullptr);
  QAccessibleInterface* table = FindRole(widget, QAccessible::Table);
  ASSERT_NE(table, nullptr) << "no table below the widget";
  EXPECT_EQ(table->object(), panelWindow());
  EXPECT_EQ(table->text(QAccessible::Name), "March 2024");
  ASSERT_NE(table->tableInterface(), nullptr);
  EXPECT_EQ(table->tableInterface()->rowDescription(0), "CW 9");
  int cells = 0;
  for (int i = 0; i < table->childCount(); ++i)
    cells += table->child(i)->role() == QAccessible::Cell;
  EXPECT_EQ(cells, 42) << "March 2024 with its neighbours' days";

  calendar->setSelectedDate(QDate(2024, 3, 21));
  const QList<QAccessibleInterface*> selected = table->tableInterface()->selectedCells();
  ASSERT_EQ(selected.size(), 1);
  EXPECT_EQ(selected[0]->text(QAccessible::Name), "Thursday, 21 March 2024");
}

}  // namespace
