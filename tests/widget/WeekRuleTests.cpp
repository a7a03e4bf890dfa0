// The widget's week rules, weekend, range and today: each NOTIFY signal once per real change and
// never for a refused value, the locales' week data against ICU's, and weekNumber.
#include <unicode/ucal.h>

#include <QLocale>
#include <functional>
#include <memory>

#include "WidgetFixture.h"
#include "tests/common/ParamName.h"
#include "tests/common/Warnings.h"

namespace {

using namespace widgettest;

// Runs a small action per table row on a calendar in a shown window and compares signal spies and
// a beep counter with the row's counts. The spies, their names and those counts share one order of
// seven, so the three must change together. A second table sends bad weekday values through
// setProperty and expects one warning with both weekday properties untouched. The locale tests
// load the rules into a bare panel and compare them with AskIcu's answer and with fixed values.
// The last tests count repaints and check week numbers.
struct NotifyCase {
  const char* name;
  // Runs once the spies are attached; it may hold expectations of its own on the state it leaves.
  std::function<void(CalendarPanel&)> act;
  // firstDayOfWeek, minimalDaysInFirstWeek, weekendDays, minimumDate, maximumDate, showToday,
  // dateChanged
  int counts[7];
  // In this table a refused range or limit beeps once, while a refused weekday or minimal-days
  // value stays silent.
  int beeps;
};

// Takes the parameter by WithParamInterface because WidgetWindow already derives from
// testing::Test, and TestWithParam would bring in that base a second time. The fixture is built
// anew per row, so no row sees another's changes.
class RuleSignals : public WidgetWindow, public testing::WithParamInterface<NotifyCase> {};

TEST_P(RuleSignals, FireOncePerRealChange) {
  const NotifyCase& c = GetParam();
  // Attached after the fixture has selected 10 March, so that selection is not counted.
  QSignalSpy spies[] = {
      {calendar, &CalendarPanel::firstDayOfWeekChanged},
      {calendar, &CalendarPanel::minimalDaysInFirstWeekChanged},
      {calendar, &CalendarPanel::weekendDaysChanged},
      {calendar, &CalendarPanel::minimumDateChanged},
      {calendar, &CalendarPanel::maximumDateChanged},
      {calendar, &CalendarPanel::showTodayChanged},
      {calendar, &CalendarPanel::dateChanged},
  };
  BeepCounter beeps;
  c.act(*calendar);
  // The first six are also property names, read back below; the last is the signal's name and
  // serves only as a label.
  const char* names[] = {"firstDayOfWeek", "minimalDaysInFirstWeek",
                         "weekendDays",    "minimumDate",
                         "maximumDate",    "showToday",
                         "dateChanged"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(spies[i].count(), c.counts[i]) << names[i];
  EXPECT_EQ(beeps.count, c.beeps);
  // Each signal carries the value the property reads now.
  for (int i = 0; i < 6; ++i) {
    // A spy that caught nothing has no last entry to read.
    if (spies[i].isEmpty()) continue;
    // Catches a signal sent with an old value, or before the property was updated for good.
    EXPECT_EQ(spies[i].last().at(0), calendar->property(names[i])) << names[i];
  }
}

// They lie on either side of the shown 10 March: as a minimum the 15th pushes the date forward, as
// a maximum the 1st pulls it back, and a range from one to the other leaves it alone.
const QDate March15(2024, 3, 15), March1(2024, 3, 1);

// The window shows 10 March 2024, weeks from Sunday with 3 days, Saturday and Sunday off.
INSTANTIATE_TEST_SUITE_P(
    Setters, RuleSignals,
    testing::Values(
        NotifyCase{"FirstDay",
                   [](CalendarPanel& c) { c.setFirstDayOfWeek(Qt::Saturday); },
                   {1, 0, 0, 0, 0, 0, 0},
                   0},
        NotifyCase{"FirstDayTwice",
                   [](CalendarPanel& c) {
                     c.setFirstDayOfWeek(Qt::Saturday);
                     // The rule already holds this value, so the count stays at 1.
                     c.setFirstDayOfWeek(Qt::Saturday);
                   },
                   {1, 0, 0, 0, 0, 0, 0},
                   0},
        NotifyCase{"FirstDayAsItIs",
                   [](CalendarPanel& c) { c.setFirstDayOfWeek(Qt::Sunday); },
                   {0, 0, 0, 0, 0, 0, 0},
                   0},
        NotifyCase{"FirstDayNoWeekday",
                   [](CalendarPanel& c) { c.setFirstDayOfWeek(static_cast<Qt::DayOfWeek>(0)); },
                   {0, 0, 0, 0, 0, 0, 0},
                   0},
        NotifyCase{"MinimalDays",
                   [](CalendarPanel& c) { c.setMinimalDaysInFirstWeek(1); },
                   {0, 1, 0, 0, 0, 0, 0},
                   0},
        NotifyCase{"MinimalDaysOutside",
                   [](CalendarPanel& c) { c.setMinimalDaysInFirstWeek(8); },
                   {0, 0, 0, 0, 0, 0, 0},
                   0},
        NotifyCase{"GermanDateSetsTheRule",
                   [](CalendarPanel& c) { c.setGermanDate(true); },
                   {1, 1, 0, 0, 0, 0, 0},
                   0},
        NotifyCase{"Weekend",
                   [](CalendarPanel& c) {
                     c.setWeekendDays({Qt::Friday, Qt::Saturday});
                   },
                   {0, 0, 1, 0, 0, 0, 0},
                   0},
        NotifyCase{"WeekendAsItIsInAnyOrder",
                   [](CalendarPanel& c) {
                     // The same two days as the window's weekend, given in reverse: order makes no
                     // change.
                     c.setWeekendDays({Qt::Sunday, Qt::Saturday});
                   },
                   {0, 0, 0, 0, 0, 0, 0},
                   0},
        // 0 is the one value outside the weekdays that the enumeration holds.
        NotifyCase{"WeekendNoWeekday",
                   [](CalendarPanel& c) { c.setWeekendDays({static_cast<Qt::DayOfWeek>(0)}); },
                   {0, 0, 0, 0, 0, 0, 0},
                   0},
        NotifyCase{"MinimumAfterTheDateMovesIt",
                   [](CalendarPanel& c) {
                     // 10 March falls outside the new range, so the selected date moves to the
                     // limit and dateChanged fires as well.
                     c.setMinimumDate(March15);
                     EXPECT_EQ(c.selectedDate(), March15);
                   },
                   {0, 0, 0, 1, 0, 0, 1},
                   0},
        NotifyCase{"MaximumBeforeTheDateMovesIt",
                   [](CalendarPanel& c) {
                     c.setMaximumDate(March1);
                     EXPECT_EQ(c.selectedDate(), March1);
                   },
                   {0, 0, 0, 0, 1, 0, 1},
                   0},
        NotifyCase{"MinimumPastTheMaximumMovesBoth",
                   [](CalendarPanel& c) {
                     // 10 March is still inside this range, so only the maximum signals here. The
                     // next call puts the minimum a month past it, which drags the maximum and the
                     // date along to 1 May: in all one minimum signal, two maximum signals and one
                     // date signal.
                     c.setMaximumDate(QDate(2024, 4, 1));
                     c.setMinimumDate(QDate(2024, 5, 1));
                     EXPECT_EQ(c.maximumDate(), QDate(2024, 5, 1));
                   },
                   {0, 0, 0, 1, 2, 0, 1},
                   0},
        NotifyCase{"RangeTwice",
                   [](CalendarPanel& c) {
                     c.setDateRange(March1, March15);
                     // The same range again is no change, and 10 March lies inside it, so the date
                     // never moves.
                     c.setDateRange(March1, March15);
                   },
                   {0, 0, 0, 1, 1, 0, 0},
                   0},
        NotifyCase{"EmptyRange",
                   [](CalendarPanel& c) { c.setDateRange(March15, March1); },
                   {0, 0, 0, 0, 0, 0, 0},
                   1},
        NotifyCase{"InvalidMinimum",
                   [](CalendarPanel& c) { c.setMinimumDate(QDate()); },
                   {0, 0, 0, 0, 0, 0, 0},
                   1},
        NotifyCase{"MaximumBeyond9999",
                   [](CalendarPanel& c) { c.setMaximumDate(QDate(10000, 1, 1)); },
                   {0, 0, 0, 0, 0, 0, 0},
                   1},
        NotifyCase{"ShowTodayTwice",
                   [](CalendarPanel& c) {
                     c.setShowToday(true);
                     c.setShowToday(true);
                   },
                   {0, 0, 0, 0, 0, 1, 0},
                   0},
        NotifyCase{"LocaleOfIsrael",
                   [](CalendarPanel& c) {
                     // Israel's week begins on Sunday like the window's, so the first day gives no
                     // signal; the minimal days go from 3 to 1 and the weekend from Saturday and
                     // Sunday to Friday and Saturday.
                     c.setWeekRulesFromLocale(QLocale(QLocale::Hebrew, QLocale::Israel));
                   },
                   {0, 1, 1, 0, 0, 0, 0},
                   0},
        NotifyCase{"WeekendAsAVariantList",
                   [](CalendarPanel& c) {
                     // Plain numbers stand for Qt's weekdays, 5 for Friday and 6 for Saturday, and
                     // reach the property as a typed list.
                     EXPECT_TRUE(c.setProperty("weekendDays", QVariantList{5, 6}));
                     EXPECT_EQ(c.weekendDays(), (QList<Qt::DayOfWeek>{Qt::Friday, Qt::Saturday}));
                   },
                   {0, 0, 1, 0, 0, 0, 0},
                   0},
        // Numbers through the property system, as forms, Python and QML give them: those that
        // name no weekday are refused, and Qt's own conversions of weekdays stay as they were.
        NotifyCase{"FirstDayNumbersOutsideTheWeekdays",
                   [](CalendarPanel& c) {
                     // The numbers come as int, unsigned and 64-bit values, so the refusal must
                     // not depend on one integer type.
                     for (const QVariant& number :
                          {QVariant(-1), QVariant(8), QVariant(99u), QVariant(qlonglong(-3))})
                       c.setProperty("firstDayOfWeek", number);
                     // A plain conversion to the enumeration still lets 99 through, so the refusal
                     // must belong to the property and not to a converter that the whole program
                     // would share.
                     QVariant converted(99);
                     ASSERT_TRUE(converted.convert(QMetaType::fromType<Qt::DayOfWeek>()));
                     EXPECT_EQ(converted.toInt(), 99);
                   },
                   {0, 0, 0, 0, 0, 0, 0},
                   0},
        NotifyCase{"FirstDayAsANumber",
                   [](CalendarPanel& c) { EXPECT_TRUE(c.setProperty("firstDayOfWeek", 6)); },
                   {1, 0, 0, 0, 0, 0, 0},
                   0},
        NotifyCase{"WeekendListsThatHoldNoWeekday",
                   [](CalendarPanel& c) {
                     // One bad entry refuses the whole list: the valid 5 beside it is not taken. A
                     // bare number, though a weekday, is no list and is refused too.
                     c.setProperty("weekendDays", QVariantList{5, 9});
                     c.setProperty("weekendDays", QVariantList{5, "Friday"});
                     c.setProperty("weekendDays", 5);
                     EXPECT_EQ(c.weekendDays(), (QList<Qt::DayOfWeek>{Qt::Saturday, Qt::Sunday}));
                   },
                   {0, 0, 0, 0, 0, 0, 0},
                   0}),
    [](const auto& info) { return std::string(info.param.name); });

// A weekday property given a value through the property system (as forms, Python and QML give
// them) that names no weekday: one warning that names the property and the value as given, and
// nothing changes, the rest of a list included.
struct WeekdayRefusal {
  const char* name;
  const char* property;
  // Kept as a QVariant so that its type, such as bool or double, reaches the property as given.
  QVariant value;
  // A part of the warning to look for, not its whole text.
  const char* warned;
};

class WeekdayProperty : public WidgetWindow, public testing::WithParamInterface<WeekdayRefusal> {};

TEST_P(WeekdayProperty, RefusesAValueThatNamesNoWeekdayByItself) {
  // Monday differs from the Sunday the window starts with, so a refusal that fell back to the
  // starting rule would show.
  calendar->setFirstDayOfWeek(Qt::Monday);
  calendar->setWeekendDays({Qt::Saturday, Qt::Sunday});
  QSignalSpy firstDay(calendar, &CalendarPanel::firstDayOfWeekChanged);
  QSignalSpy weekend(calendar, &CalendarPanel::weekendDaysChanged);
  // Made after the setup calls, right before the one call whose warnings count.
  const testutil::Warnings warnings;
  calendar->setProperty(GetParam().property, GetParam().value);
  // Must stop the test on a wrong count, as the next line reads the first entry of the list.
  ASSERT_EQ(warnings.Taken().size(), 1) << warnings.Taken().join('\n').toStdString();
  EXPECT_TRUE(warnings.Taken().first().contains(GetParam().warned))
      << warnings.Taken().first().toStdString();
  EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Monday);
  EXPECT_EQ(calendar->weekendDays(), (QList<Qt::DayOfWeek>{Qt::Saturday, Qt::Sunday}));
  // Counts can't be negative, so a sum of 0 means that neither signal fired.
  EXPECT_EQ(firstDay.count() + weekend.count(), 0);
}

// The wrong types are not bent into weekdays: true is not read as 1, 5.5 is not cut to 5 and a
// day's name is not looked up. A bad entry is named by its value, with text in quotes and an empty
// QVariant as undefined; a whole value that is no list is named by its type.
const WeekdayRefusal WeekdayRefusals[] = {
    {"FirstDayNine", "firstDayOfWeek", 9, "firstDayOfWeek 9 is no weekday"},
    {"FirstDayNegative", "firstDayOfWeek", qlonglong(-3), "firstDayOfWeek -3 is no weekday"},
    {"WeekendNine", "weekendDays", QVariantList{5, 9}, "weekendDays holds 9, no weekday"},
    {"WeekendZeroWeekday", "weekendDays",
     QVariant::fromValue(QList<Qt::DayOfWeek>{Qt::Friday, static_cast<Qt::DayOfWeek>(0)}),
     "weekendDays holds 0, no weekday"},
    {"WeekendFlag", "weekendDays", QVariantList{5, true}, "weekendDays holds true, no weekday"},
    {"WeekendFraction", "weekendDays", QVariantList{5.5}, "weekendDays holds 5.5, no weekday"},
    {"WeekendName", "weekendDays", QVariantList{6, "Sunday"},
     "weekendDays holds \"Sunday\", no weekday"},
    {"WeekendNothing", "weekendDays", QVariantList{QVariant()},
     "weekendDays holds undefined, no weekday"},
    {"WeekendText", "weekendDays", QString("Friday"), "weekendDays given a QString"},
};

INSTANTIATE_TEST_SUITE_P(Values, WeekdayProperty, testing::ValuesIn(WeekdayRefusals),
                         testutil::ParamName());

// ICU's week data for a locale, read here with its own weekday numbers (1 = Sunday).
struct IcuWeek {
  // The first day keeps ICU's numbering, while the weekend below is already in Qt's days.
  int firstDay, minimalDays;
  QList<Qt::DayOfWeek> weekend;
};

IcuWeek AskIcu(const char* locale) {
  // ICU calls that take a status do nothing once it holds an error, so the one check at the end
  // covers them all.
  UErrorCode status = U_ZERO_ERROR;
  // No zone is named, so ICU takes the default one. The type asks for the Gregorian calendar even
  // where the locale prefers another, as fa_IR does.
  UCalendar* cal = ucal_open(nullptr, 0, locale, UCAL_GREGORIAN, &status);
  IcuWeek week{ucal_getAttribute(cal, UCAL_FIRST_DAY_OF_WEEK),
               ucal_getAttribute(cal, UCAL_MINIMAL_DAYS_IN_FIRST_WEEK),
               {}};
  // This array and the next run in step, so an index names the same day in both. Going from Monday
  // to Sunday also fixes the order of the weekend list, which matters because QList compares entry
  // by entry.
  const Qt::DayOfWeek order[] = {Qt::Monday, Qt::Tuesday,  Qt::Wednesday, Qt::Thursday,
                                 Qt::Friday, Qt::Saturday, Qt::Sunday};
  const UCalendarDaysOfWeek icuDays[] = {UCAL_MONDAY, UCAL_TUESDAY,  UCAL_WEDNESDAY, UCAL_THURSDAY,
                                         UCAL_FRIDAY, UCAL_SATURDAY, UCAL_SUNDAY};
  for (int i = 0; i < 7; ++i)
    if (ucal_getDayOfWeekType(cal, icuDays[i], &status) != UCAL_WEEKDAY) week.weekend << order[i];
  ucal_close(cal);
  EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
  return week;
}

// The expected values are written out rather than asked of ICU, so a change in ICU's own data
// fails the test even when the panel follows it.
struct LocaleCase {
  const char* name;
  Qt::DayOfWeek firstDay;
  int minimalDays;
  QList<Qt::DayOfWeek> weekend;
};

class LocaleWeek : public testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleWeek, IsIcusData) {
  const LocaleCase& c = GetParam();
  CalendarPanel calendar;
  calendar.setWeekRulesFromLocale(QLocale(c.name));
  const IcuWeek icu = AskIcu(c.name);
  // ICU counts from Sunday as 1, Qt from Monday as 1 to Sunday as 7. Egypt's Saturday is 7 in ICU
  // and becomes 6; Sunday would become 0 and needs its own case.
  EXPECT_EQ(calendar.firstDayOfWeek(), icu.firstDay == 1 ? Qt::Sunday : icu.firstDay - 1);
  EXPECT_EQ(calendar.minimalDaysInFirstWeek(), icu.minimalDays);
  EXPECT_EQ(calendar.weekendDays(), icu.weekend);
  // What the territory's calendar is known to hold.
  EXPECT_EQ(calendar.firstDayOfWeek(), c.firstDay);
  EXPECT_EQ(calendar.minimalDaysInFirstWeek(), c.minimalDays);
  EXPECT_EQ(calendar.weekendDays(), c.weekend);
}

