// What the rules ask of the platform, checked on the fake platform without a window system:
// each control's kind of window, a label's host, forms and the application, bitmaps, the beep,
// the full date format, and what still works while no platform is installed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calpanel/vcl/Accessibility.h"
#include "calpanel/vcl/Buttons.h"
#include "calpanel/vcl/ExtCtrls.h"
#include "calpanel/vcl/Windows.h"
#include "tests/common/ParamName.h"
#include "tests/vcl/FakeBackend.h"

namespace {

using namespace vcl;
using fake::TCalls;
using fake::TFakeWindow;

// A fresh fake platform for each test; the one before comes back after it.
class PlatformRules : public ::testing::Test {
 protected:
  // The platform is declared before the saved pointer, so it is fully built when this initializer
  // installs it. InstallPlatform returns the one that it replaces.
  PlatformRules() : previous(InstallPlatform(&platform)) {}
  // Runs before the members are destroyed, so the fake is no longer installed when it goes.
  // Controls local to a test body are gone by then too, which matters because form windows and
  // label hosts hold a reference to the fake's Calls.
  ~PlatformRules() override { InstallPlatform(previous); }
  fake::TFakePlatform platform;

 private:
  TPlatform* previous;
};

// A module of resources held in memory.
template <std::size_t N>
TModule Module(const char* name, const TResourceEntry (&entries)[N]) {
  // N is deduced from the array, so the count cannot drift from the entries.
  return {name, entries, N};
}

TResourceEntry Entry(const char* name, std::string_view bytes) {
  // The size comes from the view. A plain literal converted to a view stops at its first zero
  // byte, so bytes that contain zeros need a view with an explicit length, as IconMagic has.
  return {name, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()};
}

struct WindowKindCase {
  const char* name;
  std::function<TWinControl*(TComponent* owner)> make;
  const char* kind;
  // Whether the window's Surface() and Form() must be non-null.
  bool surface, form;
};

const WindowKindCase kWindowKinds[] = {
    {"WindowedControl", [](TComponent* o) -> TWinControl* { return new TWinControl(o); }, "control",
     false, false},
    {"Panel", [](TComponent* o) -> TWinControl* { return new TCustomPanel(o); }, "painted", true,
     false},
    {"Button", [](TComponent* o) -> TWinControl* { return new TBitBtn(o); }, "button", false,
     false},
    {"Form", [](TComponent* o) -> TWinControl* { return new TForm(o); }, "form", false, true},
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base beside the one from PlatformRules.
class WindowKinds : public PlatformRules, public ::testing::WithParamInterface<WindowKindCase> {};

TEST_P(WindowKinds, EachControlGetsItsKindOfWindow) {
  const WindowKindCase& c = GetParam();
  TComponent owner(nullptr);
  THostBridge& window = c.make(&owner)->Window();
  // The cast holds because each window that the fake platform makes is a TFakeWindow or derives
  // from it.
  EXPECT_STREQ(static_cast<TFakeWindow&>(window).Kind, c.kind);
  EXPECT_EQ(window.Surface() != nullptr, c.surface);
  EXPECT_EQ(window.Form() != nullptr, c.form);
}

INSTANTIATE_TEST_SUITE_P(Controls, WindowKinds, ::testing::ValuesIn(kWindowKinds),
                         testutil::ParamName());

TEST_F(PlatformRules, ALabelIsShownOnItsParentsWindowWhileThatExists) {
  TWinControl parent(nullptr);
  TLabel label(nullptr);
  label.SetCaption("A");
  label.SetParent(&parent);
  EXPECT_TRUE(platform.Calls.empty()) << "the parent has no window yet";
  parent.HandleNeeded();
  label.SetCaption("B");
  // Exists() now answers false although the parent was not told. The old label host has to go, and
  // caption C is first shown by the host made for the parent's next window, so no "label C" comes
  // before the second "label made".
  static_cast<TFakeWindow&>(parent.Window()).Destroyed = true;  // by the window system
  label.SetCaption("C");
  parent.HandleNeeded();
  // Losing the parent ends the second host while the label itself lives on, which gives the last
  // "label gone".
  label.SetParent(nullptr);
  EXPECT_EQ(platform.Calls,
            (TCalls{"label made", "label A on control", "label B on control", "label gone",
                    "label made", "label C on control", "label gone"}));
}

const char kFormText[] = "object Form1: TForm\n  Caption = 'Main'\nend\n";
// The entry is named after the form's class in capitals, and CreateFormFrom finds the text by that
// class.
const TResourceEntry kFormEntries[] = {Entry("TFORM", kFormText)};
const TModule kForms = Module("forms", kFormEntries);

TEST_F(PlatformRules, ClosingTheMainFormsWindowEndsTheApplicationsRun) {
  int argc = 0;
  // The host takes argc by reference, hence the variable; the fake reads neither argument, so a
  // null argv will do.
  TApplication app(argc, nullptr);
  TForm* main = app.CreateFormFrom(TForm::ClassInfo(), &kForms);
  TForm* other = app.CreateFormFrom(TForm::ClassInfo(), &kForms);
  TForm windowless(nullptr);
  // A form without a window has nothing to close, so this adds no "close" to the calls.
  windowless.Close();
  // The fake's Run returns at once, so the closes below are recorded after "run".
  EXPECT_EQ(app.Run(), 0);
  other->Show();
  other->Close();
  EXPECT_FALSE(other->GetVisible());
  // The window's Close reports back through WindowClosed. Both forms take that path, but just the
  // main form, the first one created, adds "quit".
  main->Close();
  EXPECT_FALSE(main->GetVisible());
  EXPECT_EQ(platform.Calls, (TCalls{"start", "run", "close", "close", "quit"}));
}

TEST_F(PlatformRules, ShowMainFormWatchesPaintsBeforeItShowsAndWaitsAfter) {
  int argc = 0;
  TApplication app(argc, nullptr);
  app.ShowMainForm();  // no main form: nothing to show
  app.CreateFormFrom(TForm::ClassInfo(), &kForms);
  app.ShowMainForm();
  // The fake adds "shown" if the form is visible at the time of the call. A bare "watch" therefore
  // proves that watching began while the form was hidden, and "wait shown" that the wait came
  // after it appeared; 5000 is the timeout passed on.
  EXPECT_EQ(platform.Calls, (TCalls{"start", "watch", "wait shown 5000"}));
}

TEST_F(PlatformRules, AScreenshotMakesTheWindowAndNamesAFileItCannotWrite) {
  TForm form(nullptr);
  form.SaveScreenshot("a.png");
  // The fake still records the request but answers false, which the form must turn into an
  // exception that carries the path.
  static_cast<fake::TFakeFormWindow&>(form.Window()).CanWrite = false;
  try {
    form.SaveScreenshot("b.png");
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_NE(std::string(e.what()).find("b.png"), std::string::npos) << e.what();
  }
  EXPECT_EQ(platform.Calls, (TCalls{"screenshot a.png", "screenshot b.png"}));
}

struct IconCase {
  const char* name;
  std::string_view bytes;  // of MAINICON; none when empty
  bool raises;
  TCalls calls;
};

// In the last case the bytes do not begin with IconMagic, so SetIcon returns false before it
// records "icon", and the module's name must appear in the error.
const IconCase kIcons[] = {
    {"NoIcon", {}, false, {"start"}},
    {"Icon", fake::TFakeApplication::IconMagic, false, {"start", "icon"}},
    {"NoIconFile", "BM\3\2", true, {"start"}},
};

class Icons : public PlatformRules, public ::testing::WithParamInterface<IconCase> {};

TEST_P(Icons, TheModulesMainIconBecomesTheProgramsIcon) {
  const IconCase& c = GetParam();
  const TResourceEntry entries[] = {Entry("MAINICON", c.bytes)};
  // An array cannot have zero elements, so the case without an icon keeps its entry but gives a
  // count of 0, which hides it from the lookup.
  const TModule module{"icons", entries, c.bytes.empty() ? 0u : 1u};
  int argc = 0;
  TApplication app(argc, nullptr);
  if (c.raises) {
    try {
      app.InitializeModule(&module);
      FAIL() << "no error";
    } catch (const EInvalidGraphic& e) {
      EXPECT_NE(std::string(e.what()).find("icons"), std::string::npos) << e.what();
    }
  } else {
    app.InitializeModule(&module);
  }
  EXPECT_EQ(platform.Calls, c.calls);
}

INSTANTIATE_TEST_SUITE_P(Modules, Icons, ::testing::ValuesIn(kIcons), testutil::ParamName());

// PICTURE is "BM" with width 3 and height 2. BROKEN lacks the height byte, and the fake decodes
// exactly four bytes, so it returns null.
const TResourceEntry kPictureEntries[] = {Entry("PICTURE", "BM\3\2"), Entry("BROKEN", "BM\3")};
const TModule kPictures = Module("pictures", kPictureEntries);

TEST_F(PlatformRules, BitmapsAreDecodedByThePlatformAndSharedByAssign) {
  TBitmap bitmap;
  EXPECT_TRUE(bitmap.Empty());
  EXPECT_EQ(bitmap.GetPixel(0, 0), -1);
  bitmap.LoadFromResourceName(&kPictures, "PICTURE");
  EXPECT_EQ(bitmap.GetWidth(), 3);
  EXPECT_EQ(bitmap.GetHeight(), 2);
  // The last column and row: x runs over 0..2 and y over 0..1, so the points tried next lie one
  // step beyond each edge.
  EXPECT_EQ(bitmap.GetPixel(2, 1), RGB(2, 1, 7));
  for (const TPoint outside : {TPoint{-1, 0}, TPoint{3, 0}, TPoint{0, -1}, TPoint{0, 2}})
    EXPECT_EQ(bitmap.GetPixel(outside.X, outside.Y), -1) << outside.X << ", " << outside.Y;
  TBitmap copy;
  copy.Assign(bitmap);
  // Compares the image pointers, not the pixels: after Assign both bitmaps refer to one decoded
  // image.
  EXPECT_EQ(copy.Image(), bitmap.Image());

  EXPECT_THROW(bitmap.LoadFromResourceName(&kPictures, "BROKEN"), EInvalidGraphic);
  EXPECT_THROW(bitmap.LoadFromResourceName(&kPictures, "MISSING"), EResNotFound);
  EXPECT_EQ(bitmap.GetWidth(), 3) << "a failed load keeps the picture";
  EXPECT_NO_THROW(bitmap.SaveToPngFile("picture.png"));
}

TEST_F(PlatformRules, AnEmptyBitmapIsNotWrittenAndTheErrorNamesTheFile) {
  try {
    // The fake's images always report a successful save, so this error can only come from the
    // bitmap having no image.
    TBitmap().SaveToPngFile("empty.png");
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_NE(std::string(e.what()).find("empty.png"), std::string::npos) << e.what();
  }
}

TEST_F(PlatformRules, BeepsSoundThroughThePlatformAndReachTheObserver) {
  std::vector<unsigned> observed;
  const TBeepObserver previous = SetBeepObserver([&](unsigned type) { observed.push_back(type); });
  MessageBeep(MB_ICONWARNING);
  MessageBeep(MB_OK);
  // The observer captures a local vector by reference, so it must be replaced before the test
  // returns.
  SetBeepObserver(previous);
  EXPECT_EQ(platform.Beeps, (std::vector<unsigned>{MB_ICONWARNING, MB_OK}));
  EXPECT_EQ(observed, platform.Beeps);
}

TEST_F(PlatformRules, TheFullDateFormatIsThePlatformsAsItStandsWhenAsked) {
  const TDateTime date = EncodeDate(2024, 3, 20);
  EXPECT_EQ(FormatDateTime(LongDateFormat(), date), "Wednesday, 20 March 2024");
  // Changed between two calls without installing the platform again, so a format remembered from
  // the first call would fail the next check.
  platform.LongDate = "yyyy-mm-dd";
  EXPECT_EQ(FormatDateTime(LongDateFormat(), date), "2024-03-20");
}

TEST(NoPlatform, WindowsAreRefusedWhileBeepsAndAnnouncementsGoOn) {
  // There is no fixture here, so the test itself must put the previous platform back before it
  // ends.
  TPlatform* const previous = InstallPlatform(nullptr);
  TWinControl control(nullptr);
  EXPECT_THROW(control.HandleNeeded(), Exception);
  EXPECT_FALSE(control.HandleAllocated());
  // The same resource loads in the bitmap test above, so what fails here is the decoding, which
  // needs a platform.
  EXPECT_THROW(TBitmap().LoadFromResourceName(&kPictures, "PICTURE"), Exception);
  int beeps = 0;
  const TBeepObserver observer = SetBeepObserver([&](unsigned) { ++beeps; });
  EXPECT_NO_THROW(MessageBeep(MB_ICONWARNING));
  SetBeepObserver(observer);
  EXPECT_EQ(beeps, 1);
  EXPECT_NO_THROW(AccessibleTableChanged(control));
  // With no platform to ask, a built-in format is given.
  EXPECT_EQ(LongDateFormat(), "dddd, d mmmm yyyy");
  InstallPlatform(previous);
  // The refused attempt must leave the control usable: once a platform is back, the same object
  // gets its window.
  control.HandleNeeded();
  EXPECT_TRUE(control.HandleAllocated());
}

}  // namespace
