// The names datepanels exports: its entry points under both names, and the items of the unit
// Calpnl under their unit-qualified names.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "calpanel/vcl/Packages.h"

namespace {

// The demangled names of the symbols the library defines in its dynamic symbol table, with
// their addresses.
std::map<std::string, std::string> DynamicSymbolAddresses(const std::string& library) {
  std::map<std::string, std::string> names;
  // The -D option reads the dynamic symbol table, the one dlsym searches. The quotes keep a path
  // with spaces in one piece for the shell.
  FILE* nm = popen(("nm -D --demangle --defined-only '" + library + "'").c_str(), "r");
  // An empty map stands for failure; a shell that cannot run nm ends in the same result, because
  // no lines arrive.
  if (!nm) return names;
  char line[4096];
  while (std::fgets(line, sizeof line, nm)) {
    std::string text(line);
    // For a line that holds only a newline the search gives npos, and npos + 1 is 0, so the whole
    // text is erased.
    text.erase(text.find_last_not_of('\n') + 1);
    // "<address> <kind> <name>"
    const std::size_t name = text.find(' ', text.find(' ') + 1);
    // Only the first two spaces split the line, so a name with spaces of its own stays whole:
    // "0010 V vtable for X" gives the name "vtable for X" and the address "0010". A line with
    // fewer than two spaces is skipped. Symbols that demangle to the same name, as the variants of
    // a constructor do, share one entry, and the last one read stays.
    if (name != std::string::npos) names[text.substr(name + 1)] = text.substr(0, text.find(' '));
  }
  pclose(nm);
  return names;
}

// Drops the addresses and keeps the names in sorted order, which HasPrefix relies on.
std::set<std::string> DynamicSymbols(const std::string& library) {
  std::set<std::string> names;
  for (const auto& [name, address] : DynamicSymbolAddresses(library)) names.insert(name);
  return names;
}

bool HasPrefix(const std::set<std::string>& names, const std::string& prefix) {
  // Names that begin with the prefix sort directly from the prefix onwards, so if there is one,
  // the first name not less than the prefix is one. Looking at that single name is enough.
  const auto it = names.lower_bound(prefix);
  return it != names.end() && it->compare(0, prefix.size(), prefix) == 0;
}

TEST(Exports, EntryPointsUnderTheQualifiedAndThePlainName) {
  const std::set<std::string> names = DynamicSymbols(DATEPANELS_PATH);
  // Stops here when nm could not be run or printed nothing, instead of reporting each name as
  // missing.
  ASSERT_FALSE(names.empty()) << "nm gave nothing";
  // Demangled C++ functions carry their parentheses, while names with C linkage appear bare, so
  // the two spellings tell the two exports apart.
  for (const char* name : {"datepanels::GetPackageInfo()", "datepanels::Initialize()",
                           "datepanels::Finalize()", "GetPackageInfo", "Initialize", "Finalize"})
    EXPECT_TRUE(names.count(name)) << name;

  // Both names are one routine.
  std::map<std::string, std::string> addresses = DynamicSymbolAddresses(DATEPANELS_PATH);
  // Indexing the map gives an empty address for an absent name, so equality means something only
  // together with the presence checks above.
  EXPECT_EQ(addresses["GetPackageInfo"], addresses["datepanels::GetPackageInfo()"]);
  EXPECT_EQ(addresses["Initialize"], addresses["datepanels::Initialize()"]);
  EXPECT_EQ(addresses["Finalize"], addresses["datepanels::Finalize()"]);
  // RTLD_NOW resolves the library's undefined symbols during the call, so an unresolved one shows
  // up as a null handle here; RTLD_LOCAL keeps its names out of later global lookups.
  void* library = dlopen(DATEPANELS_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  // The lookup takes the exact symbol name without demangling, which is why the plain name is
  // used.
  EXPECT_NE(dlsym(library, "Finalize"), nullptr);
  dlclose(library);
}

// The loader finds the unit's Register routine under the C name it makes for the unit.
TEST(Exports, RegisterRoutineUnderTheNameTheLoaderLooksUp) {
  void* library = dlopen(DATEPANELS_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  // The routine is only looked up, not called, so this test registers no component. The name comes
  // from RegisterEntryName rather than being spelled out, so the test follows a change to that
  // naming.
  EXPECT_NE(dlsym(library, vcl::RegisterEntryName("Calpnl").c_str()), nullptr);
  dlclose(library);
}

// Looks up whole names for the unit's own items and prefixes for the methods. A method's prefix
// ends with the opening parenthesis, so its parameter types need not be listed and SetDay is not
// satisfied by SetDayWidth.
TEST(Exports, ItemsOfTheUnitCalpnlUnderTheirQualifiedNames) {
  const std::set<std::string> names = DynamicSymbols(DATEPANELS_PATH);
  // These must match to the letter: functions with parentheses, the variable DAYS_IN_MONTH
  // without. Code in another module may need the vtable and typeinfo symbols to derive from these
  // classes or to use their run-time types.
  for (const char* name :
       {"Calpnl::Register()", "Calpnl::Calpnl()", "Calpnl::Finalization()", "Calpnl::DAYS_IN_MONTH",
        "vtable for Calpnl::TCalenPnl", "vtable for Calpnl::TCalButton",
        "typeinfo for Calpnl::TCalenPnl", "typeinfo for Calpnl::TCalButton"})
    EXPECT_TRUE(names.count(name)) << name;
  // Every method of TCalenPnl; Create and Destroy are its constructor and destructor.
  for (const char* method : {"PointInRect",
                             "GetShowDate",
                             "SetShowDate",
                             "GetUseLongDate",
                             "SetUseLongDate",
                             "SetDayWidth",
                             "TCalenPnl",
                             "~TCalenPnl",
                             "Paint",
                             "DrawMonthHeader",
                             "DrawDaysHeader",
                             "DrawDates",
                             "DrawWeeks",
                             "LoadDateArray",
                             "GetMonthBegin",
                             "DaysInMonth",
                             "IsLeapYear",
                             "SetDate",
                             "ValidDate",
                             "IsValidDate",
                             "WeeksFirstDay",
                             "WeeksLastDay",
                             "SetCalendarDate",
                             "SetMonth",
                             "SetDay",
                             "SetYear",
                             "DrawFocusFrame",
                             "GetRectFromIndex",
                             "GetIndexFromDate",
                             "GetIndexFromPoint",
                             "GetLeftButtonRect",
                             "GetRightButtonRect",
                             "KeyDown",
                             "MouseUp",
                             "MouseDown",
                             "DateChange",
                             "DecMonth",
                             "IncMonth",
                             "HideButtons",
                             "ShowButtons",
                             "JulDate1stWeek",
                             "WeekNo",
                             "GetWeekNumber",
                             "DOY",
                             "GetDayOfYear",
                             "GetDaysInYear",
                             "SetGermanDate",
                             "SetShowWeeks",
                             "rDayOfWeek",
                             "SetColHoliday",
                             "SetColSunday",
                             "SetColSaturday",
                             "SetColMarked",
                             "SetHolidays",
                             "SetMarkdays",
                             "CheckHoliday",
                             "DblClick"})
    EXPECT_TRUE(HasPrefix(names, std::string("Calpnl::TCalenPnl::") + method + "("))
        << "Calpnl::TCalenPnl::" << method;
}

}  // namespace
