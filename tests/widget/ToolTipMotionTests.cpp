// The days' tooltips on a real X display (run under tests/common/xvfb-run.sh): the pointer,
// moved by the window system from day to day, changes the tooltip's text while one tooltip
// window stays shown, never hidden in between.
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QToolTip>

#include "WidgetFixture.h"

namespace {

using namespace widgettest;

// The window that shows the tooltip now.
QWidget* ToolTipWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->inherits("QTipLabel") && w->isVisible()) return w;
  return nullptr;
}

// Counts the times a window is hidden.
class HideCounter : public QObject {
 public:
  explicit HideCounter(QWidget* window) { window->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide) ++hides;
    return QObject::eventFilter(watched, event);
  }
  int hides = 0;
};

class DayToolTipsOnX : public WidgetWindow {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != "xcb")
      GTEST_SKIP() << "needs a real X display (tests/common/xvfb-run.sh)";
    for (int day = 12; day <= 14; ++day) {
      calpanel::DayDecoration d;
      d.toolTip = QString("Day %1").arg(day);
      calendar->setDateDecoration(QDate(2024, 3, day), d);
    }
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  QPoint Global(int day) const { return panelWindow()->mapToGlobal(DayCentre(*calendar, day)); }
  // Runs the event loop until the tooltip shows the text, or two seconds have passed; false
  // when the tooltip was hidden meanwhile.
  bool ShownUntil(const QString& text, bool& hidden) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 2000) {
      QTest::qWait(5);
      if (!QToolTip::isVisible()) hidden = true;
      if (QToolTip::isVisible() && QToolTip::text() == text) return true;
    }
    return false;
  }
};

TEST_F(DayToolTipsOnX, FollowTheMouseFromDayToDayWithoutHiding) {
  QCursor::setPos(Global(12) + QPoint(0, 1));
  QTest::qWait(20);
  QCursor::setPos(Global(12));  // the pointer rests on the 12th
  QElapsedTimer clock;
  clock.start();
  while (!QToolTip::isVisible() && clock.elapsed() < 3000) QTest::qWait(10);
  ASSERT_TRUE(QToolTip::isVisible()) << "no tooltip after resting on a day";
  EXPECT_EQ(QToolTip::text(), "Day 12");
  const QPointer<QWidget> tip = ToolTipWindow();
  ASSERT_NE(tip, nullptr);
  HideCounter counter(tip);
  for (int day = 13; day <= 14; ++day) {
    bool hidden = false;
    const QPoint from = Global(day - 1), to = Global(day);
    for (int step = 1; step <= 8; ++step) {  // across the edge between the days in steps
      QCursor::setPos(from + (to - from) * step / 8);
      QTest::qWait(10);
      if (!QToolTip::isVisible()) hidden = true;
    }
    EXPECT_TRUE(ShownUntil(QString("Day %1").arg(day), hidden))
        << "the tooltip shows " << QToolTip::text().toStdString();
    EXPECT_FALSE(hidden) << "the tooltip was hidden on the way to day " << day;
  }
  EXPECT_EQ(ToolTipWindow(), tip.data()) << "one tooltip window all the way";
  EXPECT_EQ(counter.hides, 0);
}

}  // namespace
