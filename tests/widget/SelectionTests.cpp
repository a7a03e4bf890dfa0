// Selection modes through real Qt events: the signals each sequence emits, with their counts;
// the page slots against QCalendarWidget's on the same sequence; Return and double clicks in a
// dialog with a default button; the range as screen readers are told of it.
#include <QAccessible>
#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QWheelEvent>
#include <functional>

#include "WidgetFixture.h"
#include "tests/common/ParamName.h"

namespace {

using namespace widgettest;

// Where a date of the grid is, in the panel's window; nothing when it is not shown.
QPoint DateCentre(const CalendarPanel& calendar, QDate date) {
  const Calpnl::TCalenPnl& panel = *calendar.panel();
  // Cells are numbered from 1 to 42, six rows of seven days. A cell may hold no date, so the
  // optional is tested before it is read.
  for (int index = 1; index <= 42; ++index) {
    const std::optional<vcl::TDateTime> day = panel.GetCellDate(index);
    // A TDateTime counts days from 30 December 1899, and the cast drops the time of day: 45361
    // gives 10 March 2024.
    if (day && QDate(1899, 12, 30).addDays(static_cast<qint64>(*day)) == date) {
      const vcl::TRect r = panel.GetRectFromIndex(index);
      return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
  }
  // The failure is recorded without ending the test. QTest takes the null point returned here as
  // the middle of the widget, so a click still happens and later mismatches may stem from this
  // one.
  ADD_FAILURE() << qPrintable(date.toString(Qt::ISODate)) << " is not on the grid";
  return {};
}

// Sends one wheel event straight to the target, aimed at its centre. The delta is a vertical
// angle, 120 for a notch of an ordinary mouse and negative towards the user; the pixel delta stays
// empty, so the receiver has the angle alone to go by.
void Wheel(QWidget* target, int delta, Qt::KeyboardModifiers modifiers = {}) {
  const QPointF at(target->width() / 2.0, target->height() / 2.0);
  QWheelEvent event(at, target->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, modifiers,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(target, &event);
}

// A calendar with the month header and the week column on a shown window, with spies on every
// signal of a choice.
class Choosing : public WidgetWindow {
 public:
  using WidgetWindow::panelWindow;

 protected:
  Choosing() {
    calendar->setSelectionMode(CalendarPanel::SingleSelection);
    calendar->setShowDate(true);
    calendar->setShowWeeks(true);
    window.resize(300, 240);
    // Lets the new size and layout reach the panel. DateCentre reads the cell rectangles, and a
    // point worked out from outdated ones could fall on another day.
    QCoreApplication::processEvents();
  }

 public:
  // Public, like the other actions, because the lambdas in kChoices call them from outside the
  // class through a Choosing reference.
  void Click(QDate date, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(panelWindow(), Qt::LeftButton, modifiers, DateCentre(*calendar, date));
  }
  // The order of a real double click: press, release, double click, release.
  void DoubleClick(QDate date) {
    // Sent to the top-level window rather than to the panel's widget, so the events take Qt's own
    // way down to the widget under the pointer. The point therefore has to be in the window's
    // coordinates.
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {},
                       panelWindow()->mapTo(&window, DateCentre(*calendar, date)));
  }
  void Drag(QDate from, QDate to) {
    QTest::mousePress(panelWindow(), Qt::LeftButton, {}, DateCentre(*calendar, from));
    // QTest::mouseMove takes no button, so the move is built by hand: no button caused it, but the
    // left one is reported as held, which tells a drag from a hover. The pointer jumps to the last
    // day in one step; the days between get no event.
    QMouseEvent move(QEvent::MouseMove, DateCentre(*calendar, to),
                     panelWindow()->mapToGlobal(DateCentre(*calendar, to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(panelWindow(), &move);
    QTest::mouseRelease(panelWindow(), Qt::LeftButton, {}, DateCentre(*calendar, to));
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(panelWindow(), key, modifiers);
  }
};

struct TChoiceCase {
  const char* Name;
  CalendarPanel::SelectionMode Mode;
  // Runs on the test's own fixture, after the mode is set and the spies are connected.
  std::function<void(Choosing&)> Act;
  QDate Start, End;  // the selection after
  int PageYear, PageMonth;
  // Filled by position, so the order matters. "single click" ends in 1, 0, 0, 1, 1, 0: one
  // clicked, no activated, no page change, one selection change, one dateChanged, no beep.
  // SelectionChanged is compared with two signals, selectionChanged and selectedRangeChanged.
  int Clicked, Activated, PageChanged, SelectionChanged, DateChanged, Beeps;
};

// The key and wheel cases reckon from 10 March 2024, the date selected before the action: a notch
// down gives 10 April, Ctrl with a notch up 10 March 2023.
const TChoiceCase kChoices[] = {
    {"single click",
     CalendarPanel::SingleSelection,
     [](Choosing& t) {
       t.Click({2024, 3, 21});
     },
     {2024, 3, 21},
     {2024, 3, 21},
     2024,
     3,
     1,
     0,
     0,
     1,
     1,
     0},
    {"single double click: one activation, one date change",
     CalendarPanel::SingleSelection,
     [](Choosing& t) {
       // Both clicks of the pair count as clicked, but the second finds the day already selected,
       // so the selection and the date change once.
       t.DoubleClick({2024, 3, 21});
     },
     {2024, 3, 21},
     {2024, 3, 21},
     2024,
     3,
     2,
     1,
     0,
     1,
     1,
     0},
    {"single Return activates",
     CalendarPanel::SingleSelection,
     [](Choosing& t) { t.Key(Qt::Key_Return); },
     {2024, 3, 10},
     {2024, 3, 10},
     2024,
     3,
     0,
     1,
     0,
     0,
     0,
     0},
    {"single Enter activates",
     CalendarPanel::SingleSelection,
     [](Choosing& t) { t.Key(Qt::Key_Enter, Qt::KeypadModifier); },
     {2024, 3, 10},
     {2024, 3, 10},
     2024,
     3,
     0,
     1,
     0,
     0,
     0,
     0},
    {"single neighbour day goes to its month",
     CalendarPanel::SingleSelection,
     [](Choosing& t) {
       // March 2024 fills six rows from Sunday 25 February to Saturday 6 April, so 2 April can be
       // clicked in the last row without paging first.
       t.Click({2024, 4, 2});
     },
     {2024, 4, 2},
     {2024, 4, 2},
     2024,
     4,
     1,
     0,
     1,
     1,
     1,
     0},
    {"single wheel down a notch",
     CalendarPanel::SingleSelection,
     [](Choosing& t) { Wheel(t.panelWindow(), -120); },
     {2024, 4, 10},
     {2024, 4, 10},
     2024,
     4,
     0,
     0,
     1,
     1,
     1,
     0},
    {"single wheel with Ctrl a year back",
     CalendarPanel::SingleSelection,
     [](Choosing& t) { Wheel(t.panelWindow(), 120, Qt::ControlModifier); },
     {2023, 3, 10},
     {2023, 3, 10},
     2023,
     3,
     0,
     0,
     1,
     1,
     1,
     0},
    {"single high-resolution wheel: one page for a notch",
     CalendarPanel::SingleSelection,
     [](Choosing& t) {
       // Four steps of 30 make up one notch of 120. The parts have to be added up across events:
       // paging on each would end in November 2023, ignoring each would stay in March.
       for (int i = 0; i < 4; ++i) Wheel(t.panelWindow(), 30);
     },
     {2024, 2, 10},
     {2024, 2, 10},
     2024,
     2,
     0,
     0,
     1,
     1,
     1,
     0},
    {"range Shift+Right twice",
     CalendarPanel::RangeSelection,
     [](Choosing& t) {
       // The selected 10 March is the fixed end. The first key gives 10 to 11 March, the second 10
       // to 12, hence two selection changes; extending by key is expected to emit no dateChanged.
       t.Key(Qt::Key_Right, Qt::ShiftModifier);
       t.Key(Qt::Key_Right, Qt::ShiftModifier);
     },
     {2024, 3, 10},
     {2024, 3, 12},
     2024,
     3,
     0,
     0,
     0,
     2,
     0,
     0},
    {"range click then Shift+click",
     CalendarPanel::RangeSelection,
     [](Choosing& t) {
       t.Click({2024, 3, 5});
       t.Click({2024, 3, 19}, Qt::ShiftModifier);
     },
     {2024, 3, 5},
     {2024, 3, 19},
     2024,
     3,
     2,
     0,
     0,
     2,
     2,
     0},
    {"range drag",
     CalendarPanel::RangeSelection,
     [](Choosing& t) {
       // Dragged backwards: the press selects 12 March and the move extends to the 4th, two
       // selection changes. Start and end are reported in calendar order, whichever end was
       // pressed first.
       t.Drag({2024, 3, 12}, {2024, 3, 4});
     },
     {2024, 3, 4},
     {2024, 3, 12},
     2024,
     3,
     1,
     0,
     0,
     2,
     1,
     0},
    {"range Shift+Page Down into April",
     CalendarPanel::RangeSelection,
     [](Choosing& t) { t.Key(Qt::Key_PageDown, Qt::ShiftModifier); },
     {2024, 3, 10},
     {2024, 4, 10},
     2024,
     4,
     0,
     0,
     1,
     1,
     0,
     0},
    {"range wheel keeps the range",
     CalendarPanel::RangeSelection,
     [](Choosing& t) {
       t.Key(Qt::Key_Right, Qt::ShiftModifier);
       // Two notches in a single event: the page goes from March to May with one
       // currentPageChanged, not two. The one selection change expected is that of the key before
       // it.
       Wheel(t.panelWindow(), -240);
     },
     {2024, 3, 10},
     {2024, 3, 11},
     2024,
     5,
     0,
     0,
     1,
     1,
     0,
     0},
    {"none arrows browse months",
     CalendarPanel::NoSelection,
     [](Choosing& t) {
       // With nothing to select, each arrow turns a page instead of moving a day: March to April
       // to May, two page changes. The empty dates in the row stand for invalid QDates, which is
       // what the selection's ends must return.
       t.Key(Qt::Key_Right);
       t.Key(Qt::Key_Right);
     },
     {},
     {},
     2024,
     5,
     0,
     0,
     2,
     0,
     0,
     0},
    {"none click tells the day only",
     CalendarPanel::NoSelection,
     [](Choosing& t) {
       t.Click({2024, 3, 21});
     },
     {},
     {},
     2024,
     3,
     1,
     0,
     0,
     0,
     0,
     0},
    {"none Return goes on",
     CalendarPanel::NoSelection,
     [](Choosing& t) { t.Key(Qt::Key_Return); },
     {},
     {},
     2024,
     3,
     0,
     0,
     0,
     0,
     0,
     0},
};

// Choosing already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Choices : public Choosing, public testing::WithParamInterface<TChoiceCase> {};

TEST_P(Choices, EmitTheirSignalsOnce) {
  const TChoiceCase& c = GetParam();
  // Set before the spies exist, so that signals caused by the change of mode itself are not
  // counted.
  calendar->setSelectionMode(c.Mode);
  QSignalSpy clicked(calendar, &CalendarPanel::clicked);
  QSignalSpy activated(calendar, &CalendarPanel::activated);
  QSignalSpy page(calendar, &CalendarPanel::currentPageChanged);
  QSignalSpy selection(calendar, &CalendarPanel::selectionChanged);
  QSignalSpy range(calendar, &CalendarPanel::selectedRangeChanged);
  QSignalSpy dateChanged(calendar, &CalendarPanel::dateChanged);
  BeepCounter beeps;

  c.Act(*this);

  EXPECT_EQ(calendar->selectionStart(), c.Start);
  EXPECT_EQ(calendar->selectionEnd(), c.End);
  EXPECT_EQ(calendar->yearShown(), c.PageYear);
  EXPECT_EQ(calendar->monthShown(), c.PageMonth);
  EXPECT_EQ(clicked.count(), c.Clicked);
  EXPECT_EQ(activated.count(), c.Activated);
  EXPECT_EQ(page.count(), c.PageChanged);
  EXPECT_EQ(selection.count(), c.SelectionChanged);
  EXPECT_EQ(range.count(), c.SelectionChanged);
  EXPECT_EQ(dateChanged.count(), c.DateChanged);
  EXPECT_EQ(beeps.count, c.Beeps);
  // The last emission has to carry the state the calendar ended in. The guard is needed because
  // last() must not be called on an empty list, and many cases expect no signal.
  if (!page.isEmpty()) {
    EXPECT_EQ(page.last().at(0).toInt(), c.PageYear);
    EXPECT_EQ(page.last().at(1).toInt(), c.PageMonth);
  }
  if (!range.isEmpty()) {
    EXPECT_EQ(range.last().at(0).toDate(), c.Start);
    EXPECT_EQ(range.last().at(1).toDate(), c.End);
  }
  if (!activated.isEmpty()) {
    EXPECT_EQ(activated.last().at(0).toDate(), calendar->selectedDate());
  }
}

INSTANTIATE_TEST_SUITE_P(Sequences, Choices, testing::ValuesIn(kChoices), testutil::ParamName());

// The page slots on the same sequence as QCalendarWidget's: the same page after each call and
// as many page changes, in every mode; showSelectedDate in RangeSelection, where the selection
// stays where it was, as QCalendarWidget's does (in SingleSelection it goes with the page).
using TSlot = std::function<void(CalendarPanel&, QCalendarWidget&)>;

// The member functions are template arguments, so the lambda captures nothing and one definition
// serves slots of both classes. Each call drives the two calendars one after the other, which
// keeps them in step for the comparison.
template <auto Ours, auto Theirs>
TSlot Both() {
  return [](CalendarPanel& ours, QCalendarWidget& theirs) {
    (ours.*Ours)();
    (theirs.*Theirs)();
  };
}

TSlot Page(int year, int month) {
  // Captured by value, since the returned slot is called long after Page has returned.
  return [year, month](CalendarPanel& ours, QCalendarWidget& theirs) {
    ours.setCurrentPage(year, month);
    theirs.setCurrentPage(year, month);
  };
}

const TSlot NextMonth = Both<&CalendarPanel::showNextMonth, &QCalendarWidget::showNextMonth>();
const TSlot PreviousMonth =
    Both<&CalendarPanel::showPreviousMonth, &QCalendarWidget::showPreviousMonth>();
const TSlot NextYear = Both<&CalendarPanel::showNextYear, &QCalendarWidget::showNextYear>();
const TSlot PreviousYear =
    Both<&CalendarPanel::showPreviousYear, &QCalendarWidget::showPreviousYear>();
const TSlot SelectedDate =
    Both<&CalendarPanel::showSelectedDate, &QCalendarWidget::showSelectedDate>();
const TSlot Today = Both<&CalendarPanel::showToday, &QCalendarWidget::showToday>();

struct TSlotCase {
  const char* Name;
  QDate From;
  std::vector<TSlot> Slots;
};

// The sequences go where month arithmetic is delicate. The last one runs from February of year 1
// to January, then November 9999, December 9999 and December 9998, touching both ends of the
// range.
const TSlotCase kSlotSequences[] = {
    {"months across a year end",
     {2023, 11, 30},
     {NextMonth, NextMonth, NextMonth, PreviousMonth, PreviousMonth, PreviousMonth}},
    {"years from a leap day", {2024, 2, 29}, {NextYear, NextYear, PreviousYear, NextMonth}},
    {"a page then back a month", {2024, 5, 31}, {Page(2023, 2), PreviousMonth, Page(2023, 2)}},
    {"today and its neighbours", {2001, 1, 1}, {Today, NextMonth, Today, PreviousYear}},
    {"the first and the last pages",
     {1, 2, 10},
     {PreviousMonth, Page(9999, 11), NextMonth, PreviousYear}},
};

class SlotsLikeQt
    : public testing::TestWithParam<std::tuple<TSlotCase, CalendarPanel::SelectionMode>> {};

TEST_P(SlotsLikeQt, ShowTheSamePageAfterEachCall) {
  const auto& [c, mode] = GetParam();
  CalendarPanel ours;
  QCalendarWidget theirs;
  // The sequences reach January of year 1 and December 9999; a narrower range would hold
  // QCalendarWidget back and make the pages differ for that reason alone.
  theirs.setDateRange({1, 1, 1}, {9999, 12, 31});
  ours.setSelectedDate(c.From);
  theirs.setSelectedDate(c.From);
  // The starting date is set before the mode, and the spies come last, so the jump to the starting
  // page is not counted on either side.
  ours.setSelectionMode(mode);
  QSignalSpy ourPages(&ours, &CalendarPanel::currentPageChanged);
  QSignalSpy theirPages(&theirs, &QCalendarWidget::currentPageChanged);
  for (std::size_t i = 0; i < c.Slots.size(); ++i) {
    c.Slots[i](ours, theirs);
    EXPECT_EQ(ours.yearShown(), theirs.yearShown()) << "after call " << i + 1;
    EXPECT_EQ(ours.monthShown(), theirs.monthShown()) << "after call " << i + 1;
    // The counts are running totals, compared after each call, so an extra or missing signal shows
    // at the call that caused it.
    EXPECT_EQ(ourPages.count(), theirPages.count()) << "after call " << i + 1;
  }
}

std::string SlotName(const testing::TestParamInfo<SlotsLikeQt::ParamType>& info) {
  const auto& [c, mode] = info.param;
  // Indexed by the enumerator's value, so the order here must follow that of SelectionMode. The
  // mode is part of the name because each case runs in three modes and googletest requires
  // distinct names.
  const char* modes[] = {"None", "Single", "Range"};
  return testutil::TestName(std::string(c.Name) + " " + modes[mode]);
}

INSTANTIATE_TEST_SUITE_P(Pages, SlotsLikeQt,
                         testing::Combine(testing::ValuesIn(kSlotSequences),
                                          testing::Values(CalendarPanel::NoSelection,
                                                          CalendarPanel::SingleSelection,
                                                          CalendarPanel::RangeSelection)),
                         SlotName);

// From March 2024 the pages are March 2025, April 2025, back to March 2024, February 2024 and
// March 2024 again.
const TSlotCase kSelectedDateSequences[] = {
    {"back to the selected date",
     {2024, 3, 10},
     {NextYear, NextMonth, SelectedDate, PreviousMonth, SelectedDate}},
};

INSTANTIATE_TEST_SUITE_P(SelectedDate, SlotsLikeQt,
                         testing::Combine(testing::ValuesIn(kSelectedDateSequences),
                                          testing::Values(CalendarPanel::RangeSelection)),
                         SlotName);

TEST(PageSlots, SingleSelectionTakesTheDateAlong) {
  CalendarPanel calendar;
  calendar.setSelectedDate({2023, 1, 31});
  QSignalSpy dateChanged(&calendar, &CalendarPanel::dateChanged);
  calendar.showNextMonth();
  // The day is cut to the month's length, 31 January to 28 February, and is not restored later:
  // July then gets the 28th, not the 31st.
  EXPECT_EQ(calendar.selectedDate(), QDate(2023, 2, 28));
  calendar.setCurrentPage(2023, 7);
  EXPECT_EQ(calendar.selectedDate(), QDate(2023, 7, 28));
  EXPECT_EQ(dateChanged.count(), 2);
  BeepCounter beeps;
  // Static because a message handler is a plain function pointer: the lambda may not capture, but
  // it can use a static variable.
  static QStringList warnings;
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg) warnings << text;
      });
  calendar.setCurrentPage(2023, 13);
  // Put back before the assertions, so that a failing ASSERT cannot leave this handler installed
  // for later tests. The refused month 13 must beep once, warn once and leave July shown.
  qInstallMessageHandler(previous);
  EXPECT_EQ(beeps.count, 1);
  ASSERT_EQ(warnings.size(), 1);
  EXPECT_TRUE(warnings.first().contains("page 2023-13")) << qPrintable(warnings.first());
  EXPECT_EQ(calendar.monthShown(), 7);
}

// Return on the calendar of a dialog with a default button: activated, and the default button
// too, so the dialog closes once whether or not the program accepts on activated itself.
class DialogChoice : public testing::TestWithParam<bool> {};

TEST_P(DialogChoice, ReturnActivatesAndPressesTheDefaultButtonOnce) {
  QDialog dialog;
  auto* calendar = new CalendarPanel;
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(calendar);
  layout->addWidget(buttons);
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // With this connection there are two ways to accept on one Return. The counts below must still
  // be one, so a program may connect activated without closing the dialog twice.
  if (GetParam()) QObject::connect(calendar, &CalendarPanel::activated, &dialog, &QDialog::accept);
  QSignalSpy activated(calendar, &CalendarPanel::activated);
  QSignalSpy accepted(&dialog, &QDialog::accepted);
  QSignalSpy finished(&dialog, &QDialog::finished);
  calendar->setSelectedDate({2024, 3, 10});
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  calendar->setFocus();

  // Sent to the widget that really has the focus, since the calendar passes its focus on to a
  // proxy and keys do not arrive at the calendar itself.
  QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
  EXPECT_EQ(activated.count(), 1);
  EXPECT_EQ(activated.first().at(0).toDate(), QDate(2024, 3, 10));
  EXPECT_EQ(accepted.count(), 1);
  EXPECT_EQ(finished.count(), 1);
  EXPECT_FALSE(dialog.isVisible());

  // Escape goes on to the dialog and activates nothing.
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  calendar->setFocus();
  QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
  // Still the one activation from the Return above, as the spy goes on counting across both
  // showings.
  EXPECT_EQ(activated.count(), 1);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

INSTANTIATE_TEST_SUITE_P(AcceptOnActivated, DialogChoice, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "Connected" : "NotConnected";
                         });

// Screen readers hear of the range: every day of it is a selected cell, the table's
// description says its ends and length.
class RangeAccessibility : public Choosing {
 protected:
  // The expected texts are English with the day before the month, so the default locale is fixed
  // for the test whatever the machine uses.
  RangeAccessibility() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
  ~RangeAccessibility() override { QLocale::setDefault(FLocale); }
  QAccessibleInterface* Table() { return QAccessible::queryAccessibleInterface(panelWindow()); }

 private:
  // Initialised before the constructor's body runs, so it holds the default locale from before the
  // change, which the destructor restores.
  const QLocale FLocale;
};

TEST_F(RangeAccessibility, SelectedCellsAndTheDescriptionFollowTheRange) {
  calendar->setSelectionMode(CalendarPanel::RangeSelection);
  calendar->setSelectedRange({2024, 3, 29}, {2024, 4, 2});
  calendar->showPreviousMonth();  // March, with 1 and 2 April in its last row
  QAccessibleInterface* table = Table();
  ASSERT_NE(table, nullptr);
  ASSERT_NE(table->tableInterface(), nullptr);
  QStringList names;
  for (QAccessibleInterface* cell : table->tableInterface()->selectedCells())
    names << cell->text(QAccessible::Name);
  ASSERT_EQ(names.size(), 5) << qPrintable(names.join(" | "));
  EXPECT_TRUE(names.first().contains("29 March 2024")) << qPrintable(names.first());
  EXPECT_TRUE(names.last().contains("2 April 2024")) << qPrintable(names.last());
  const QString description = table->text(QAccessible::Description);
  // The start and the end are checked separately, leaving open what stands between "to " and the
  // second date.
  EXPECT_TRUE(description.contains("29 March 2024 to ")) << qPrintable(description);
  EXPECT_TRUE(description.endsWith("2 April 2024, 5 days")) << qPrintable(description);

  // The page left the current date on 2 March: Shift+Left reaches from the anchor to 1 March.
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  calendar->setFocus();
  Key(Qt::Key_Left, Qt::ShiftModifier);
  // The anchor is 29 March, the start of the range set above, so 1 to 29 March are selected, 29
  // cells, and the April days drop out.
  EXPECT_EQ(table->tableInterface()->selectedCellCount(), 29);
  EXPECT_TRUE(table->text(QAccessible::Description).endsWith("29 March 2024, 29 days"));
  // The focused cell is the end that the key moved, 1 March, not the anchor. Its focused state
  // needs the window active and the calendar focused, as arranged above.
  QAccessibleInterface* focus = table->focusChild();
  ASSERT_NE(focus, nullptr);
  EXPECT_TRUE(focus->text(QAccessible::Name).contains("1 March 2024"));
  EXPECT_TRUE(focus->state().focused);
}

}  // namespace
