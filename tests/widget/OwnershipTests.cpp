// Destruction in every order, each in a program of its own (the probe), which must end cleanly:
// no crash, and in the sanitizer build no leak.
#include <gtest/gtest.h>

#include <QProcess>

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

}  // namespace
