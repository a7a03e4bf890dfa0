// What screen readers see of a panel, through Qt's accessibility interfaces in this process:
// the table with its caption, headers and day cells, the month buttons' names, the events a
// move of the selection and a change of month send, and the press action of a cell.
#include <QAccessible>
#include <QApplication>
#include <QLocale>
#include <QTest>
#include <cstdlib>
#include <string>
#include <vector>

#include "PaintFixture.h"
#include "calpanel/vcl/Forms.h"
#include "calpanel/vcl/qt/HostWidget.h"
#include "tests/common/CountingPanel.h"
#include "tests/common/ParamName.h"

namespace {

using namespace painttest;

// Sets English day names and the British locale for each test and puts the old ones back
// afterwards. The helpers dereference the panel, so MakePanel has to run before them.
class Accessibility : public PanelTest {
 protected:
  Accessibility() {
    const char* days[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                          "Thursday", "Friday", "Saturday"};
    // LongDayNames counts from 1, with Sunday first, while the array counts from 0.
    for (int i = 1; i <= 7; ++i) LongDayNames[i] = days[i - 1];
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
  }
  // Both settings are global to the process; left changed, they would leak into the tests that run
  // later.
  ~Accessibility() override {
    QLocale::setDefault(FLocale);
    LongDayNames = FLongDays;
  }

  QAccessibleInterface* Table() {
    return QAccessible::queryAccessibleInterface(HostWidgetOf(*panel));
  }
  QAccessibleTableInterface* Cells() { return Table()->tableInterface(); }
  QString CellName(int row, int column) {
    QAccessibleInterface* cell = Cells()->cellAt(row, column);
    return cell ? cell->text(QAccessible::Name) : QString("(none)");
  }
  // The names of the table's children that are cells, in order.
  std::vector<QString> CellChildren() {
    // The month buttons are children of the table too, so the children are filtered by role.
    std::vector<QString> names;
    for (int i = 0; i < Table()->childCount(); ++i)
      if (Table()->child(i)->role() == QAccessible::Cell)
        names.push_back(Table()->child(i)->text(QAccessible::Name));
    return names;
  }

 private:
  // These two members are initialised before the constructor's body runs, so they hold the
  // settings as they were before the fixture changed them.
  const QLocale FLocale;
  const TIndexed<std::string, 1, 7> FLongDays = LongDayNames;
};

TEST_F(Accessibility, PanelIsATableNamedByItsMonth) {
  MakePanel({.Day = 20});
  QAccessibleInterface* table = Table();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->role(), QAccessible::Table);
  EXPECT_EQ(table->text(QAccessible::Name), "March 2024");
  ASSERT_NE(Cells(), nullptr);
  // The table keeps six rows whatever the month needs; rows without days have no cells.
  EXPECT_EQ(Cells()->rowCount(), 6);
  EXPECT_EQ(Cells()->columnCount(), 7);
}

struct ShapeCase {
  const char* name;
  TPanelSetup setup;
  // With week numbers on, whole weeks are offered, including days of the neighbouring months:
  // March 2024 gives 5 + 31 + 6 = 42. With them off, the month's own 31 days remain.
  int cells;                        // offered cells
  const char* first;                // the first offered cell
  const char* last;                 // the last one
  std::vector<QString> headers;     // the column headers
  // A row is without a header when week numbers are off or when the month's weeks end above it, as
  // in row 5 of February 2024.
  std::vector<QString> rowHeaders;  // one per row, empty where none
};

// This list and the next must be defined before ShapeCases, which copies them while the file's
// globals are initialised in order.
const std::vector<QString> FromSunday = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                         "Thursday", "Friday", "Saturday"};
const std::vector<QString> FromMonday = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                         "Friday", "Saturday", "Sunday"};

