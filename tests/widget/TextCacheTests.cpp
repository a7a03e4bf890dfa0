// The texts all calendars share: kept within a byte budget a program sets, those of a font no
// live calendar draws with let go first, and never touched from a thread other than the GUI's.
#include <QThread>
#include <thread>

#include "WidgetFixture.h"
#include "calpanel/vcl/qt/TextCache.h"
#include "tests/common/ParamName.h"
#include "tests/common/Warnings.h"

namespace {

using namespace widgettest;
using testutil::Warnings;

vcl::TTextCache& Cache() {
  return vcl::TTextCache::Shared();
}

// Pages through months with the keys, each month painted in full.
void PageThrough(CalendarPanel& calendar, int months) {
  for (int i = 0; i < months; ++i) {
    QTest::keyClick(calendar.focusProxy(), Qt::Key_PageDown);
    calendar.panel()->Refresh();
  }
}

class TextBudget : public WidgetWindow, public testing::WithParamInterface<std::size_t> {
 protected:
  ~TextBudget() override { CalendarPanel::setTextCacheBudget(FBudget); }

 private:
  const qsizetype FBudget = CalendarPanel::textCacheBudget();
};

// Ninety months with every header never take more than the budget, and a lower budget lets go
// of what is over it at once.
TEST_P(TextBudget, BoundsTheBytesOfTheTexts) {
  calendar->setShowDate(true);
  calendar->setShowWeeks(true);
  calendar->setUseLongDate(true);
  window.resize(400, 300);
  CalendarPanel::setTextCacheBudget(static_cast<qsizetype>(GetParam()));
  EXPECT_EQ(CalendarPanel::textCacheBudget(), static_cast<qsizetype>(GetParam()));
  std::size_t most = 0;
  for (int round = 0; round < 9; ++round) {
    PageThrough(*calendar, 10);
    most = std::max(most, Cache().Bytes());
  }
  EXPECT_LE(most, GetParam());
  EXPECT_GT(Cache().TextCount(), 0u);
  CalendarPanel::setTextCacheBudget(static_cast<qsizetype>(GetParam() / 4));
  EXPECT_LE(Cache().Bytes(), GetParam() / 4);
}

INSTANTIATE_TEST_SUITE_P(Budgets, TextBudget, testing::Values(16 * 1024, 128 * 1024, 1 << 20));

// A calendar of the font's height, shown and paged through three months from March 2024.
std::unique_ptr<CalendarPanel> PagedCalendar(int height) {
  auto calendar = std::make_unique<CalendarPanel>();
  calendar->setShowDate(true);
  calendar->setSelectedDate(QDate(2024, 3, 10));
  calendar->panel()->GetFont().SetHeight(height);
  calendar->resize(300, 300);
  calendar->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(calendar.get()));
  PageThrough(*calendar, 3);
  return calendar;
}

// The face the calendar draws its days in, at another height.
const vcl::TFontFace& DayFace(CalendarPanel& calendar, int height) {
  vcl::TFont font;
  font.Assign(calendar.panel()->GetFont());
  font.SetHeight(height);
  font.SetStyle({});
  return Cache().Face(font, vcl::TDeviceScale(calendar.devicePixelRatioF()));
}

class TextRelease : public testing::Test {
 protected:
  TextRelease() {
    CalendarPanel::setTextCacheBudget(0);  // starts with no texts
    CalendarPanel::setTextCacheBudget(FBudget);
  }
  ~TextRelease() override { CalendarPanel::setTextCacheBudget(FBudget); }

 private:
  const qsizetype FBudget = CalendarPanel::textCacheBudget();
};

// The texts of a font no live calendar uses stay for the next calendar in it, which lays none
// anew; once the budget is short they are the first to go, before those of a live calendar.
TEST_F(TextRelease, AReleasedFontKeepsItsTextsUntilTheBudgetIsShort) {
  std::size_t texts = 0;
  for (int round = 0; round < 2; ++round) {
    auto calendar = PagedCalendar(-23);
    if (round == 0) texts = Cache().TextCount();
    ASSERT_GT(texts, 0u);
    EXPECT_EQ(Cache().TextCount(), texts) << "round " << round;
  }
  EXPECT_EQ(Cache().TextCount(), texts) << "kept after the last calendar in the font went";
  const std::size_t bytes = Cache().Bytes();

  const auto live = PagedCalendar(-29);
  const std::size_t all = Cache().Bytes();
  ASSERT_GT(all, bytes);
  CalendarPanel::setTextCacheBudget(static_cast<qsizetype>(all - bytes));
  EXPECT_EQ(Cache().Bytes(), all - bytes);
  EXPECT_FALSE(Cache().Holds(DayFace(*live, -23), "10"));
  EXPECT_TRUE(Cache().Holds(DayFace(*live, -29), "10"));
}

// Faces no calendar uses make room for new ones beyond the most the cache keeps.
TEST_F(TextRelease, UnusedFacesMakeRoomForNewOnes) {
  for (std::size_t i = 0; i < vcl::TTextCache::MaxFaces + 4; ++i) {
    PagedCalendar(-10 - static_cast<int>(i));
    EXPECT_LE(Cache().FaceCount(), vcl::TTextCache::MaxFaces);
  }
}

// A worker thread's setter is refused with a warning; the shown widget and the texts are as
// they were.
TEST_F(WidgetWindow, ASetterFromAnotherThreadIsRefused) {
  calendar->setShowDate(true);
  PageThrough(*calendar, 1);
  const std::size_t texts = Cache().TextCount(), bytes = Cache().Bytes();
  const Warnings warnings;
  std::thread worker([this] {
    calendar->setShowWeeks(true);
    calendar->setSelectedDate(QDate(2030, 1, 1));
    calendar->setHolidays({"1.1."});
  });
  worker.join();
  EXPECT_FALSE(calendar->showWeeks());
  EXPECT_NE(calendar->selectedDate(), QDate(2030, 1, 1));
  EXPECT_TRUE(calendar->holidays().isEmpty());
  EXPECT_EQ(Cache().TextCount(), texts);
  EXPECT_EQ(Cache().Bytes(), bytes);
  EXPECT_TRUE(Warnings::Taken().join('\n').contains("showWeeks set outside the GUI thread"))
      << Warnings::Taken().join('\n').toStdString();
  PageThrough(*calendar, 2);  // the GUI thread draws on
}

// A worker that paints a panel of its own draws no text and leaves the texts alone.
TEST(TextThreads, APaintInAnotherThreadLeavesTheTextsAlone) {
  auto calendar = std::make_unique<CalendarPanel>();
  calendar->setShowDate(true);
  calendar->resize(200, 200);
  calendar->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(calendar.get()));
  const std::size_t texts = Cache().TextCount(), bytes = Cache().Bytes();
  const Warnings warnings;
  std::thread worker([&] {
    for (int i = 0; i < 20; ++i) {
      calendar->panel()->SetMonth(i % 12 + 1);  // each month drawn in full
      calendar->panel()->Refresh();
    }
  });
  worker.join();
  EXPECT_EQ(Cache().TextCount(), texts);
  EXPECT_EQ(Cache().Bytes(), bytes);
  EXPECT_TRUE(Warnings::Taken().join('\n').contains("only in the GUI thread"))
      << Warnings::Taken().join('\n').toStdString();
  PageThrough(*calendar, 2);
}

}  // namespace
