// A form with a calendar widget whose properties are set: compiled by uic and loaded by
// QUiLoader (with the plugin on the plugin path) it has exactly those values; bad values in a
// form keep the defaults and are reported, naming the property and the value.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QUiLoader>
#include <memory>

#include "calpanel/CalendarPanel.h"
#include "calpanel/vcl/Windows.h"
#include "tests/common/ParamName.h"
#include "ui_CalendarForm.h"

namespace {

using calpanel::CalendarPanel;

// Checks the calendar's properties along both ways from a form to widgets. One table of names and
// values is compared with the panel that uic's setupUi makes and with the one QUiLoader makes from
// the form file. A parameterised test then builds a small form in memory around one bad value,
// loads it while a message collector and a beep observer listen, and compares the property with
// that of a fresh panel. Loading at run time needs the plugin folder on the loader's path first.
struct Stored {
  const char* Property;
  QVariant Value;
};

// These rows must agree with the form file that both tests use. The enum values go through
// QVariant::fromValue so that the variant keeps the enum's own type.
const Stored stored[] = {
    {"selectedDate", QDate(2024, 12, 24)},
    {"showDate", true},
    {"showWeeks", true},
    {"germanDate", true},
    {"firstDayOfWeek", QVariant::fromValue(Qt::Saturday)},
    {"minimalDaysInFirstWeek", 1},
    {"minimumDate", QDate(2024, 1, 1)},
    {"maximumDate", QDate(2025, 12, 31)},
    {"showToday", true},
    {"useLongDate", false},
    {"dayWidth", QVariant::fromValue(CalendarPanel::ThreeChars)},
    {"colHoliday", QColor(255, 0, 0)},
    {"colSunday", QColor(0, 0, 255)},
    {"colSaturday", QColor(128, 0, 128)},
    {"holidays", QStringList{"24.12.", "25.12.", "26.12."}},
    {"markdays", QStringList{"31.12."}},
    {"showButtonHints", false},
};

// A loader with the plugin's folder of the build tree on its plugin path.
std::unique_ptr<QUiLoader> Loader() {
  auto loader = std::make_unique<QUiLoader>();
  loader->addPluginPath(CALPANEL_DESIGNER_PLUGIN_DIR);
  return loader;
}

void ExpectTheFormsValues(const CalendarPanel& calendar) {
  // A misspelt property name yields an invalid variant, which equals none of the stored values, so
  // it fails here too. The loop goes on after a mismatch and names each property that differs.
  for (const Stored& s : stored) EXPECT_EQ(calendar.property(s.Property), s.Value) << s.Property;
  EXPECT_EQ(calendar.geometry(), QRect(10, 10, 250, 177));
}

TEST(CalendarForm, CompiledByUicHasTheStoredValues) {
  QWidget form;
  Ui::CalendarForm ui;
  ui.setupUi(&form);
  ExpectTheFormsValues(*ui.calendarPanel);
}

TEST(CalendarForm, LoadedByQUiLoaderHasTheStoredValues) {
  const auto loader = Loader();
  // Checked before loading, so that a plugin that was not found is told apart from a form that
  // fails to load.
  ASSERT_TRUE(loader->availableWidgets().contains("calpanel::CalendarPanel"));
  QFile file(CALPANEL_FORM);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  std::unique_ptr<QWidget> form(loader->load(&file));
  ASSERT_NE(form, nullptr) << loader->errorString().toStdString();
  // The form owns the calendar; this pointer is valid only while form lives.
  auto* calendar = form->findChild<CalendarPanel*>("calendarPanel");
  ASSERT_NE(calendar, nullptr);
  ExpectTheFormsValues(*calendar);
}

// Collects Qt's messages while it lives.
class Messages {
 public:
  // Installing a handler returns the one it replaces, which the destructor puts back. A copy would
  // put it back a second time, hence the deleted copy operations.
  Messages() { FPrevious = qInstallMessageHandler(&Messages::Collect); }
  ~Messages() { qInstallMessageHandler(FPrevious); }
  Messages(const Messages&) = delete;
  Messages& operator=(const Messages&) = delete;
  // Static because Qt's handler is a plain function without an object to refer to. The list
  // therefore outlives each collector and has to be cleared before use.
  static inline QStringList All;

