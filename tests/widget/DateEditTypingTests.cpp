// Typing into the date field: per locale a table of texts, each taken as its date or refused
// with the frame, the reason and its accessible description; leaving with refused text puts
// the last good date back; dates outside the range are refused with the range's end.
#include <QAccessible>
#include <QToolTip>

#include "DateEditFixture.h"
#include "tests/common/ParamName.h"

namespace {

using namespace dateedittest;

// A row gives its expected date either as a fixed `date` or, with `date` left as `{}`, as an
// offset from today. In a refused row neither is read, since the test then expects the fixture's
// date.
struct TypingCase {
  const char* name;
  QLocale::Language language;
  QLocale::Territory territory;
  const char* text;  // UTF-8
  bool taken;
  QDate date;             // when taken and not relative
  int daysFromToday = 0;  // when taken and date is invalid
};

// Each row runs on a newly built fixture, so the signal counts start at zero and the field holds
// 10 March 2024.
class Typing : public DateEditOnX, public testing::WithParamInterface<TypingCase> {};

TEST_P(Typing, TakesTheDateOrRefusesTheText) {
  const TypingCase& c = GetParam();
  const QLocale locale(c.language, c.territory);
  edit->setLocale(locale);
  // Read after setLocale, which rewrites the shown text: 10 March stands as "3/10/2024" in the US
  // locale and as "10.03.2024" in the German one. This is the text that must come back on leaving.
  const QString shownBefore = edit->lineEdit()->text();
  type(QString::fromUtf8(c.text));
  key(Qt::Key_Return);
  if (c.taken) {
    // An invalid `date` selects the relative form: "+3" has `{}` and 3, so three days after the
    // current date is expected.
    const QDate expected =
        c.date.isValid() ? c.date : QDate::currentDate().addDays(c.daysFromToday);
    EXPECT_EQ(edit->date(), expected) << edit->date().toString(Qt::ISODate).toStdString();
    // A taken text is replaced by the date in the display format, whatever form it was typed in:
    // "Thursday, March 21, 2024" ends as "3/21/2024".
    EXPECT_EQ(edit->lineEdit()->text(), locale.toString(expected, edit->displayFormat()));
    EXPECT_EQ(edit->refusal(), "");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    return;
  }
  EXPECT_EQ(edit->date(), QDate(2024, 3, 10));
  EXPECT_EQ(edit->lineEdit()->text(), QString::fromUtf8(c.text)) << "kept for mending";
  EXPECT_TRUE(edit->refusal().startsWith("Not a date")) << edit->refusal().toStdString();
  QAccessibleInterface* field = QAccessible::queryAccessibleInterface(edit->lineEdit());
  EXPECT_EQ(field->text(QAccessible::Description), edit->refusal());
  // Return on refused text does not end the editing; the single end is counted below, once Tab
  // leaves the field.
  EXPECT_EQ(finished.count(), 0);
  // The frame in the error colour, all round.
  const QImage shown = edit->lineEdit()->grab().toImage();
  // The expected red depends on the field's background: the dark one on a light base, the lighter
  // one on a dark base.
  const QColor error = edit->lineEdit()->palette().color(QPalette::Base).lightnessF() > 0.5
                           ? QColor(0xb0, 0x00, 0x20)
                           : QColor(0xff, 0x70, 0x70);
  // A corner and the middle of the right edge stand for the whole frame. The points are in the
  // image's own pixels, so they stay on its border at any device pixel ratio.
  for (const QPoint at : {QPoint(0, 0), QPoint(shown.width() - 1, shown.height() / 2)})
    EXPECT_EQ(shown.pixelColor(at), error) << at.x() << "," << at.y();
  key(Qt::Key_Tab);  // leaving: the last good date comes back
  EXPECT_EQ(edit->lineEdit()->text(), shownBefore);
  EXPECT_EQ(edit->refusal(), "");
  EXPECT_FALSE(field->text(QAccessible::Description).startsWith("Not a date"));
  // The date never changed, so putting its text back emits no dateChanged.
  EXPECT_EQ(changed.count(), 0);
  EXPECT_EQ(finished.count(), 1);
}

constexpr auto En = QLocale::English, De = QLocale::German, Ja = QLocale::Japanese;
constexpr auto Us = QLocale::UnitedStates, Germany = QLocale::Germany, Japan = QLocale::Japan;

// The same text can pass in one locale and fail in another: "3/21/2024" is taken in US English but
// refused in German, where the day comes first. Words for relative days also belong to their
// locale, so "today" is refused in Japanese.
const TypingCase TypingTable[] = {
    {"en short", En, Us, "3/21/2024", true, {2024, 3, 21}},
    {"en two-digit year", En, Us, "03/21/24", true, {2024, 3, 21}},
    {"en iso", En, Us, "2024-03-21", true, {2024, 3, 21}},
    {"en long", En, Us, "Thursday, March 21, 2024", true, {2024, 3, 21}},
    {"en tomorrow", En, Us, "tomorrow", true, {}, 1},
    {"en plus three", En, Us, "+3", true, {}, 3},
    {"en minus one", En, Us, "-1", true, {}, -1},
    {"en german order", En, Us, "21.3.2024", false, {}},
    {"en a word", En, Us, "soon", false, {}},
    {"de short", De, Germany, "21.03.2024", true, {2024, 3, 21}},
    {"de one digit two-digit year", De, Germany, "21.3.24", true, {2024, 3, 21}},
    {"de long", De, Germany, "Donnerstag, 21. März 2024", true, {2024, 3, 21}},
    {"de heute", De, Germany, "heute", true, {}, 0},
    {"de gestern", De, Germany, "gestern", true, {}, -1},
    {"de us order", De, Germany, "3/21/2024", false, {}},
    {"ja short", Ja, Japan, "2024/03/21", true, {2024, 3, 21}},
    {"ja long", Ja, Japan, "2024年3月21日木曜日", true, {2024, 3, 21}},
    {"ja ashita", Ja, Japan, "明日", true, {}, 1},
    {"ja english word", Ja, Japan, "today", false, {}},
};

INSTANTIATE_TEST_SUITE_P(Locales, Typing, testing::ValuesIn(TypingTable), testutil::ParamName());

struct RangeCase {
  const char* name;
  const char* text;
  const char* refusal;  // empty: taken
};

class TypingInARange : public DateEditOnX, public testing::WithParamInterface<RangeCase> {};

TEST_P(TypingInARange, DatesOutsideAreRefusedWithTheEnd) {
  const RangeCase& c = GetParam();
  // The range must include the fixture's 10 March, because a range without it would move the date
  // and the refused rows would no longer find it unchanged.
  edit->setDateRange(QDate(2024, 3, 1), QDate(2024, 3, 31));
  type(c.text);
  key(Qt::Key_Return);
  EXPECT_EQ(edit->refusal(), c.refusal);
  // `*c.refusal` is the first character of the expected reason, which is the terminating null when
  // none is expected; the one taken row types 31 March.
  EXPECT_EQ(edit->date(), *c.refusal ? QDate(2024, 3, 10) : QDate(2024, 3, 31));
}

// The refused rows lie one day beyond each end, 1 April and 29 February (2024 is a leap year); the
// last row shows that the latest date itself is allowed.
const RangeCase RangeTable[] = {
    {"after", "4/1/2024", "After the latest date, 3/31/2024"},
    {"before", "2/29/2024", "Before the earliest date, 3/1/2024"},
    {"last day", "3/31/2024", ""},
};

INSTANTIATE_TEST_SUITE_P(Ends, TypingInARange, testing::ValuesIn(RangeTable),
                         testutil::ParamName());

using DateEditText = DateEditOnX;

// Typing shows the refusal at once, Return its reason beside the field.
TEST_F(DateEditText, RefusalShowsWhileTypingAndItsReasonOnReturn) {
  type("3/4");
  EXPECT_TRUE(edit->refusal().startsWith("Not a date")) << edit->refusal().toStdString();
  // keyClicks adds to the text where type() would replace it: "3/4" grows to "3/4/2024", a date,
  // and the "x" below spoils it again.
  QTest::keyClicks(edit->lineEdit(), "/2024");
  EXPECT_TRUE(edit->refusal().isEmpty());
  QTest::keyClicks(edit->lineEdit(), "x");
  key(Qt::Key_Return);
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), edit->refusal());
  EXPECT_EQ(edit->lineEdit()->toolTip(), edit->refusal()) << "on the field while it shows";
}