// March 2024 begins on a Friday and fills six weeks from Sunday; February 2024 begins on a
// Thursday and fills five; February 2015 begins on a Sunday and fills exactly four.
const ShapeCase ShapeCases[] = {
    {"SixWeeksWithoutWeekNumbers",
     {.ShowWeeks = false, .Day = 20},
     31,
     "Friday, 1 March 2024",
     "Sunday, 31 March 2024",
     FromSunday,
     {"", "", "", "", "", ""}},
    {"SixWeeksWithWeekNumbers",
     {.ShowWeeks = true, .Day = 20},
     42,
     "Sunday, 25 February 2024",
     "Saturday, 6 April 2024",
     FromSunday,
     {"CW 9", "CW 10", "CW 11", "CW 12", "CW 13", "CW 14"}},
    {"FiveWeeksWithoutWeekNumbers",
     {.ShowWeeks = false, .Month = 2, .Day = 10},
     29,
     "Thursday, 1 February 2024",
     "Thursday, 29 February 2024",
     FromSunday,
     {"", "", "", "", "", ""}},
    {"FiveWeeksWithWeekNumbers",
     {.ShowWeeks = true, .Month = 2, .Day = 10},
     35,
     "Sunday, 28 January 2024",
     "Saturday, 2 March 2024",
     FromSunday,
     {"CW 5", "CW 6", "CW 7", "CW 8", "CW 9", ""}},
    {"FourWeeksFromSunday",
     {.ShowWeeks = true, .Year = 2015, .Month = 2, .Day = 1},
     28,
     "Sunday, 1 February 2015",
     "Saturday, 28 February 2015",
     FromSunday,
     {"CW 6", "CW 7", "CW 8", "CW 9", "", ""}},
    {"GermanSixWeeks",
     {.ShowWeeks = true, .GermanDate = true, .Year = 2024, .Month = 9, .Day = 1},
     42,
     "Monday, 26 August 2024",
     "Sunday, 6 October 2024",
     FromMonday,
     {"KW 35", "KW 36", "KW 37", "KW 38", "KW 39", "KW 40"}},
    {"GermanWithoutWeekNumbers",
     {.ShowWeeks = false, .GermanDate = true, .Year = 2024, .Month = 9, .Day = 1},
     30,
     "Sunday, 1 September 2024",
     "Monday, 30 September 2024",
     FromMonday,
     {"", "", "", "", "", ""}},
};

class AccessibleShape : public Accessibility, public testing::WithParamInterface<ShapeCase> {};

// Checks the cells from two sides, as children of the table and by row and column, and expects
// both to give the same number.
TEST_P(AccessibleShape, OffersTheShownDaysWithTheirHeaders) {
  const ShapeCase& c = GetParam();
  MakePanel(c.setup);
  const std::vector<QString> cells = CellChildren();
  // Fatal on purpose: front() and back() below need a vector that is not empty.
  ASSERT_EQ(static_cast<int>(cells.size()), c.cells);
  EXPECT_EQ(cells.front(), c.first);
  EXPECT_EQ(cells.back(), c.last);
  // The month buttons belong to the date line, so without it the cells are the table's only
  // children.
  const int buttons = c.setup.ShowDate ? 2 : 0;
  EXPECT_EQ(Table()->childCount(), buttons + c.cells);
  for (int column = 0; column < 7; ++column) {
    EXPECT_EQ(Cells()->columnDescription(column), c.headers[static_cast<std::size_t>(column)]);
  }
  for (int row = 0; row < 6; ++row) {
    const QString header = c.rowHeaders[static_cast<std::size_t>(row)];
    EXPECT_EQ(Cells()->rowDescription(row), header) << "row " << row;
  }
  // Every offered cell is found again by its place and names its headers.
  int found = 0;
  for (int row = 0; row < 6; ++row)
    for (int column = 0; column < 7; ++column) {
      QAccessibleInterface* cell = Cells()->cellAt(row, column);
      // A place without an offered day gives null. Skipping it hides nothing, because the count is
      // compared after the loops.
      if (!cell) continue;
      ++found;
      // The buttons come before the cells among the children. An unknown child has index -1, which
      // fails even when there are no buttons.
      EXPECT_EQ(Table()->indexOfChild(cell) >= buttons, true);
      QAccessibleTableCellInterface* place = cell->tableCellInterface();
      ASSERT_NE(place, nullptr);
      EXPECT_EQ(place->rowIndex(), row);
      EXPECT_EQ(place->columnIndex(), column);
      const auto columnHeaders = place->columnHeaderCells();
      ASSERT_EQ(columnHeaders.size(), 1);
      EXPECT_EQ(columnHeaders[0]->text(QAccessible::Name),
                c.headers[static_cast<std::size_t>(column)]);
      // Without week numbers a cell has no row header at all, rather than one with an empty name.
      EXPECT_EQ(place->rowHeaderCells().size(),
                c.rowHeaders[static_cast<std::size_t>(row)].isEmpty() ? 0 : 1);
    }
  EXPECT_EQ(found, c.cells);
}