 private:
  // The text is not passed on to the previous handler, so messages are only seen through All.
  static void Collect(QtMsgType, const QMessageLogContext&, const QString& text) { All << text; }
  QtMessageHandler FPrevious = nullptr;
};

struct BadCase {
  const char* Name;
  const char* Property;
  const char* Xml;
  const char* Reported;  // a text the messages name
};

class BadFormValue : public testing::TestWithParam<BadCase> {};

TEST_P(BadFormValue, KeepsTheDefaultAndIsReported) {
  // The property's name and its value element are spliced into the form; the case
  // MinimalDaysOutOfRange gives a form whose only property is minimalDaysInFirstWeek with the
  // number 9.
  const QByteArray ui = QByteArray(R"(<ui version="4.0"><widget class="QWidget" name="form">
      <widget class="calpanel::CalendarPanel" name="calendarPanel"><property name=")") +
                        GetParam().Property + "\">" + GetParam().Xml +
                        "</property></widget></widget></ui>";
  QBuffer buffer;
  buffer.setData(ui);
  // Made before the collector and the beep observer are in place, so nothing it might report is
  // counted.
  CalendarPanel defaults;
  Messages messages;
  Messages::All.clear();
  int beeps = 0;
  const auto previous = vcl::SetBeepObserver([&](unsigned) { ++beeps; });
  const auto loader = Loader();
  std::unique_ptr<QWidget> form(loader->load(&buffer));
  // Restored before the first assertion, since a fatal one returns at once and would leave an
  // observer that refers to the dead local beeps.
  vcl::SetBeepObserver(previous);
  ASSERT_NE(form, nullptr);
  auto* calendar = form->findChild<CalendarPanel*>("calendarPanel");
  ASSERT_NE(calendar, nullptr);
  EXPECT_EQ(calendar->property(GetParam().Property), defaults.property(GetParam().Property));
  EXPECT_TRUE(Messages::All.join('\n').contains(GetParam().Reported))
      << Messages::All.join('\n').toStdString() << " / " << loader->errorString().toStdString();
  // No beep is accepted as well as one; a second would fail.
  EXPECT_LE(beeps, 1);
}

// Reported is only a part of the expected message. The way a value is written matters: 99 as an
// enum element is reported as -1, while 7 as a plain number is reported as 7.
const BadCase bad[] = {
    {"UnknownDayWidth", "dayWidth", "<enum>calpanel::CalendarPanel::FourChars</enum>",
     "dayWidth -1 (a name or number unknown to DayWidth) is none of the three widths"},
    {"BogusDayWidth", "dayWidth", "<enum>calpanel::CalendarPanel::Bogus</enum>",
     "dayWidth -1 (a name or number unknown to DayWidth) is none of the three widths"},
    {"DayWidthNumberOutOfRange", "dayWidth", "<enum>99</enum>",
     "dayWidth -1 (a name or number unknown to DayWidth) is none of the three widths"},
    {"DayWidthOutOfRange", "dayWidth", "<number>7</number>",
     "dayWidth 7 is none of the three widths"},
    {"ColourOutOfRange", "colHoliday",
     "<color><red>300</red><green>0</green><blue>0</blue></color>",
     "colHoliday is no valid colour"},
    {"Year10000", "selectedDate", "<date><year>10000</year><month>1</month><day>1</day></date>",
     "selectedDate 10000-01-01"},
    {"NoSuchDay", "selectedDate", "<date><year>2023</year><month>2</month><day>30</day></date>",
     "selectedDate (invalid) is not a valid date"},
    {"NoSuchDayInALeapYear", "selectedDate",
     "<date><year>2024</year><month>2</month><day>30</day></date>",
     "selectedDate (invalid) is not a valid date"},
    {"MinimalDaysOutOfRange", "minimalDaysInFirstWeek", "<number>9</number>",
     "minimalDaysInFirstWeek 9 is outside 1..7"},
    {"FirstDayNumberOutOfRange", "firstDayOfWeek", "<number>0</number>",
     "firstDayOfWeek 0 is no weekday"},
    {"UnknownFirstDay", "firstDayOfWeek", "<enum>Qt::Someday</enum>",
     "firstDayOfWeek -1 is no weekday (a name or number outside Monday..Sunday)"},
    {"FirstDayNumberTooLarge", "firstDayOfWeek", "<number>99</number>",
     "firstDayOfWeek 99 is no weekday (a name or number outside Monday..Sunday)"},
    {"MinimumDateYear10000", "minimumDate",
     "<date><year>10000</year><month>1</month><day>1</day></date>", "minimumDate 10000-01-01"},
};
INSTANTIATE_TEST_SUITE_P(Values, BadFormValue, testing::ValuesIn(bad), testutil::ParamName());

}  // namespace
