// A slot of either date signal may destroy the widget or its window, whatever changed the date:
// nothing of the widget or its panel is used after that. Freed memory is overwritten, so a use
// of it shows without a sanitizer too.
#include <malloc.h>

#include <QAccessible>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <functional>

#include "WidgetFixture.h"
#include "tests/common/ParamName.h"

namespace {

using namespace widgettest;

// A press alone: the release would go to a window the slot may have destroyed.
void Press(CalendarPanel& calendar, int day) {
  QTest::mousePress(calendar.focusProxy(), Qt::LeftButton, {}, DayCentre(calendar, day));
}

// A press posted to the panel's window, delivered by the event loop.
void PostedPress(CalendarPanel& calendar, int day) {
  const QPointF at = DayCentre(calendar, day);
  QCoreApplication::postEvent(calendar.focusProxy(),
                              new QMouseEvent(QEvent::MouseButtonPress, at, at, Qt::LeftButton,
                                              Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::processEvents();
}

// A screen reader's press on the day's cell.
void AccessiblePress(CalendarPanel& calendar, int day) {
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(calendar.focusProxy());
  ASSERT_NE(table, nullptr);
  ASSERT_NE(table->tableInterface(), nullptr);
  const int index = calendar.panel()->GetMonthBegin() + day - 2;
  QAccessibleInterface* cell = table->tableInterface()->cellAt(index / 7, index % 7);
  ASSERT_NE(cell, nullptr);
  ASSERT_NE(cell->actionInterface(), nullptr);
  cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// A key alone, which raises selectedDateChanged only.
void Key(CalendarPanel& calendar, int) {
  QTest::keyPress(calendar.focusProxy(), Qt::Key_PageDown);
}

// A click on the button: its press, then its release, where the button acts.
void NextMonthButton(CalendarPanel& calendar, int) {
  QWidget* button = vcl::HostWidgetOf(*calendar.panel()->GetNextMonthButton());
  QTest::mousePress(button, Qt::LeftButton);
  QTest::mouseRelease(button, Qt::LeftButton);
}

struct DestroyCase {
  const char* Name;
  void (*Change)(CalendarPanel&, int day);
  bool FromDateChanged;  // else from selectedDateChanged
  bool WholeWindow;      // else the widget alone
};

// A calendar on a shown window; freed memory is overwritten while it lives.
class DestroyFixture : public testing::Test {
 protected:
  DestroyFixture() {
    mallopt(M_PERTURB, 0xA5);
    (new QVBoxLayout(window))->addWidget(calendar);
    calendar->setShowDate(true);
    calendar->setSelectedDate(QDate(2024, 3, 10));
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
  }
  ~DestroyFixture() override {
    mallopt(M_PERTURB, 0);
    delete window;
  }
  QPointer<QWidget> window = new QWidget;
  QPointer<CalendarPanel> calendar = new CalendarPanel;
};

class DestroyingSlot : public DestroyFixture, public testing::WithParamInterface<DestroyCase> {};

TEST_P(DestroyingSlot, EndsTheChangeCleanly) {
  const auto destroy = [this] {
    if (GetParam().WholeWindow)
      delete window;
    else
      delete calendar;
  };
  if (GetParam().FromDateChanged)
    QObject::connect(calendar, &CalendarPanel::dateChanged, destroy);
  else
    QObject::connect(calendar, &CalendarPanel::selectedDateChanged, destroy);
  GetParam().Change(*calendar, 20);
  QCoreApplication::processEvents();
  EXPECT_TRUE(calendar.isNull());
  EXPECT_EQ(window.isNull(), GetParam().WholeWindow);
}

// Every way that changes the date, with the slot of either signal it raises destroying either
// object.
std::vector<DestroyCase> Cases() {
  const std::pair<const char*, void (*)(CalendarPanel&, int)> changes[] = {
      {"Setter",
       [](CalendarPanel& c, int day) {
         c.setSelectedDate({2024, 3, day});
       }},
      {"Press", Press},
      {"PostedPress", PostedPress},
      {"AccessiblePress", AccessiblePress},
      {"NextMonthButton", NextMonthButton},
      {"Key", Key},
  };
  std::vector<DestroyCase> cases;
  static std::vector<std::string> names;
  names.reserve(std::size(changes) * 4);
  for (const auto& [name, change] : changes)
    for (const bool fromDateChanged : {false, true})
      for (const bool wholeWindow : {false, true}) {
        if (fromDateChanged && change == Key) continue;  // keys raise no dateChanged
        names.push_back(std::string(name) +
                        (fromDateChanged ? "DateChanged" : "SelectedDateChanged") +
                        (wholeWindow ? "Window" : "Widget"));
        cases.push_back({names.back().c_str(), change, fromDateChanged, wholeWindow});
      }
  return cases;
}
INSTANTIATE_TEST_SUITE_P(Ways, DestroyingSlot, testing::ValuesIn(Cases()), testutil::ParamName());

// The signals of a choice: a slot of each may destroy the widget or its window as well.
struct ChoiceDestroyCase {
  const char* Name;
  CalendarPanel::SelectionMode Mode;
  void (*Connect)(CalendarPanel&, const std::function<void()>& destroy);
  void (*Act)(CalendarPanel&);
};

class DestroyingChoiceSlot
    : public DestroyFixture,
      public testing::WithParamInterface<std::tuple<ChoiceDestroyCase, bool>> {};

const ChoiceDestroyCase kChoiceDestroys[] = {
    {"ClickedByAPress", CalendarPanel::SingleSelection,
     [](CalendarPanel& c, const std::function<void()>& d) {
       QObject::connect(&c, &CalendarPanel::clicked, d);
     },
     [](CalendarPanel& c) { Press(c, 20); }},
    {"ActivatedByReturn", CalendarPanel::SingleSelection,
     [](CalendarPanel& c, const std::function<void()>& d) {
       QObject::connect(&c, &CalendarPanel::activated, d);
     },
     [](CalendarPanel& c) { QTest::keyPress(c.focusProxy(), Qt::Key_Return); }},
    {"PageChangedByTheWheel", CalendarPanel::RangeSelection,
     [](CalendarPanel& c, const std::function<void()>& d) {
       QObject::connect(&c, &CalendarPanel::currentPageChanged, d);
     },
     [](CalendarPanel& c) {
       QWidget* target = c.focusProxy();
       QWheelEvent event(QPointF(20, 20), target->mapToGlobal(QPointF(20, 20)), {}, {0, -120},
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
       QApplication::sendEvent(target, &event);
     }},
    {"PageChangedByASlot", CalendarPanel::SingleSelection,
     [](CalendarPanel& c, const std::function<void()>& d) {
       QObject::connect(&c, &CalendarPanel::currentPageChanged, d);
     },
     [](CalendarPanel& c) { c.showNextMonth(); }},
    {"SelectionChangedByShiftRight", CalendarPanel::RangeSelection,
     [](CalendarPanel& c, const std::function<void()>& d) {
       QObject::connect(&c, &CalendarPanel::selectionChanged, d);
     },
     [](CalendarPanel& c) { QTest::keyPress(c.focusProxy(), Qt::Key_Right, Qt::ShiftModifier); }},
    {"RangeChangedBySetSelectedRange", CalendarPanel::RangeSelection,
     [](CalendarPanel& c, const std::function<void()>& d) {
       QObject::connect(&c, &CalendarPanel::selectedRangeChanged, d);
     },
     [](CalendarPanel& c) {
       c.setSelectedRange({2024, 3, 4}, {2024, 3, 8});
     }},
};

TEST_P(DestroyingChoiceSlot, EndsTheChoiceCleanly) {
  const auto& [c, wholeWindow] = GetParam();
  calendar->setSelectionMode(c.Mode);
  c.Connect(*calendar, [this, whole = wholeWindow] {
    if (whole)
      delete window;
    else
      delete calendar;
  });
  c.Act(*calendar);
  QCoreApplication::processEvents();
  EXPECT_TRUE(calendar.isNull());
  EXPECT_EQ(window.isNull(), wholeWindow);
}

INSTANTIATE_TEST_SUITE_P(Signals, DestroyingChoiceSlot,
                         testing::Combine(testing::ValuesIn(kChoiceDestroys), testing::Bool()),
                         [](const testing::TestParamInfo<DestroyingChoiceSlot::ParamType>& info) {
                           return std::string(std::get<0>(info.param).Name) +
                                  (std::get<1>(info.param) ? "Window" : "Widget");
                         });

}  // namespace