INSTANTIATE_TEST_SUITE_P(Months, AccessibleShape, testing::ValuesIn(ShapeCases),
                         testutil::ParamName());

TEST_F(Accessibility, CellsSayWhatTheDayIs) {
  TCalenPnl& p = MakePanel({.Day = 20});  // March 2024 with week numbers
  TStringList holidays, markdays;
  // Keys are month first here. 14 March goes into both lists to show that the two descriptions are
  // joined, holiday first.
  holidays.Add("3/12/");
  holidays.Add("3/14/");
  markdays.Add("3/14/");
  p.SetHolidays(holidays);
  p.SetMarkdays(markdays);
  // The grid starts on Sunday, 25 February, so a day of March stands at index day + 4, counted row
  // by row: 20 March is 24, which is row 3, column 3. Days of other months are offered but cannot
  // be selected.
  const struct {
    int row, column;
    const char* name;
    const char* description;
    bool selectable, selected;
  } cases[] = {
      {3, 3, "Wednesday, 20 March 2024", "", true, true},
      {2, 2, "Tuesday, 12 March 2024", "Holiday", true, false},
      {2, 4, "Thursday, 14 March 2024", "Holiday, Marked day", true, false},
      {0, 0, "Sunday, 25 February 2024", "Day of the previous month", false, false},
      {5, 6, "Saturday, 6 April 2024", "Day of the next month", false, false},
  };
  for (const auto& c : cases) {
    QAccessibleInterface* cell = Cells()->cellAt(c.row, c.column);
    ASSERT_NE(cell, nullptr) << c.name;
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->text(QAccessible::Name), c.name);
    EXPECT_EQ(cell->text(QAccessible::Description), c.description) << c.name;
    EXPECT_EQ(cell->state().selectable, c.selectable) << c.name;
    EXPECT_EQ(cell->state().selected, c.selected) << c.name;
    // The selection can be asked for through the state and through the table cell interface; both
    // have to agree.
    EXPECT_EQ(cell->tableCellInterface()->isSelected(), c.selected) << c.name;
  }
  ASSERT_EQ(Cells()->selectedCellCount(), 1);
  EXPECT_EQ(Cells()->selectedCells()[0]->text(QAccessible::Name), "Wednesday, 20 March 2024");

  // Keys are written day first the German way; weeks begin on Monday, so 14 March moves left.
  p.SetGermanDate(true);
  // The grid now starts on Monday, 26 February. 14 March is 17 days later, so it stands in row 2,
  // column 3.
  holidays.Clear();
  holidays.Add("14.3.");
  p.SetHolidays(holidays);
  p.SetMarkdays(holidays);
  EXPECT_EQ(Cells()->cellAt(2, 3)->text(QAccessible::Description), "Feiertag, Markierter Tag");
  EXPECT_EQ(Cells()->cellAt(0, 0)->text(QAccessible::Description), "Tag des Vormonats");

  p.SetShowWeeks(false);
  // Row 0, column 0 held a February day, which is offered only along with week numbers.
  EXPECT_EQ(Cells()->cellAt(0, 0), nullptr) << "a blank cell is not offered";
}

