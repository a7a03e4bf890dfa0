// Destruction in every order, each in a program of its own (the probe), which must end cleanly:
// no crash, and in the sanitizer build no leak.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>
#include <QVBoxLayout>

#include "calpanel/CalendarPanel.h"
#include "tests/common/ParamName.h"

namespace {

class DestructionOrder : public testing::TestWithParam<const char*> {};

TEST_P(DestructionOrder, EndsCleanly) {
  QProcess probe;
  probe.setProcessChannelMode(QProcess::MergedChannels);
  probe.start(CALPANEL_LIFETIME_PROBE, {GetParam()});
  ASSERT_TRUE(probe.waitForFinished(60000));
  const QString output = QString::fromLocal8Bit(probe.readAll());
  EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit) << output.toStdString();
  EXPECT_EQ(probe.exitCode(), 0) << output.toStdString();
  EXPECT_TRUE(output.endsWith("ok\n")) << output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Orders, DestructionOrder,
                         testing::Values("widget-first", "parent-first", "window-closed",
                                         "application-ended", "panel-window-in-a-program-widget",
                                         "beside-forms"),
                         testutil::ParamName());

// Counts the widgets that get another parent.
class ParentChanges : public QObject {
 public:
  ParentChanges() { qApp->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    count += event->type() == QEvent::ParentChange;
    return false;
  }
  int count = 0;
};

// A widget destroyed in a shown window takes its windows down where they stand: moving one out
// of the window first costs a walk over all the window's widgets, for every widget destroyed.
TEST(WidgetDestruction, MovesNoWindowOutOfTheShownWindow) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  calpanel::CalendarPanel* calendars[3];
  for (auto*& calendar : calendars) {
    calendar = new calpanel::CalendarPanel;
    calendar->setShowDate(true);  // with its month buttons' windows
    layout->addWidget(calendar);
  }
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const ParentChanges changes;
  delete calendars[1];
  EXPECT_EQ(changes.count, 0);
}

}  // namespace
