// Files the loader must refuse: each with an error that names the file and what is wrong,
// and with the palette and the unit start counts left as they were.
#include <gtest/gtest.h>
#include <link.h>
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "DatepanelsFixture.h"
#include "ScratchFolder.h"
#include "calpanel/vcl/HInstance.h"
#include "calpanel/vcl/Palette.h"

namespace {

using namespace vcl;

struct BadPackage {
  std::string what;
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

// Each package is refused with its message, and the palette and the units stay as they were.
void ExpectRefused(const std::vector<BadPackage>& packages) {
  const std::vector<TPaletteEntry> palette = PaletteEntries();
  ASSERT_EQ(palette.size(), 1u);
  for (const BadPackage& bad : packages) {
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

// With datepanels loaded, so that there is a palette to keep.
TEST_F(DatepanelsLoaded, BadPackagesAreRefusedAndChangeNothing) {
  ExpectRefused({std::begin(kBadPackages), std::end(kBadPackages)});
}

// A copy of datepanels with the bytes of the ELF header at offset changed to value.
std::vector<char> Patched(std::size_t offset, const std::vector<char>& value) {
  std::vector<char> bytes = ReadBytes(DATEPANELS_PATH);
  std::copy(value.begin(), value.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
  return bytes;
}

template <typename T>
std::vector<char> Bytes(T value) {
  std::vector<char> bytes(sizeof value);
  std::memcpy(bytes.data(), &value, sizeof value);
  return bytes;
}

// Files that would crash or hang the dynamic loader, or that it would misreport: each is
// refused before it is opened as a library, with a message of its own.
TEST_F(DatepanelsLoaded, DamagedAndSpecialFilesAreRefusedBeforeTheLoaderSeesThem) {
  ScratchFolder folder;
  ASSERT_FALSE(folder.Path().empty());
  const std::vector<char> whole = ReadBytes(DATEPANELS_PATH);
  ASSERT_GT(whole.size(), 8192u);
  std::vector<BadPackage> bad;
  // Cut anywhere: in the ELF header, in the program headers, inside the loadable segments
  // (where the loader would die of SIGBUS), and just before the end.
  for (const std::size_t cut : {std::size_t{10}, std::size_t{40}, std::size_t{100},
                                std::size_t{4096}, whole.size() / 2, whole.size() - 1}) {
    const std::string path = folder / ("cut-" + std::to_string(cut) + ".so");
    WriteBytes(path, {whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)});
    bad.push_back(
        {"cut after " + std::to_string(cut) + " bytes",
         path,
         {cut < EI_NIDENT ? "it is no shared library (no ELF header)" : "it is cut short: "}});
  }
  const struct {
    const char* what;
    std::vector<char> bytes;
    const char* message;
  } patched[] = {
      {"no ELF magic", Patched(0, {'M', 'Z'}), "it is no shared library (no ELF header)"},
      {"32-bit", Patched(EI_CLASS, {ELFCLASS32}),
       "it is a 32-bit library, but this program is 64-bit"},
      {"other byte order", Patched(EI_DATA, {ELFDATA2MSB}), "its byte order is not this machine's"},
      {"relocatable object", Patched(offsetof(ElfW(Ehdr), e_type), Bytes<ElfW(Half)>(ET_REL)),
       "it is an ELF file of type 1, not a shared library"},
      {"other machine", Patched(offsetof(ElfW(Ehdr), e_machine), Bytes<ElfW(Half)>(EM_S390)),
       "it is built for another machine (ELF machine 22"},
  };
  for (const auto& p : patched) {
    const std::string path = folder / (std::string(p.what) + ".so");
    WriteBytes(path, p.bytes);
    bad.push_back({p.what, path, {p.message}});
  }
  const std::string fifo = folder / "fifo.so";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);  // with no writer: opening it would block
  bad.push_back({"FIFO", fifo, {"it is a FIFO (a named pipe), not a library"}});
  bad.push_back({"directory", folder.Path().string(), {"it is a directory, not a library"}});
  bad.push_back({"device", "/dev/zero", {"it is a device, not a library"}});
  ExpectRefused(bad);
}

// A package is known by its name: a copy of datepanels at another path is the same package.
TEST_F(DatepanelsLoaded, ACopyOfALoadedPackageIsRefused) {
  ScratchFolder folder;
  ASSERT_FALSE(folder.Path().empty());
  const std::size_t modules = Modules().size();
  const std::string copy = folder / "libdatepanels-copy.so";
  WriteBytes(copy, ReadBytes(DATEPANELS_PATH));
  ExpectRefused({{"copy at another path",
                  copy,
                  {std::string("the package datepanels is already loaded, from ") +
                   GetPackageFileName(Package)}}});
  EXPECT_EQ(Modules().size(), modules);  // the copy's library has ended again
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