TEST_F(Accessibility, MonthButtonsAreNamedByTheirHintsShownOrNot) {
  TCalenPnl& p = MakePanel();
  const auto name = [](TCalButton* b) {
    return QAccessible::queryAccessibleInterface(HostWidgetOf(*b))->text(QAccessible::Name);
  };
  // The hints must be off at this point, or the test would not show that the names are there
  // without them.
  ASSERT_FALSE(p.GetShowButtonHints());
  EXPECT_EQ(name(p.GetPrevMonthButton()), "Previous Month");
  EXPECT_EQ(name(p.GetNextMonthButton()), "Next Month");
  p.SetGermanDate(true);
  EXPECT_EQ(name(p.GetPrevMonthButton()), "Letzter Monat");
  // The literal is split because a hex escape takes in all hex digits that follow, and the "c" of
  // "chster" is one. The two bytes are the UTF-8 form of the umlaut.
  EXPECT_EQ(name(p.GetNextMonthButton()), QString::fromUtf8("N\xC3\xA4"
                                                            "chster Monat"));
  p.SetShowButtonHints(true);
  p.Refresh();
  EXPECT_EQ(name(p.GetNextMonthButton()), QString::fromUtf8("N\xC3\xA4"
                                                            "chster Monat"));
}

TEST_F(Accessibility, PressActionSelectsTheCellAsAClickDoes) {
  TCalenPnl& p = MakePanel({.Day = 20});
  // Counted separately, because one press must raise both events, and each of them once.
  int changes = 0, clicks = 0;
  p.SetOnDateChange([&](TObject*) { ++changes; });
  p.OnClick = [&](TObject*) { ++clicks; };
  // Row 4, column 1 is index 29, and 29 - 4 = 25.
  QAccessibleInterface* cell = Cells()->cellAt(4, 1);  // 25 March
  ASSERT_NE(cell, nullptr);
  QAccessibleActionInterface* action = cell->actionInterface();
  ASSERT_NE(action, nullptr);
  ASSERT_EQ(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
  action->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(p.GetDay(), 25);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(cell->state().selected);
  // A day of another month has no action: a click there does nothing either.
  EXPECT_TRUE(Cells()->cellAt(0, 0)->actionInterface()->actionNames().isEmpty());
}

// The events that reach assistive technology, as (type, name of the object).
std::vector<std::pair<QAccessible::Event, QString>>* Sent = nullptr;

// Qt takes a plain function as update handler, with no room for a context, so the list is reached
// through the global Sent. The name is read at once, while it still describes the moment of the
// event. Events without an interface are dropped.
void Record(QAccessibleEvent* event) {
  QAccessibleInterface* iface = event->accessibleInterface();
  if (Sent && iface) Sent->emplace_back(event->type(), iface->text(QAccessible::Name));
}

// A shown form with the panel focused, recording the accessibility events while it lives.
class AccessibleEvents : public Accessibility {
 protected:
  // Recording starts last, after the window is active and the pending events are handled, so that
  // what showing and focusing send does not end up in the list.
  AccessibleEvents() {
    form.SetBounds(0, 0, 270, 200);
    // The form is the owner and frees the panel, so this pointer is good as long as the form
    // lives.
    counting = new testutil::TCountingPanel(&form);
    counting->SetParent(&form);
    counting->SetBounds(10, 10, 250, 177);
    counting->SetShowDate(true);
    counting->SetCalendarDate(EncodeDate(2024, 3, 20));
    form.Show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(HostWidgetOf(form)));
    // The bridge switches itself on once it has found the accessibility bus.
    (void)QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000);
    // Keyboard focus needs an active window, so the window is activated and waited for before the
    // panel is focused.
    HostWidgetOf(form)->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(HostWidgetOf(form)));
    HostWidgetOf(*counting)->setFocus();
    QApplication::processEvents();
    table = QAccessible::queryAccessibleInterface(HostWidgetOf(*counting));
    Sent = &sent;
    previous = QAccessible::installUpdateHandler(Record);
  }
  // The check stands here and not in the constructor because FAIL returns from its function with a
  // value expression, which a constructor does not allow. A missing bridge is a failure where the
  // variable promises a bus, and a skip elsewhere.
  void SetUp() override {
    if (QAccessible::isActive()) return;
    // On the bus that a11y-bus.sh starts the bridge must come up; elsewhere there is none.
    if (std::getenv("CALPANEL_A11Y_BUS")) FAIL() << "Qt's accessibility bridge did not start";
    GTEST_SKIP() << "no accessibility bridge is active: these run on the accessibility bus "
                    "(tests/common/a11y-bus.sh under xvfb-run.sh)";
  }
  ~AccessibleEvents() override {
    // The handler goes before the members do. The list is destroyed before the form, so an event
    // sent while the form is torn down would otherwise be written to a dead list.
    QAccessible::installUpdateHandler(previous);
    Sent = nullptr;
  }
  std::vector<QAccessible::Event> Types() const {
    std::vector<QAccessible::Event> types;
    for (const auto& [type, name] : sent) types.push_back(type);
    return types;
  }

  vcl::TForm form{nullptr};
  testutil::TCountingPanel* counting = nullptr;
  QAccessibleInterface* table = nullptr;
  std::vector<std::pair<QAccessible::Event, QString>> sent;
  QAccessible::UpdateHandler previous = nullptr;
};

