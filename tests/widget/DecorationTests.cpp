// Date formats as QCalendarWidget takes them, typed decorations, the signal that tells of them,
// and the days' tooltips.
#include <QApplication>
#include <QCalendarWidget>
#include <QHelpEvent>
#include <QPointer>
#include <QToolTip>
#include <functional>

#include "WidgetFixture.h"
#include "calpanel/vcl/qt/Color.h"

namespace {

using namespace widgettest;

QTextCharFormat Format(const QColor& ink, int weight, const QString& tip) {
  QTextCharFormat f;
  f.setForeground(ink);
  f.setFontWeight(weight);
  if (!tip.isEmpty()) f.setToolTip(tip);
  return f;
}

struct FormatCall {
  QDate date;  // invalid: clears them all
  QTextCharFormat format;
};

struct FormatCase {
  const char* name;
  std::vector<FormatCall> calls;
};

class DateTextFormats : public WidgetWindow, public testing::WithParamInterface<FormatCase> {};

// The same calls on a QCalendarWidget and the panel leave the same formats on the same dates,
// and the panel paints the colours, weight and tooltip they hold.
TEST_P(DateTextFormats, MatchQCalendarWidget) {
  QCalendarWidget reference;
  QSignalSpy changed(calendar, &CalendarPanel::dateDecorationsChanged);
  for (const FormatCall& call : GetParam().calls) {
    reference.setDateTextFormat(call.date, call.format);
    calendar->setDateTextFormat(call.date, call.format);
  }
  EXPECT_EQ(changed.count(), static_cast<int>(GetParam().calls.size()));
  const QMap<QDate, QTextCharFormat> expected = reference.dateTextFormat();
  EXPECT_EQ(calendar->dateTextFormat().keys(), expected.keys());
  for (QDate date = QDate(2024, 3, 1); date <= QDate(2024, 3, 31); date = date.addDays(1)) {
    const QTextCharFormat want = reference.dateTextFormat(date);
    EXPECT_EQ(calendar->dateTextFormat(date), want) << date.toString().toStdString();
    const Calpnl::TDayDecoration* d = calendar->panel()->GetDayDecoration(
        vcl::EncodeDate(2024, 3, static_cast<vcl::Word>(date.day())));
    ASSERT_EQ(d != nullptr, expected.contains(date)) << date.toString().toStdString();
    if (!d) continue;
    EXPECT_EQ(d->Color.value_or(0), vcl::ToTColor(want.foreground().color().rgb()));
    EXPECT_EQ(d->Bold, want.fontWeight() >= QFont::Bold);
    EXPECT_EQ(QString::fromStdString(d->Hint), want.toolTip());
  }
}

const QDate March5(2024, 3, 5), March12(2024, 3, 12), March20(2024, 3, 20);

INSTANTIATE_TEST_SUITE_P(
    Calls, DateTextFormats,
    testing::Values(FormatCase{"One", {{March5, Format(Qt::red, QFont::Bold, "Payday")}}},
                    FormatCase{"Two",
                               {{March5, Format(Qt::red, QFont::Bold, "Payday")},
                                {March12, Format(Qt::blue, QFont::Normal, {})}}},
                    FormatCase{"Replaced",
                               {{March5, Format(Qt::red, QFont::Bold, "Payday")},
                                {March5, Format(Qt::green, QFont::Normal, "Moved")}}},
                    FormatCase{"InvalidDateClearsAll",
                               {{March5, Format(Qt::red, QFont::Bold, "Payday")},
                                {March12, Format(Qt::blue, QFont::Bold, {})},
                                {QDate(), {}},
                                {March20, Format(Qt::red, QFont::Normal, {})}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A typed decoration keeps what a text format leaves out; the format's properties win.
TEST_F(WidgetWindow, TheFormatGoesOverTheTypedDecoration) {
  calpanel::DayDecoration typed;
  typed.foreground = Qt::blue;
  typed.mark = calpanel::DayDecoration::Badge;
  typed.badge = "3";
  typed.selectable = false;
  calendar->setDateDecoration(March5, typed);
  calendar->setDateTextFormat(March5, Format(Qt::red, QFont::Bold, {}));
  const Calpnl::TDayDecoration* d =
      calendar->panel()->GetDayDecoration(vcl::EncodeDate(2024, 3, 5));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Color, vcl::ToTColor(QColor(Qt::red).rgb()));
  EXPECT_TRUE(d->Bold);
  EXPECT_EQ(d->Badge, "3");
  EXPECT_FALSE(d->Selectable);
  EXPECT_EQ(calendar->dateDecoration(March5), typed);
  BeepCounter beeps;
  calendar->setSelectedDate(March5);
  EXPECT_EQ(beeps.count, 1);
  EXPECT_EQ(calendar->selectedDate(), QDate(2024, 3, 10));
  calendar->setDateDecoration(QDate(), {});
  calendar->setDateTextFormat(QDate(), {});
  EXPECT_EQ(calendar->panel()->GetDayDecoration(vcl::EncodeDate(2024, 3, 5)), nullptr);
}

struct ToolTipCase {
  const char* name;
  int day;  // of March 2024
  bool enabled;
  QString expected;  // empty: no tooltip
};

class DayToolTips : public WidgetWindow, public testing::WithParamInterface<ToolTipCase> {};

// 5 March has a tooltip, 12 March is a holiday without one, 13 March nothing.
TEST_P(DayToolTips, ShowTheDaysTip) {
  const ToolTipCase& c = GetParam();
  calendar->setHolidays({"3/12/"});
  calendar->setDateTextFormat(March5, Format(Qt::red, QFont::Bold, "Payday"));
  calendar->setShowDayToolTips(c.enabled);
  QToolTip::hideText();
  const QPoint at = DayCentre(*calendar, c.day);
  QHelpEvent help(QEvent::ToolTip, at, panelWindow()->mapToGlobal(at));
  QApplication::sendEvent(panelWindow(), &help);
  EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), c.expected);
  QToolTip::hideText();
}

INSTANTIATE_TEST_SUITE_P(Cells, DayToolTips,
                         testing::Values(ToolTipCase{"Given", 5, true, "Payday"},
                                         ToolTipCase{"Holiday", 12, true, "Holiday"},
                                         ToolTipCase{"Plain", 13, true, {}},
                                         ToolTipCase{"TurnedOff", 5, false, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// What asks the provider for another month, or again; the provider is set before, unless the
// setting is what asks.
struct DeletingCase {
  const char* name;
  std::function<void(CalendarPanel&, const CalendarPanel::DecorationProvider&)> ask;
};

class ProviderDeletesTheWidget : public WidgetWindow,
                                 public testing::WithParamInterface<DeletingCase> {};

// A provider may delete the widget while it is asked, deep in a paint, a key or a setter: what
// asked it ends without touching the widget, and the panel it left goes with the next turn of
// the event loop (freed memory would show under the sanitizers).
TEST_P(ProviderDeletesTheWidget, EndsWhatAskedIt) {
  const QPointer<CalendarPanel> alive(calendar);
  bool armed = false;
  int askedArmed = 0;
  const CalendarPanel::DecorationProvider provider =
      [&](QDate) -> std::optional<calpanel::DayDecoration> {
    if (armed && ++askedArmed == 1) delete alive.data();
    calpanel::DayDecoration d;
    d.toolTip = "Booked";
    return d;
  };
  const bool setting = std::string(GetParam().name) == "SettingTheProvider";
  if (!setting) calendar->setDecorationProvider(provider);
  armed = true;
  GetParam().ask(*calendar, provider);
  EXPECT_FALSE(alive);
  EXPECT_EQ(askedArmed, 1) << "the provider, gone with the widget, is asked no more";
  QCoreApplication::processEvents();
  window.repaint();
}

INSTANTIATE_TEST_SUITE_P(
    Askers, ProviderDeletesTheWidget,
    testing::Values(
        DeletingCase{"SettingTheProvider",
                     [](CalendarPanel& c, const auto& p) { c.setDecorationProvider(p); }},
        DeletingCase{"ARefresh", [](CalendarPanel& c, const auto&) { c.refreshDecorations(); }},
        DeletingCase{"AnotherMonthSelected",
                     [](CalendarPanel& c, const auto&) { c.setSelectedDate(QDate(2024, 5, 2)); }},
        DeletingCase{"PageDown",
                     [](CalendarPanel& c, const auto&) {
                       QTest::keyClick(c.focusProxy(), Qt::Key_PageDown);
                     }},
        DeletingCase{"TheNextMonthShown", [](CalendarPanel& c, const auto&) { c.showNextMonth(); }},
        DeletingCase{"TheWeekColumnShown",
                     [](CalendarPanel& c, const auto&) { c.setShowWeeks(true); }},
        DeletingCase{"TheGermanConvention",
                     [](CalendarPanel& c, const auto&) { c.setGermanDate(true); }},
        DeletingCase{"WeeksFromMonday",
                     [](CalendarPanel& c, const auto&) { c.setFirstDayOfWeek(Qt::Monday); }},
        DeletingCase{"ARangeThatMovesTheDate",
                     [](CalendarPanel& c, const auto&) {
                       c.setDateRange(QDate(2024, 6, 1), QDate(2024, 6, 30));
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
