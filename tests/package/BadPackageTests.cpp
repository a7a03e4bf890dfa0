// Files the loader must refuse: each with an error that names the file and what is wrong,
// and with the palette and the unit start counts left as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DatepanelsFixture.h"
#include "vcl/Palette.h"

namespace {

using namespace vcl;

struct BadPackage {
  const char* what;
  std::string path;
  std::vector<std::string> message;  // parts the error message must contain
};

const BadPackage kBadPackages[] = {
    {"missing file", "/nonexistent/libdatepanels.so", {"no such file"}},
    {"not a library", PACKAGEINFO_BIN_PATH, {}},
    {"library without entry points",
     NO_ENTRY_POINTS_PATH,
     {"does not export the package entry points GetPackageInfo, Initialize, Finalize"}},
    {"no package information", FAKE_NO_INFO_PATH, {"no PACKAGEINFO resource"}},
    {"truncated package information", FAKE_TRUNCATED_INFO_PATH, {"PACKAGEINFO: ends early"}},
    {"package information of a program",
     FAKE_PROGRAM_INFO_PATH,
     {"PACKAGEINFO: the module is not a package"}},
    {"package that does not require vcl30",
     FAKE_NO_VCL30_PATH,
     {"PACKAGEINFO: the package does not require vcl30"}},
    {"package without a main unit",
     FAKE_NO_MAIN_UNIT_PATH,
     {"PACKAGEINFO: no contained unit is the package's main unit"}},
    {"package information of another package",
     FAKE_OTHER_PACKAGE_PATH,
     {"PACKAGEINFO: it describes the package datepanels, not fake_other_package"}},
    {"package already loaded", DATEPANELS_PATH, {"already loaded"}},
};

// With datepanels loaded, so that there is a palette to keep.
TEST_F(DatepanelsLoaded, BadPackagesAreRefusedAndChangeNothing) {
  const std::vector<TPaletteEntry> palette = PaletteEntries();
  ASSERT_EQ(palette.size(), 1u);
  for (const BadPackage& bad : kBadPackages) {
    SCOPED_TRACE(bad.what);
    UnitRecorder units;
    try {
      LoadPackage(bad.path);
      ADD_FAILURE() << "loaded";
    } catch (const EPackageError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("Cannot load package " + bad.path + ": "), std::string::npos)
          << message;
      for (const std::string& part : bad.message)
        EXPECT_NE(message.find(part), std::string::npos) << message;
    }
    EXPECT_EQ(PaletteEntries(), palette);
    EXPECT_TRUE(units.Events.empty());
    EXPECT_EQ(UnitStartCount("Calpnl"), 1);
  }
}

TEST_F(DatepanelsLoaded, AFailedRegisterIsUndone) {
  const std::vector<TPaletteEntry> palette = PaletteEntries();
  UnitRecorder units;
  try {
    LoadPackage(FAKE_REGISTER_FAILS_PATH);
    ADD_FAILURE() << "loaded";
  } catch (const EPackageError& e) {
    EXPECT_EQ(std::string(e.what()),
              std::string("Cannot load package ") + FAKE_REGISTER_FAILS_PATH +
                  ": the Register routine of unit FakeUnit failed: no licence");
  }
  // The component it put on the palette is gone, and its unit was shut down again.
  EXPECT_EQ(PaletteEntries(), palette);
  EXPECT_EQ(GetClass("TFake"), nullptr);
  ASSERT_EQ(units.Events.size(), 2u);
  EXPECT_EQ(units.Events[0].Unit, "FakeUnit");
  EXPECT_EQ(units.Events[1].Unit, "FakeUnit");
  EXPECT_EQ(units.Events[1].Count, 0);
}

TEST(PackageUnloading, AModuleThatIsNoLoadedPackageIsRefused) {
  try {
    UnloadPackage(HInstance());
    ADD_FAILURE() << "unloaded";
  } catch (const EPackageError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot unload package_tests: it is not a loaded package");
  }
}

}  // namespace