TEST_F(AccessibleEvents, MoveInTheMonthSendsFocusAndSelectionOnly) {
  // Without the focus on the panel, a missing focus event below would say nothing about the key.
  ASSERT_TRUE(HostWidgetOf(*counting)->hasFocus());
  const int paints = counting->Paints;
  Word key = VK_RIGHT;
  counting->KeyDown(key, {});
  // Moving within a month redraws the old and the new cell without a full paint, and the
  // accessibility events must not add one.
  EXPECT_EQ(counting->Paints, paints) << "still the two-cell redraw";
  using Sent = std::vector<std::pair<QAccessible::Event, QString>>;
  // The order counts: focus first, then selection, both naming the new day.
  EXPECT_EQ(sent, (Sent{{QAccessible::Focus, "Thursday, 21 March 2024"},
                        {QAccessible::Selection, "Thursday, 21 March 2024"}}));
  // 20 and 21 March are cells (3, 3) and (3, 4): the focus went with the selection.
  QAccessibleTableInterface* cells = table->tableInterface();
  EXPECT_TRUE(cells->cellAt(3, 4)->state().focused);
  EXPECT_FALSE(cells->cellAt(3, 3)->state().focused);
  EXPECT_FALSE(cells->cellAt(3, 3)->state().selected);
  // Compares pointers, so the table has to return the same interface object for a cell on each
  // request.
  EXPECT_EQ(table->focusChild(), cells->cellAt(3, 4));
  sent.clear();
  counting->Refresh();  // a paint that shows nothing new says nothing
  EXPECT_TRUE(sent.empty());
}

TEST_F(AccessibleEvents, MonthChangeSendsModelChangeAndTheNewName) {
  const int paints = counting->Paints;
  // Page Down goes to the next month and keeps the day, so 20 March becomes 20 April.
  Word key = VK_NEXT;
  counting->KeyDown(key, {});
  EXPECT_EQ(counting->Paints, paints + 1) << "one full repaint, as ever";
  EXPECT_EQ(Types(), (std::vector<QAccessible::Event>{QAccessible::TableModelChanged,
                                                      QAccessible::NameChanged, QAccessible::Focus,
                                                      QAccessible::Selection}));
  // Entry 1 is the name change of the table and entry 3 the selection of the new cell, in the
  // order checked above.
  EXPECT_EQ(sent[1].second, "April 2024");
  EXPECT_EQ(sent[3].second, "Saturday, 20 April 2024");
}

