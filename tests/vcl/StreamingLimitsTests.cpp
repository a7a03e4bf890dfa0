// Stored forms at the limits of sizes, frame widths and font heights and beyond them, and at
// the ends of the integers where nothing is limited: what reads is then shown and painted.
#include <gtest/gtest.h>

#include <QPalette>
#include <QWidget>

#include "StreamingFixture.h"
#include "calpanel/vcl/qt/HostWidget.h"
#include "tests/common/ParamName.h"

namespace {

struct TStoredLimit {
  const char* Name;
  const char* Class;
  const char* Line;
  const char* Property;  // refused: the property the error names, with the value; nullptr: read
};

std::ostream& operator<<(std::ostream& os, const TStoredLimit& c) {
  return os << c.Name;
}

const TStoredLimit kStored[] = {
    {"WidthAtItsLimit", "TCalenPnl", "Width = 8192", nullptr},
    {"WidthBeyond", "TCalenPnl", "Width = 8193", "Width"},
    {"WidthAtTheEndOfTheIntegers", "TCalenPnl", "Width = 2147483647", "Width"},
    {"NegativeHeight", "TCalenPnl", "Height = -2147483648", "Height"},
    {"BevelWidthAtItsLimit", "TCalenPnl", "BevelWidth = 4096", nullptr},
    {"NegativeBevelWidth", "TCalenPnl", "BevelWidth = -2147483648", "BevelWidth"},
    {"BorderWidthBeyond", "TCalenPnl", "BorderWidth = 4097", "BorderWidth"},
    {"FontHeightAtItsLimit", "TLabel", "Font.Height = -8192", nullptr},
    {"FontHeightBeyond", "TCalenPnl", "Font.Height = -2147483648", "Height"},
    {"LeftAtTheEndOfTheIntegers", "TCalenPnl", "Left = 2147483647", nullptr},
    {"TopAtTheEndOfTheIntegers", "TLabel", "Top = -2147483648", nullptr},
};

class StoredLimits : public ::testing::TestWithParam<TStoredLimit> {
 protected:
  void SetUp() override { RegisterPanelClass(); }
};

TEST_P(StoredLimits, ReadAndPaintedOrRefusedNamingTheProperty) {
  const TStoredLimit& c = GetParam();
  TTestForm form(nullptr);
  const std::string text = FormWith(c.Class, std::string("    ") + c.Line + "\n");
  if (c.Property) {
    const std::string line = c.Line, value = line.substr(line.find("= ") + 2);
    try {
      vcl::ReadComponentText(form, text);
      ADD_FAILURE() << "read without error";
    } catch (const vcl::EReadError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(value + " is out of range"), std::string::npos) << message;
      EXPECT_NE(message.find(c.Property), std::string::npos) << message;
      EXPECT_EQ(e.Line(), 3);
    }
    EXPECT_EQ(form.ComponentCount(), 0);
    return;
  }
  vcl::ReadComponentText(form, text);
  form.Show();
  if (auto* panel = dynamic_cast<Calpnl::TCalenPnl*>(form.FindComponent("X"))) {
    panel->SetShowDate(true);  // each repaints at once
    panel->SetShowWeeks(true);
  }
  form.Hide();
}

INSTANTIATE_TEST_SUITE_P(Forms, StoredLimits, ::testing::ValuesIn(kStored), testutil::ParamName());

// Every limit at once: the largest panel with the widest frame and the tallest font paints.
TEST(StoredLimitsAtOnce, TheLargestPanelPaints) {
  RegisterPanelClass();
  TTestForm form(nullptr);
  vcl::ReadComponentText(form, FormWith("TCalenPnl",
                                        "    Width = 8192\n"
                                        "    Height = 8192\n"
                                        "    BevelWidth = 4096\n"
                                        "    BorderWidth = 4096\n"
                                        "    Font.Height = -8192\n"
                                        "    ShowDate = True\n"
                                        "    ShowWeeks = True\n"));
  auto& panel = dynamic_cast<Calpnl::TCalenPnl&>(*form.FindComponent("X"));
  panel.HandleNeeded();
  panel.Refresh();
  // The raised outer bevel covers the whole panel, lit at the top left, dark at the bottom right.
  const QPalette palette = vcl::HostWidgetOf(panel)->palette();
  const auto rgb = [](const QColor& c) { return vcl::RGB(c.red(), c.green(), c.blue()); };
  EXPECT_EQ(panel.GetCanvas().GetPixel(0, 0), rgb(palette.color(QPalette::Light)));
  EXPECT_EQ(panel.GetCanvas().GetPixel(4095, 4095), rgb(palette.color(QPalette::Light)));
  EXPECT_EQ(panel.GetCanvas().GetPixel(8191, 8191), rgb(palette.color(QPalette::Dark)));
  EXPECT_EQ(panel.GetCanvas().GetPixel(4096, 4096), rgb(palette.color(QPalette::Dark)));
}

}  // namespace
