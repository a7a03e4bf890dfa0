// The widget's names come from its locale: the day header, the month header, and what screen
// readers hear (the table's caption, its column headers and each day's full date), in one
// language. Day numbers stay in ASCII digits.
#include <QLocale>
#include <set>
#include <utility>

#include "WidgetFixture.h"
#include "calpanel/vcl/Accessibility.h"
#include "tests/common/ParamName.h"

namespace {

using namespace widgettest;

// The texts one paint draws, in order.
std::vector<std::string> PaintedTexts(CalendarPanel& calendar) {
  std::vector<std::string> texts;
  vcl::TCanvas& canvas = calendar.panel()->GetCanvas();
  canvas.SetObserver([&](const vcl::TCanvasOp& op) {
    if (op.Kind == vcl::TCanvasOp::TKind::Text) texts.push_back(op.Text);
  });
  calendar.panel()->Refresh();
  canvas.SetObserver(nullptr);
  return texts;
}

std::string Text(const QString& text) {
  return text.toStdString();
}

// Qt's text with its digits (Arabic-Indic ones, say) as ASCII digits, as the panel writes them.
std::string AsciiDigits(QString text) {
  for (QChar& c : text)
    if (c.isDigit()) c = QChar('0' + c.digitValue());
  return Text(text);
}

struct LocaleCase {
  const char* Name;
  QLocale::Language Language;
};

class WidgetLocale : public testing::TestWithParam<LocaleCase> {
 protected:
  WidgetLocale() {
    calendar.setLocale(locale);
    calendar.setShowDate(true);
    calendar.setUseLongDate(true);
    calendar.setSelectedDate(QDate(2024, 3, 10));
    calendar.resize(calendar.sizeHint());
  }
  QLocale locale{GetParam().Language};
  CalendarPanel calendar;
};

TEST_P(WidgetLocale, NamesAndAccessibleTextsAreTheLocales) {
  const std::vector<std::string> painted = PaintedTexts(calendar);
  ASSERT_FALSE(painted.empty());
  EXPECT_EQ(painted[0], Text(locale.standaloneMonthName(3) + " 2024"));  // the month header
  const vcl::TAccessibleTable& table = *calendar.panel()->GetAccessibleTable();
  EXPECT_EQ(table.Caption(), painted[0]);
  for (int column = 0; column < 7; ++column)  // from Sunday
    EXPECT_EQ(table.ColumnHeader(column), Text(locale.dayName(column == 0 ? 7 : column)));
  const Calpnl::TCalenPnl& panel = *calendar.panel();
  const int index = panel.GetIndexFromDate() - 1;
  EXPECT_EQ(table.Cell(index / 7, index % 7).Name,
            AsciiDigits(locale.toString(QDate(2024, 3, 10), QLocale::LongFormat)));
  // The day numbers are ASCII digits, as the holiday entries are written.
  EXPECT_NE(std::find(painted.begin(), painted.end(), "10"), painted.end());
}

TEST_P(WidgetLocale, DayNameFormatsShowTheLocalesNamesWhole) {
  for (const auto& [format, qtFormat] :
       {std::pair{CalendarPanel::NarrowNames, QLocale::NarrowFormat},
        std::pair{CalendarPanel::ShortNames, QLocale::ShortFormat},
        std::pair{CalendarPanel::LongNames, QLocale::LongFormat}}) {
    calendar.setDayNameFormat(format);
    const std::vector<std::string> painted = PaintedTexts(calendar);
    ASSERT_GE(painted.size(), 8u);
    std::set<std::string> distinct;
    for (int column = 0; column < 7; ++column) {
      EXPECT_EQ(painted[1 + column], Text(locale.dayName(column == 0 ? 7 : column, qtFormat)))
          << format << " " << column;
      distinct.insert(painted[1 + column]);
    }
    if (format != CalendarPanel::NarrowNames) {
      EXPECT_EQ(distinct.size(), 7u) << format;
    }
  }
  // The widest names widen the smallest readable size.
  const int longWidth = calendar.minimumSizeHint().width();
  calendar.setDayNameFormat(CalendarPanel::LeadingChars);
  EXPECT_GE(longWidth, calendar.minimumSizeHint().width());
}

// The cell names a screen reader has read follow a new locale and a new month at once.
TEST_P(WidgetLocale, CellNamesFollowTheLocaleAndTheMonth) {
  const vcl::TAccessibleTable& table = *calendar.panel()->GetAccessibleTable();
  const auto nameOf = [&](int day) {
    const int index = calendar.panel()->GetMonthBegin() + day - 2;
    return table.Cell(index / 7, index % 7).Name;
  };
  const QLocale other(GetParam().Language == QLocale::German ? QLocale::French : QLocale::German);
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(nameOf(10), AsciiDigits(locale.toString(QDate(2024, 3, 10), QLocale::LongFormat)));
    calendar.setLocale(other);
    EXPECT_EQ(nameOf(10), AsciiDigits(other.toString(QDate(2024, 3, 10), QLocale::LongFormat)));
    calendar.setSelectedDate(QDate(2024, 4, 10));
    EXPECT_EQ(nameOf(10), AsciiDigits(other.toString(QDate(2024, 4, 10), QLocale::LongFormat)));
    calendar.setLocale(locale);
    calendar.setSelectedDate(QDate(2024, 3, 10));
  }
}

const LocaleCase locales[] = {
    {"English", QLocale::English}, {"German", QLocale::German},     {"Arabic", QLocale::Arabic},
    {"Hebrew", QLocale::Hebrew},   {"Japanese", QLocale::Japanese},
};
INSTANTIATE_TEST_SUITE_P(Locales, WidgetLocale, testing::ValuesIn(locales), testutil::ParamName());

// The program's default locale reaches a widget made after it; setLocale later reaches it too.
TEST(DefaultLocale, ReachesTheWidget) {
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::German));
  CalendarPanel calendar;
  calendar.setSelectedDate(QDate(2024, 3, 10));
  EXPECT_EQ(calendar.panel()->GetAccessibleTable()->ColumnHeader(0), "Sonntag");
  calendar.setLocale(QLocale(QLocale::French));
  EXPECT_EQ(calendar.panel()->GetAccessibleTable()->ColumnHeader(0), "dimanche");
  QLocale::setDefault(saved);
}

// Widgets made one after another read the default locale of their time, however often it has
// changed back and forth since the names were first read.
TEST(DefaultLocale, EachWidgetTakesTheDefaultOfItsTime) {
  const QLocale saved;
  for (const auto& [language, sunday] :
       {std::pair{QLocale::German, "Sonntag"}, std::pair{QLocale::French, "dimanche"},
        std::pair{QLocale::German, "Sonntag"}, std::pair{QLocale::Spanish, "domingo"}}) {
    QLocale::setDefault(QLocale(language));
    CalendarPanel calendar;
    EXPECT_EQ(calendar.panel()->GetAccessibleTable()->ColumnHeader(0), sunday);
    EXPECT_EQ(CalendarPanel().panel()->GetAccessibleTable()->ColumnHeader(0), sunday);
  }
  QLocale::setDefault(saved);
}

}  // namespace