// Text typed and then the popup opened: a date is taken first, refused text is dropped.
TEST_F(DateEditText, OpeningThePopupTakesTypedDates) {
  type("3/12/2024");
  key(Qt::Key_Down, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(popup()));
  EXPECT_EQ(edit->calendar()->selectedDate(), QDate(2024, 3, 12));
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(finished.count(), 0) << "opening the popup finishes no editing";
  // The popup has to be closed first, since keys sent to the window go to an open popup and the
  // next Alt+Down would not reach the field.
  key(Qt::Key_Escape);
  settle();
  type("nonsense");
  key(Qt::Key_Down, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(popup()));
  // The refused text gives way to the last date taken, 12 March, not to the fixture's 10 March.
  EXPECT_EQ(edit->lineEdit()->text(), "3/12/2024");
  EXPECT_EQ(edit->calendar()->selectedDate(), QDate(2024, 3, 12));
}

struct FormatCase {
  const char* name;
  QLocale locale;
  const char* format;  // the default one
  const char* shown;   // 10 March 2024
};

class DisplayFormats : public DateEditOnX, public testing::WithParamInterface<FormatCase> {};

// The locale's short format with the whole year, until a program sets its own.
TEST_P(DisplayFormats, FollowTheLocaleUntilSet) {
  const FormatCase& c = GetParam();
  edit->setLocale(c.locale);
  EXPECT_EQ(edit->displayFormat(), c.format);
  EXPECT_EQ(edit->lineEdit()->text(), QString::fromUtf8(c.shown));
  // A new format rewrites the shown text at once and leaves the date as it is.
  edit->setDisplayFormat("yyyy-MM-dd");
  EXPECT_EQ(edit->lineEdit()->text(), "2024-03-10");
  type("2024-03-21");
  key(Qt::Key_Return);
  EXPECT_EQ(edit->date(), QDate(2024, 3, 21));
  // An empty format gives up the program's own and brings back the locale's default.
  edit->setDisplayFormat("");
  EXPECT_EQ(edit->displayFormat(), c.format);
}

// Each row shows the fixture's date, so the padding can be compared: "M/d/yyyy" gives "3/10/2024",
// "dd.MM.yyyy" gives "10.03.2024".
const FormatCase FormatTable[] = {
    {"en_US", QLocale(QLocale::English, QLocale::UnitedStates), "M/d/yyyy", "3/10/2024"},
    {"de_DE", QLocale(QLocale::German, QLocale::Germany), "dd.MM.yyyy", "10.03.2024"},
    {"ja_JP", QLocale(QLocale::Japanese, QLocale::Japan), "yyyy/MM/dd", "2024/03/10"},
};

INSTANTIATE_TEST_SUITE_P(Locales, DisplayFormats, testing::ValuesIn(FormatTable),
                         testutil::ParamName());

}  // namespace
