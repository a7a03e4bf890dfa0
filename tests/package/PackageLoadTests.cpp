// Loading datepanels: its palette entry, its units' start-up and shut-down, the panel made
// from its registered class, and loading it again.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DatepanelsFixture.h"
#include "ScratchFolder.h"
#include "calpanel/vcl/Buttons.h"
#include "calpanel/vcl/ExtCtrls.h"
#include "calpanel/vcl/Forms.h"
#include "calpanel/vcl/Palette.h"

namespace {

using namespace vcl;

TEST_F(DatepanelsLoaded, AddsTCalenPnlAloneOnTheSamplesPage) {
  ASSERT_EQ(PaletteEntries().size(), 1u);
  const TPaletteEntry& entry = PaletteEntries()[0];
  EXPECT_EQ(entry.Page, "Samples");
  EXPECT_EQ(entry.ComponentClass->ClassName, "TCalenPnl");
  EXPECT_EQ(entry.Module, Package);
  EXPECT_EQ(PalettePages(), std::vector<std::string>{"Samples"});
  EXPECT_EQ(PalettePictureName(entry.ComponentClass), "TCALENPNL");
  TBitmap picture;
  EXPECT_TRUE(LoadPalettePicture(entry, picture));
  EXPECT_EQ(picture.GetWidth(), 24);
  EXPECT_EQ(GetClass("TCalenPnl"), entry.ComponentClass);
}

// How many modules of that name are in the platform's module list.
long ModulesNamed(const std::string& name) {
  const std::vector<HMODULE> modules = Modules();
  return std::count_if(modules.begin(), modules.end(), [&](HMODULE m) { return m->Name == name; });
}

TEST(PackageLoading, UnloadTakesTheComponentOffAndLoadingAgainBringsItBack) {
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    const HMODULE package = LoadPackage(DATEPANELS_PATH);
    EXPECT_EQ(ModulesNamed("datepanels"), 1);
    ASSERT_EQ(PaletteEntries().size(), 1u);
    EXPECT_NE(GetClass("TCalenPnl"), nullptr);
    EXPECT_EQ(UnitStartCount("Calpnl"), 1);
    UnloadPackage(package);
    EXPECT_TRUE(PaletteEntries().empty());
    EXPECT_EQ(GetClass("TCalenPnl"), nullptr);
    EXPECT_EQ(UnitStartCount("Calpnl"), 0);
    // The library has ended: its start-up code took the module off the list.
    EXPECT_EQ(ModulesNamed("datepanels"), 0);
  }
}

TEST(PackageLoading, StartsUnitsInTableOrderAndShutsThemDownInReverse) {
  std::vector<UnitEvent> starts, finishes;
  int tableLength = 0;
  {
    UnitRecorder units;
    const HMODULE package = LoadPackage(DATEPANELS_PATH);
    starts = std::exchange(units.Events, {});
    if (void* library = dlopen(DATEPANELS_PATH, RTLD_NOW | RTLD_NOLOAD)) {
      tableLength =
          reinterpret_cast<TPackageInfoProc>(dlsym(library, "GetPackageInfo"))()->UnitCount;
      dlclose(library);
    }
    UnloadPackage(package);
    finishes = units.Events;
  }

  ASSERT_EQ(starts.size(), static_cast<std::size_t>(tableLength));
  ASSERT_EQ(finishes.size(), starts.size());
  // The platform units come first, in the platform's own start-up order, then Calpnl.
  EXPECT_EQ(starts.front().Unit, "System");
  EXPECT_EQ(starts.back().Unit, "Calpnl");
  int previousIndex = -1;
  for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
    int index = 0;
    while (index <= static_cast<int>(TPlatformUnit::Palette) &&
           starts[i].Unit != UnitName(static_cast<TPlatformUnit>(index)))
      ++index;
    ASSERT_LE(index, static_cast<int>(TPlatformUnit::Palette)) << starts[i].Unit;
    EXPECT_GT(index, previousIndex) << starts[i].Unit << " out of order";
    previousIndex = index;
    // The platform started each of its units once itself; the package starts it again.
    EXPECT_EQ(starts[i].Count, 2) << starts[i].Unit;
  }
  EXPECT_EQ(starts.back().Count, 1);
  // Register runs after the units have started; the palette is cleared before they stop.
  EXPECT_EQ(starts.back().PaletteSize, 0u);
  EXPECT_EQ(finishes.front().PaletteSize, 0u);
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const UnitEvent& finish = finishes[finishes.size() - 1 - i];
    EXPECT_EQ(finish.Unit, starts[i].Unit);
    EXPECT_EQ(finish.Count, starts[i].Count - 1) << finish.Unit;
  }
}

// The glyph of a month button as text, row by row: '#' black, '.' white.
std::string GlyphText(TBitBtn& button) {
  std::string text;
  TBitmap& glyph = button.GetGlyph();
  for (int y = 0; y < glyph.GetHeight(); ++y) {
    for (int x = 0; x < glyph.GetWidth(); ++x) text += glyph.GetPixel(x, y) == clBlack ? '#' : '.';
    text += '/';
  }
  return text;
}