TEST_F(AccessibleEvents, SetterAndMonthButtonMovesAreHeardToo) {
  counting->SetDay(5);
  ASSERT_FALSE(sent.empty());
  // Only the last event is compared; what comes before it is left open here.
  EXPECT_EQ(sent.back(), std::pair(QAccessible::Selection, QString("Tuesday, 5 March 2024")));
  sent.clear();
  // Calls the month step directly, with no sender. The 5th is kept, so the selection lands on 5
  // April.
  counting->IncMonth(nullptr);
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back(), std::pair(QAccessible::Selection, QString("Friday, 5 April 2024")));
}

// A range is heard as a change within the table and a new description; the focus follows the
// end the key moved.
TEST_F(AccessibleEvents, ARangeSendsSelectionWithinAndItsDescription) {
  counting->SetSelectionMode(TSelectionMode::smRange);
  // Drops whatever the change of mode sent, so that the list holds the key's events alone.
  sent.clear();
  Word key = VK_RIGHT;
  // Shift keeps 20 March as the fixed end and moves the other to 21 March. Both ends count, hence
  // 2 days and two selected cells.
  counting->KeyDown(key, {ssShift});
  EXPECT_EQ(Types(),
            (std::vector<QAccessible::Event>{QAccessible::DescriptionChanged,
                                             QAccessible::SelectionWithin, QAccessible::Focus}));
  EXPECT_EQ(sent.back().second, "Thursday, 21 March 2024");
  EXPECT_EQ(table->text(QAccessible::Description),
            "Wednesday, 20 March 2024 to Thursday, 21 March 2024, 2 days");
  EXPECT_EQ(table->tableInterface()->selectedCellCount(), 2);
}

}  // namespace

namespace {

// March 2024 from Sunday: 1 March stands in row 0, column 5; the range begins on 10 March.
TEST_F(Accessibility, UnavailableDaysAndTodayAreNamedAsSuch) {
  TCalenPnl& p = MakePanel({.Day = 20});
  // A fixed clock makes 12 March today, whatever day the test runs on.
  p.SetClock([] { return EncodeDate(2024, 3, 12); });
  p.SetShowToday(true);
  p.SetMinDate(EncodeDate(2024, 3, 10));
  // With index day + 4, the 9th is 13, the last cell of row 1, and the 10th is 14, the first of
  // row 2. They lie on either side of the minimum, which is itself available.
  QAccessibleInterface* ninth = Cells()->cellAt(1, 6);
  QAccessibleInterface* tenth = Cells()->cellAt(2, 0);
  QAccessibleInterface* twelfth = Cells()->cellAt(2, 2);
  QAccessibleInterface* february = Cells()->cellAt(0, 0);
  ASSERT_TRUE(ninth && tenth && twelfth && february);
  EXPECT_EQ(ninth->text(QAccessible::Description), "Unavailable");
  EXPECT_FALSE(ninth->state().selectable);
  EXPECT_EQ(tenth->text(QAccessible::Description), "");
  EXPECT_TRUE(tenth->state().selectable);
  EXPECT_EQ(twelfth->text(QAccessible::Description), "Today");
  // A day can be unavailable and outside the month at once; the two texts are joined in this
  // order.
  EXPECT_EQ(february->text(QAccessible::Description), "Unavailable, Day of the previous month");
  p.SetGermanDate(true);
  // With weeks from Monday, 12 March is 15 days after 26 February, so it moves to row 2, column 1.
  EXPECT_EQ(Cells()->cellAt(2, 1)->text(QAccessible::Description), "Heute");
}

}  // namespace