// The locale names double as test names, where gtest takes only letters, digits and underscores
// and wants no duplicates.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleWeek,
    testing::Values(LocaleCase{"en_US", Qt::Sunday, 1, {Qt::Saturday, Qt::Sunday}},
                    LocaleCase{"en_GB", Qt::Monday, 4, {Qt::Saturday, Qt::Sunday}},
                    LocaleCase{"de_DE", Qt::Monday, 4, {Qt::Saturday, Qt::Sunday}},
                    LocaleCase{"fr_FR", Qt::Monday, 4, {Qt::Saturday, Qt::Sunday}},
                    LocaleCase{"he_IL", Qt::Sunday, 1, {Qt::Friday, Qt::Saturday}},
                    LocaleCase{"ar_SA", Qt::Sunday, 1, {Qt::Friday, Qt::Saturday}},
                    LocaleCase{"ar_EG", Qt::Saturday, 1, {Qt::Friday, Qt::Saturday}},
                    LocaleCase{"fa_IR", Qt::Saturday, 1, {Qt::Friday}},
                    LocaleCase{"ja_JP", Qt::Sunday, 1, {Qt::Saturday, Qt::Sunday}}),
    [](const auto& info) { return std::string(info.param.name); });

// The C locale has no territory for ICU: QLocale's week, with 4 days for weeks from Monday.
TEST(LocaleWeekFallback, TheCLocaleTakesQLocalesWeek) {
  CalendarPanel calendar;
  calendar.setWeekRulesFromLocale(QLocale::c());
  EXPECT_EQ(calendar.firstDayOfWeek(), QLocale::c().firstDayOfWeek());
  EXPECT_EQ(calendar.minimalDaysInFirstWeek(), QLocale::c().firstDayOfWeek() == Qt::Monday ? 4 : 1);
  EXPECT_EQ(calendar.weekendDays(), (QList<Qt::DayOfWeek>{Qt::Saturday, Qt::Sunday}));
}

