// The two date signals with their dates and counts for every way the date can change, refused
// dates, and the properties with their defaults and setters.
#include <QMetaProperty>
#include <functional>

#include "WidgetFixture.h"
#include "tests/common/ParamName.h"

namespace {

using namespace widgettest;

// Drives a calendar by mouse, keys, setters and its inner panel, and checks the signals, beeps and
// property values that result. A table entry pairs an action or value with what it must lead to,
// and a parameterised test runs it and compares. The signal cases start from the fixture's 10
// March 2024, while the property cases build a calendar of their own. The last tests watch the
// canvas for a repaint and let a slot change the date while a signal is being sent.
struct SignalCase {
  const char* Name;
  std::function<void(CalendarPanel&)> Act;
  QDate To;
  int DateChanged, SelectedDateChanged, Beeps;
};

class DateSignals : public WidgetWindow, public testing::WithParamInterface<SignalCase> {};

TEST_P(DateSignals, CarryTheNewDateAsOftenAsTheyHappen) {
  calendar->setShowDate(true);
  QCoreApplication::processEvents();
  // The spies and the beep counter start after the setup, so the counts hold only what Act causes.
  QSignalSpy dateChanged(calendar, &CalendarPanel::dateChanged);
  QSignalSpy selectedDateChanged(calendar, &CalendarPanel::selectedDateChanged);
  BeepCounter beeps;
  GetParam().Act(*calendar);
  EXPECT_EQ(calendar->selectedDate(), GetParam().To);
  EXPECT_EQ(dateChanged.count(), GetParam().DateChanged);
  EXPECT_EQ(selectedDateChanged.count(), GetParam().SelectedDateChanged);
  EXPECT_EQ(beeps.count, GetParam().Beeps);
  // Where a signal comes twice, only its last date is compared. A case that expects no signal
  // leaves the spy empty, and last() must not be called on an empty list.
  for (const auto* spy : {&dateChanged, &selectedDateChanged})
    if (!spy->isEmpty()) {
      EXPECT_EQ(spy->last().at(0).toDate(), GetParam().To);
    }
}

// The click goes to the widget that takes the focus for the calendar, not to the calendar itself.
void Click(CalendarPanel& calendar, int day) {
  QTest::mouseClick(calendar.focusProxy(), Qt::LeftButton, {}, DayCentre(calendar, day));
}

void Key(CalendarPanel& calendar, Qt::Key key) {
  QTest::keyClick(calendar.focusProxy(), key);
}

// The three numbers are dateChanged, selectedDateChanged and beeps. A click on the 20th gives 1,
// 1, 0; a click on the 10th, already selected, still sends dateChanged but not
// selectedDateChanged; the right arrow sends selectedDateChanged alone. A refused date keeps 10
// March, sends neither signal and beeps once.
const SignalCase cases[] = {
    {"ClickOnADay", [](CalendarPanel& c) { Click(c, 20); }, {2024, 3, 20}, 1, 1, 0},
    {"ClickOnTheSelectedDay", [](CalendarPanel& c) { Click(c, 10); }, {2024, 3, 10}, 1, 0, 0},
    {"KeyInTheMonth", [](CalendarPanel& c) { Key(c, Qt::Key_Right); }, {2024, 3, 11}, 0, 1, 0},
    {"KeyToAnotherMonth",
     [](CalendarPanel& c) { Key(c, Qt::Key_PageDown); },
     {2024, 4, 10},
     0,
     1,
     0},
    {"KeyThatMovesNothing", [](CalendarPanel& c) { Key(c, Qt::Key_A); }, {2024, 3, 10}, 0, 0, 0},
    {"NextMonthButton",
     [](CalendarPanel& c) {
       // The button ends on the same 10 April as Page Down, but it must also send dateChanged,
       // which the key does not.
       QTest::mouseClick(vcl::HostWidgetOf(*c.panel()->GetNextMonthButton()), Qt::LeftButton);
     },
     {2024, 4, 10},
     1,
     1,
     0},
    {"SetSelectedDate",
     [](CalendarPanel& c) {
       c.setSelectedDate({2031, 7, 4});
     },
     {2031, 7, 4},
     1,
     1,
     0},
    {"SetTheSameDate",
     [](CalendarPanel& c) {
       c.setSelectedDate({2024, 3, 10});
     },
     {2024, 3, 10},
     0,
     0,
     0},
    {"SetAnInvalidDate",
     [](CalendarPanel& c) { c.setSelectedDate(QDate()); },
     {2024, 3, 10},
     0,
     0,
     1},
    {"SetTheYear10000",
     [](CalendarPanel& c) {
       // A valid QDate, one day past the last accepted 31 December 9999, so the refusal has to
       // come from the calendar's own limit.
       c.setSelectedDate({10000, 1, 1});
     },
     {2024, 3, 10},
     0,
     0,
     1},
    {"SetAYearBeforeOne",
     [](CalendarPanel& c) {
       // QDate has no year 0, so this is the day just before 1 January of year 1.
       c.setSelectedDate({-1, 12, 31});
     },
     {2024, 3, 10},
     0,
     0,
     1},
    {"TheFirstAndLastDays",
     [](CalendarPanel& c) {
       // Both ends of the range are accepted; two changes send each signal twice, and the second
       // date is the one that stays.
       c.setSelectedDate({1, 1, 1});
       c.setSelectedDate({9999, 12, 31});
     },
     {9999, 12, 31},
     2,
     2,
     0},
    {"PanelSetYear", [](CalendarPanel& c) { c.panel()->SetYear(2030); }, {2030, 3, 10}, 1, 1, 0},
    {"PanelSetMonthRefused",
     [](CalendarPanel& c) { c.panel()->SetMonth(13); },
     {2024, 3, 10},
     0,
     0,
     1},
    {"OptionSetters",
     [](CalendarPanel& c) {
       // The holiday is the selected 10 March itself, yet marking it must not count as a change of
       // date.
       c.setShowWeeks(true);
       c.setGermanDate(true);
       c.setHolidays({"10.3."});
     },
     {2024, 3, 10},
     0,
     0,
     0},
};
INSTANTIATE_TEST_SUITE_P(Ways, DateSignals, testing::ValuesIn(cases), testutil::ParamName());

// The properties start as the panel does: today, and the panel's declared defaults.
TEST(WidgetProperties, DefaultsAreThePanels) {
  const CalendarPanel calendar;
  EXPECT_EQ(calendar.selectedDate(), QDate::currentDate());
  for (const char* name : {"showDate", "showWeeks", "germanDate", "useLongDate", "showButtonHints"})
    EXPECT_EQ(calendar.property(name), QVariant(false)) << name;
  EXPECT_EQ(calendar.dayWidth(), CalendarPanel::TwoChars);
  EXPECT_EQ(calendar.colSunday(), QColor(128, 0, 128));
  EXPECT_EQ(calendar.colSaturday(), QColor(128, 0, 128));
  EXPECT_EQ(calendar.colHoliday(), QColor(0, 0, 0));
  EXPECT_EQ(calendar.colMarked(), QColor(0, 0, 0));
  EXPECT_TRUE(calendar.holidays().isEmpty());
  EXPECT_TRUE(calendar.markdays().isEmpty());
}

struct PropertyCase {
  const char* Name;
  QVariant Value;
  // Asks the panel's own getter, so a setter that kept the value only in the widget would fail.
  std::function<bool(const Calpnl::TCalenPnl&)> PanelHasIt;
};

class WidgetProperty : public testing::TestWithParam<PropertyCase> {};

// Set through Qt's property system, each value reaches the panel and reads back.
TEST_P(WidgetProperty, ReachesThePanelAndReadsBack) {
  CalendarPanel calendar;
  // An unknown name has index -1, which yields an invalid property, so the assertion below stops
  // the test there.
  const QMetaProperty property =
      calendar.metaObject()->property(calendar.metaObject()->indexOfProperty(GetParam().Name));
  ASSERT_TRUE(property.isValid());
  EXPECT_TRUE(property.isWritable() && property.isReadable() && property.isDesignable());
  EXPECT_TRUE(property.hasNotifySignal());
  // True only for a declared property; for other names Qt stores a dynamic property and returns
  // false.
  ASSERT_TRUE(calendar.setProperty(GetParam().Name, GetParam().Value));
  EXPECT_EQ(calendar.property(GetParam().Name), GetParam().Value);
  EXPECT_TRUE(GetParam().PanelHasIt(*calendar.panel()));
}

// Each value differs from the default, so a setter that did nothing could not pass. Keep this so
// when adding a case.
const PropertyCase properties[] = {
    {"selectedDate", QDate(2023, 1, 31),
     [](const auto& p) { return p.GetYear() == 2023 && p.GetMonth() == 1 && p.GetDay() == 31; }},
    {"showDate", true, [](const auto& p) { return p.GetShowDate(); }},
    {"showWeeks", true, [](const auto& p) { return p.GetShowWeeks(); }},
    {"germanDate", true, [](const auto& p) { return p.GetGermanDate(); }},
    {"useLongDate", true, [](const auto& p) { return p.GetUseLongDate(); }},
    {"dayWidth", QVariant::fromValue(CalendarPanel::ThreeChars),
     [](const auto& p) { return p.GetDayWidth() == Calpnl::dw3Char; }},
    {"colHoliday", QColor(255, 0, 0),
     [](const auto& p) { return p.GetColHoliday() == vcl::clRed; }},
    {"colSunday", QColor(0, 0, 255), [](const auto& p) { return p.GetColSunday() == vcl::clBlue; }},
    {"colSaturday", QColor(0, 128, 128),
     [](const auto& p) { return p.GetColSaturday() == vcl::clTeal; }},
    {"colMarked", QColor(1, 2, 3),
     [](const auto& p) { return p.GetColMarked() == vcl::RGB(1, 2, 3); }},
    {"holidays", QStringList{"24.12.", "1.1."},
     [](const auto& p) { return p.GetHolidays().Count() == 2 && p.GetHolidays()[0] == "24.12."; }},
    {"markdays", QStringList{"3/\u00e9/"},
     [](const auto& p) {
       // The accented letter shows that text beyond ASCII survives the way from QString to the
       // panel's string.
       return p.GetMarkdays().Count() == 1 && p.GetMarkdays()[0] == "3/\u00e9/";
     }},
    {"showButtonHints", true, [](const auto& p) { return p.GetShowButtonHints(); }},
};
INSTANTIATE_TEST_SUITE_P(Properties, WidgetProperty, testing::ValuesIn(properties),
                         testutil::ParamName());

// A colour that is no colour and a width that is none of the three change nothing.
TEST(WidgetProperties, RefuseValuesWithoutMeaning) {
  CalendarPanel calendar;
  calendar.setColHoliday(QColor());
  calendar.setDayWidth(static_cast<CalendarPanel::DayWidth>(7));
  EXPECT_EQ(calendar.panel()->GetColHoliday(), vcl::clBlack);
  EXPECT_EQ(calendar.panel()->GetDayWidth(), Calpnl::dw2Char);
}

// A list set on the widget shows at once, though the panel's own setter does not repaint.
TEST_F(WidgetWindow, AListShowsAtOnce) {
  // Lets paints still pending from the setup finish before the observer is set.
  QCoreApplication::processEvents();
  // The month's first day plus 4 is 5 March 2024, a Tuesday, so no weekend colour is involved.
  const vcl::TRect day =
      calendar->panel()->GetRectFromIndex(calendar->panel()->GetMonthBegin() + 4);
  int holidayTexts = 0;
  calendar->panel()->GetCanvas().SetObserver([&](const vcl::TCanvasOp& op) {
    holidayTexts += op.Kind == vcl::TCanvasOp::TKind::Text && op.Rect == day &&
                    op.Color == calendar->panel()->GetColHoliday();
  });
  // Red sets the holiday text apart, since the default black could also be that of a plain day.
  calendar->setColHoliday(QColor(255, 0, 0));
  // Drops whatever the change of colour painted, leaving only the effect of the list.
  holidayTexts = 0;
  calendar->setHolidays({"3/5/"});
  QCoreApplication::processEvents();
  // The observer refers to local variables and the calendar outlives this body, so it has to be
  // removed here.
  calendar->panel()->GetCanvas().SetObserver(nullptr);
  EXPECT_EQ(holidayTexts, 1);
}

// A slot that moves a weekend date to the Monday after it, by either way of setting the date.
struct CorrectionCase {
  const char* Name;
  bool FromDateChanged;  // else from selectedDateChanged
  void (*Set)(CalendarPanel&, QDate);
};

class CorrectingSlot : public WidgetWindow, public testing::WithParamInterface<CorrectionCase> {};

// The widget, its signal and a later setter agree on the corrected date.
TEST_P(CorrectingSlot, IsFollowedByTheSignal) {
  const auto correct = [this](QDate date) {
    // Saturday is 6 and Sunday 7, so 8 less the weekday adds two days or one: Saturday 5 December
    // becomes Monday the 7th. The signal this sends in turn carries a Monday, which ends the
    // recursion.
    if (date.dayOfWeek() >= 6) GetParam().Set(*calendar, date.addDays(8 - date.dayOfWeek()));
  };
  if (GetParam().FromDateChanged)
    QObject::connect(calendar, &CalendarPanel::dateChanged, correct);
  else
    QObject::connect(calendar, &CalendarPanel::selectedDateChanged, correct);
  QDate told;
  // Connected after the correcting slot. When both listen to selectedDateChanged, plain nested
  // sending would tell this one the 7th first and the outdated 5th last, which the check of told
  // rules out.
  QObject::connect(calendar, &CalendarPanel::selectedDateChanged, [&told](QDate d) { told = d; });
  calendar->setSelectedDate(QDate(2026, 12, 5));  // a Saturday
  EXPECT_EQ(calendar->selectedDate(), QDate(2026, 12, 7));
  EXPECT_EQ(told, QDate(2026, 12, 7));
  QSignalSpy selectedDateChanged(calendar, &CalendarPanel::selectedDateChanged);
  // A Tuesday, which the slot leaves alone; exactly one signal shows that the earlier correction
  // neither swallows nor repeats later ones.
  calendar->setSelectedDate(QDate(2026, 12, 8));
  EXPECT_EQ(selectedDateChanged.count(), 1);
  EXPECT_EQ(told, QDate(2026, 12, 8));
}

// SetDay replaces only the day, which is enough because the 5th and the 7th lie in the same month.
const CorrectionCase corrections[] = {
    {"SelectedDateChangedBySetter", false, [](CalendarPanel& c, QDate d) { c.setSelectedDate(d); }},
    {"DateChangedBySetter", true, [](CalendarPanel& c, QDate d) { c.setSelectedDate(d); }},
    {"SelectedDateChangedByThePanel", false,
     [](CalendarPanel& c, QDate d) { c.panel()->SetDay(d.day()); }},
};
INSTANTIATE_TEST_SUITE_P(Slots, CorrectingSlot, testing::ValuesIn(corrections),
                         testutil::ParamName());

}  // namespace