TEST_F(DatepanelsLoaded, PanelFromTheRegisteredClassTakesItsGlyphsFromThePackageAndPaints) {
  ASSERT_FALSE(HasResource(HInstance(), "DECMONTH"));  // this test module has no glyphs
  ASSERT_FALSE(HasResource(HInstance(), "INCMONTH"));
  TForm form(nullptr);
  form.SetBounds(0, 0, 200, 200);
  auto* panel = dynamic_cast<TCustomPanel*>(FindClass("TCalenPnl")->Create(&form));
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->ControlCount(), 2);
  auto* prev = dynamic_cast<TBitBtn*>(panel->GetControl(0));
  auto* next = dynamic_cast<TBitBtn*>(panel->GetControl(1));
  ASSERT_TRUE(prev && next);
  EXPECT_EQ(GlyphText(*prev), "....#.../...##.../..###.../..###.../...##.../....#.../");
  EXPECT_EQ(GlyphText(*next), "...#..../...##.../...###../...###../...##.../...#..../");

  panel->SetParent(&form);
  form.Show();
  std::vector<std::string> texts;
  panel->GetCanvas().SetObserver([&](const TCanvasOp& op) {
    if (op.Kind == TCanvasOp::TKind::Text) texts.push_back(op.Text);
  });
  panel->Refresh();
  panel->GetCanvas().SetObserver(nullptr);
  // Every month has the days 1 to 28.
  for (const char* day : {"1", "15", "28"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), day), texts.end()) << "day " << day;
}

}  // namespace

namespace {

// While a panel made from the package lives, its code must stay: unloading is refused, and
// nothing of the package goes. Once the panel is gone, the package unloads.
TEST(PackageUnloading, IsRefusedWhileAComponentMadeFromThePackageLives) {
  const HMODULE package = LoadPackage(DATEPANELS_PATH);
  auto form = std::make_unique<TForm>(nullptr);
  TComponent* panel = FindClass("TCalenPnl")->Create(form.get());
  panel->SetName("CalenPnl1");
  FindClass("TCalenPnl")->Create(form.get());  // a second one, without a name
  const std::vector<TPaletteEntry> palette = PaletteEntries();
  try {
    UnloadPackage(package);
    ADD_FAILURE() << "unloaded";
  } catch (const EPackageError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Cannot unload package datepanels: 2 components made from it still exist "
              "(CalenPnl1: TCalenPnl, a TCalenPnl); destroy them first");
  }
  EXPECT_EQ(PaletteEntries(), palette);
  EXPECT_EQ(UnitStartCount("Calpnl"), 1);
  EXPECT_EQ(GetPackageFileName(package), DATEPANELS_PATH);
  // The panel's code is still there: it paints.
  auto* control = dynamic_cast<TWinControl*>(panel);
  ASSERT_NE(control, nullptr);
  control->SetParent(form.get());
  form->Show();
  control->Refresh();

  delete panel;
  try {
    UnloadPackage(package);
    ADD_FAILURE() << "unloaded";
  } catch (const EPackageError& e) {
    EXPECT_NE(std::string(e.what()).find("1 component made from it still exists (a TCalenPnl); "
                                         "destroy it first"),
              std::string::npos)
        << e.what();
  }
  form.reset();
  UnloadPackage(package);
  EXPECT_TRUE(PaletteEntries().empty());
  EXPECT_EQ(UnitStartCount("Calpnl"), 0);
}

// Restores the current folder on the way out.
class InFolder {
 public:
  explicit InFolder(const std::filesystem::path& folder)
      : FPrevious(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~InFolder() { std::filesystem::current_path(FPrevious); }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

 private:
  std::filesystem::path FPrevious;
};

// A relative path names a file in the program's package folder (bin/../lib, where this test's
// build puts datepanels) before one in the current folder; the loader says which it opened.
TEST(PackageLoading, ARelativePathIsLookedForInThePackageFolderThenInTheCurrentFolder) {
  const std::filesystem::path library = DATEPANELS_PATH;
  EXPECT_EQ(PackageFolder(), library.parent_path().string());
  ScratchFolder folder;
  ASSERT_FALSE(folder.Path().empty());
  WriteBytes(folder / library.filename().string(), {'n', 'o'});  // not the package
  WriteBytes(folder / "libcopy.so", ReadBytes(DATEPANELS_PATH));
  const InFolder inside(folder.Path());
  const struct {
    std::string path, opened;
  } cases[] = {
      {library.filename().string(), DATEPANELS_PATH},
      {"./libcopy.so", folder / "libcopy.so"},
      {"../" + folder.Path().filename().string() + "/libcopy.so", folder / "libcopy.so"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const HMODULE package = LoadPackage(c.path);
    EXPECT_EQ(GetPackageFileName(package), c.opened);
    EXPECT_EQ(PaletteEntries().size(), 1u);
    UnloadPackage(package);
  }
  try {
    LoadPackage("libnowhere.so");
    ADD_FAILURE() << "loaded";
  } catch (const EPackageError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Cannot load package libnowhere.so: there is no such file in the package folder " +
                  PackageFolder() + " or the current folder");
  }
}

}  // namespace