// A locale's first day, minimal days and weekend, all three new, repaint the shown calendar once.
TEST_F(WidgetWindow, TheLocalesWeekRulesRepaintOnce) {
  // These three differ from Germany's Monday, 4 days, and Saturday and Sunday, so all three rules
  // change below and a repaint for each would count 3.
  calendar->setFirstDayOfWeek(Qt::Wednesday);
  calendar->setMinimalDaysInFirstWeek(7);
  calendar->setWeekendDays({Qt::Tuesday});
  int paints = 0;
  vcl::TCanvas& canvas = calendar->panel()->GetCanvas();
  // Set after the three calls above, so their repaints are not counted.
  canvas.SetObserver([&](const vcl::TCanvasOp& op) {
    paints += op.Kind == vcl::TCanvasOp::TKind::Text && op.Text == "11";  // once a full paint
  });
  calendar->setWeekRulesFromLocale(QLocale(QLocale::German, QLocale::Germany));
  // The lambda refers to a local variable, while the fixture's calendar outlives this body, so the
  // observer must go before the test ends.
  canvas.SetObserver(nullptr);
  EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Monday);
  EXPECT_EQ(calendar->minimalDaysInFirstWeek(), 4);
  EXPECT_EQ(paints, 1);
}

TEST(WeekNumberOfADate, FollowsTheRuleAndRefusesDatesWithoutADay) {
  CalendarPanel calendar;
  // The week from 27 December to 2 January has only two days in 2016, fewer than the 3 needed, so
  // week 1 begins on this Sunday.
  EXPECT_EQ(calendar.weekNumber(QDate(2016, 1, 3)), 1);  // a Sunday, weeks from Sunday
  calendar.setGermanDate(true);
  // The week from Monday 28 December has three days in 2016, fewer than 4, and so still belongs to
  // 2015.
  EXPECT_EQ(calendar.weekNumber(QDate(2016, 1, 3)), 53);  // ISO
  calendar.setFirstDayOfWeek(Qt::Friday);
  calendar.setMinimalDaysInFirstWeek(1);
  // With one day enough, the week from 31 December to 6 January counts for 2022; the day before
  // closes week 52 of 2021.
  EXPECT_EQ(calendar.weekNumber(QDate(2021, 12, 31)), 1);  // a Friday begins 2022's first week
  EXPECT_EQ(calendar.weekNumber(QDate(2021, 12, 30)), 52);
  // Also a Friday: its week holds 1 January 10000 and is numbered for that year, although dates in
  // it are refused.
  EXPECT_EQ(calendar.weekNumber(QDate(9999, 12, 31)), 1);
  // 0 is no week number and so can stand for a date that has none.
  EXPECT_EQ(calendar.weekNumber(QDate()), 0);
  EXPECT_EQ(calendar.weekNumber(QDate(10000, 1, 1)), 0);
}

}  // namespace
