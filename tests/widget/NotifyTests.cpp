// Every property of the widget has a change signal that fires once per change: not again for
// the same value, and not for a value the widget refuses.
#include <QMetaProperty>

#include "WidgetFixture.h"
#include "tests/common/ParamName.h"

namespace {

using namespace widgettest;

struct NotifyCase {
  const char* Name;
  QVariant Value;
  QVariant Refused;  // invalid when the property refuses no value of its type
};

class Notify : public testing::TestWithParam<NotifyCase> {};

TEST_P(Notify, FiresOncePerChange) {
  CalendarPanel calendar;
  calendar.setSelectedDate(QDate(2024, 3, 10));
  const QMetaObject& meta = *calendar.metaObject();
  const QMetaProperty property = meta.property(meta.indexOfProperty(GetParam().Name));
  ASSERT_TRUE(property.hasNotifySignal());
  QSignalSpy spy(&calendar, property.notifySignal());
  ASSERT_TRUE(calendar.setProperty(GetParam().Name, GetParam().Value));
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy[0][0], calendar.property(GetParam().Name));
  calendar.setProperty(GetParam().Name, GetParam().Value);
  EXPECT_EQ(spy.count(), 1) << "the same value again";
  if (GetParam().Refused.isValid()) {
    calendar.setProperty(GetParam().Name, GetParam().Refused);
    EXPECT_EQ(spy.count(), 1) << "a refused value";
  }
}

const NotifyCase cases[] = {
    {"selectedDate", QDate(2023, 1, 31), QDate()},
    {"showDate", true, {}},
    {"showWeeks", true, {}},
    {"germanDate", true, {}},
    {"useLongDate", true, {}},
    {"dayWidth", QVariant::fromValue(CalendarPanel::ThreeChars), 7},
    {"colHoliday", QColor(Qt::red), QColor()},
    {"colSunday", QColor(Qt::blue), QColor()},
    {"colSaturday", QColor(Qt::green), QColor()},
    {"colMarked", QColor(Qt::cyan), QColor()},
    {"holidays", QStringList{"12/25/"}, {}},
    {"markdays", QStringList{"3/1/", "3/2/"}, {}},
    {"showButtonHints", true, {}},
    {"dayNameFormat", QVariant::fromValue(CalendarPanel::LongNames), 9},
};
INSTANTIATE_TEST_SUITE_P(Properties, Notify, testing::ValuesIn(cases), testutil::ParamName());

// Every property of the widget's own has a change signal, those added later too.
TEST(NotifySignals, EveryPropertyHasOne) {
  const QMetaObject& meta = CalendarPanel::staticMetaObject;
  for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
    EXPECT_TRUE(meta.property(i).hasNotifySignal()) << meta.property(i).name();
}

}  // namespace
