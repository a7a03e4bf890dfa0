// The package information and the build options that datepanels carries, and the readers'
// refusal of malformed records.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "DatepanelsFixture.h"
#include "calpanel/vcl/PackageInfo.h"

namespace {

using namespace vcl;

// The values match 32-bit FNV-1a cut to its low byte. For "A", 0xc5 ^ 0x41 is 0x84, and 0x84 times
// 0x93, the low byte of the FNV prime, is 0x4bcc, which leaves 0xcc. "a" gives the same code
// because the name is upper-cased before it is hashed.
TEST(PackageInfoCodes, AreTheLowByteOfTheUpperCaseNamesHash) {
  EXPECT_EQ(NameCode(""), 0xc5);  // the hash's offset basis, 0x811c9dc5
  EXPECT_EQ(NameCode("A"), 0xcc);
  EXPECT_EQ(NameCode("a"), 0xcc);
  EXPECT_EQ(NameCode("vcl30"), 0x9d);
  EXPECT_EQ(NameCode("Calpnl"), 0xff);
}

TEST_F(DatepanelsLoaded, PackageInformationReadsBack) {
  const TPackageInfo info = ReadPackageInfo(FindResourceData(Package, "PACKAGEINFO"));
  EXPECT_EQ(info.Kind, TModuleKind::mkPackage);
  EXPECT_TRUE(info.DesignOnly);
  EXPECT_FALSE(info.RunOnly);
  EXPECT_FALSE(info.NeverBuild);
  // The record stores the code beside the name; 0x9d is what NameCode returns for "vcl30" in the
  // test above.
  EXPECT_EQ(info.Requires, (std::vector<TPackageName>{{"vcl30", 0x9d}}));
  EXPECT_EQ(info.Contains, (std::vector<TPackageUnit>{{"datepanels", 0xfe, true, true},
                                                      {"Calpnl", 0xff, false, false},
                                                      {"SysInit", 0x6c, false, false}}));
}

TEST_F(DatepanelsLoaded, PackageOptionsReadBack) {
  const TPackageOptions options = ReadPackageOptions(FindResourceData(Package, "PACKAGEOPTIONS"));
  EXPECT_EQ(options.RecordKind, 48);
  // Collecting the letters in one string makes a failure show which switches differ.
  std::string on;
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    if (options.Switch(letter)) on += letter;
  EXPECT_EQ(on, "ACDGHIJLNOPVXZ");
  EXPECT_EQ(options.ImageBase, 4194304u);
  EXPECT_EQ(options.Aliases, "Messages=Windows;SysUtils=System");
}

// A well-formed package information record: a design-time package that requires vcl30 and
// contains its main unit "pk" and the unit "U".
const std::string kInfo =
    std::string("VPKI\x01\x01\x01", 7) +   // signature, version, package, design-time
    std::string("\x01\x9d\x05vcl30", 8) +  // requires: vcl30
    "\x02" +                               // two units
    std::string("\x8c\x03\x02pk", 5) +     // pk, main and package unit
    std::string("\xb0\x00\x01U", 4);       // U

struct BadRecord {
  const char* what;
  // A std::string, not a C string, because the records contain zero bytes.
  std::string bytes;
  const char* message;
};

// Works on its own copy, so the well-formed record stays intact for the next row. The index must
// lie inside the string, since operator[] does not check it.
std::string With(std::string bytes, std::size_t at, char value) {
  bytes[at] = value;
  return bytes;
}

// Taking the table by reference lets N follow its length. A record that is read without an
// exception is noted as a failure and the loop goes on to the next one; an exception of another
// type ends the test.
template <typename Reader, std::size_t N>
void ExpectRefused(Reader read, const BadRecord (&bad)[N]) {
  for (const BadRecord& b : bad) {
    SCOPED_TRACE(b.what);
    try {
      read(b.bytes);
      ADD_FAILURE() << "read";
    } catch (const EPackageError& e) {
      // The message is looked for as a part of the text, so a row may leave out the end, such as
      // the byte position.
      EXPECT_NE(std::string(e.what()).find(b.message), std::string::npos) << e.what();
    }
  }
}

TEST(PackageInfoReader, ReadsAHandMadeRecord) {
  // The codes written by hand into kInfo must be right first, or the reader would refuse the
  // record for a mismatch.
  ASSERT_EQ(NameCode("pk"), 0x8c);
  ASSERT_EQ(NameCode("U"), 0xb0);
  const TPackageInfo info = ReadPackageInfo(kInfo);
  EXPECT_EQ(info.Kind, TModuleKind::mkPackage);
  EXPECT_TRUE(info.DesignOnly);
  EXPECT_EQ(info.Requires, (std::vector<TPackageName>{{"vcl30", 0x9d}}));
  EXPECT_EQ(info.Contains,
            (std::vector<TPackageUnit>{{"pk", 0x8c, true, true}, {"U", 0xb0, false, false}}));
}

TEST(PackageInfoReader, RefusesMalformedRecords) {
  // Offsets into kInfo: signature 0 to 3, version 4, kind 5, usage flags 6, count of required
  // packages 7, then code 8, length 9 and name 10 to 14. The unit count is at 15, "pk" takes 16 to
  // 20 and "U" 21 to 24. Changing byte 12 also makes the code wrong, so the message expected there
  // shows that the name is checked before its code.
  const BadRecord bad[] = {
      {"empty", "", "PACKAGEINFO: ends early, in the signature at byte 0"},
      {"other signature", With(kInfo, 0, 'X'), "PACKAGEINFO: no signature"},
      {"other version", With(kInfo, 4, 2), "PACKAGEINFO: unknown format version 2"},
      {"unknown kind", With(kInfo, 5, 3), "PACKAGEINFO: unknown module kind 3"},
      {"unknown usage", With(kInfo, 6, 8), "PACKAGEINFO: unknown usage flags 8"},
      {"empty name", With(kInfo, 9, 0), "PACKAGEINFO: the required package at byte 9 has length 0"},
      {"name past the end", With(kInfo, 9, 60), "PACKAGEINFO: ends early, in the required package"},
      {"code of another name", With(kInfo, 8, '\x9e'),
       "PACKAGEINFO: the code of the required package \"vcl30\" does not match it"},
      {"not a name", With(kInfo, 12, '.'),
       "PACKAGEINFO: the required package \"vc.30\" is not a name"},
      {"unknown unit flags", With(kInfo, 17, 4), "PACKAGEINFO: unknown unit flags 4"},
      {"one unit missing", kInfo.substr(0, kInfo.size() - 4),
       "PACKAGEINFO: ends early, in the contained unit at byte 21"},
      {"a byte too many", kInfo + "x", "PACKAGEINFO: 1 byte after the end of the record"},
  };
  ExpectRefused(ReadPackageInfo, bad);
}

// Build options with the switches B and Y on, load address 0x01020304 and aliases "a=b".
const std::string kOptions = std::string("\x30\x00\x01", 3) + std::string(22, '\0') +
                             std::string("\x01\x00", 2) + std::string("\x04\x03\x02\x01", 4) +
                             "\x03"
                             "a=b";

TEST(PackageOptionsReader, ReadsAHandMadeRecordAndRefusesMalformedOnes) {
  // In kOptions byte 0 is the record kind and bytes 1 to 26 are the switches A to Z, so B is byte
  // 2 and Y byte 25. The load address follows, low byte first, then the length of the aliases and
  // their text.
  const TPackageOptions options = ReadPackageOptions(kOptions);
  EXPECT_TRUE(options.Switch('B'));
  EXPECT_TRUE(options.Switch('Y'));
  EXPECT_FALSE(options.Switch('A'));
  EXPECT_FALSE(options.Switch('Z'));
  EXPECT_EQ(options.ImageBase, 0x01020304u);
  EXPECT_EQ(options.Aliases, "a=b");

  // Byte 3 is switch C, which must be 0 or 1. Cutting the last byte leaves two characters where
  // the length promises three.
  const BadRecord bad[] = {
      {"other record kind", With(kOptions, 0, 47), "PACKAGEOPTIONS: unknown record kind 47"},
      {"switch neither on nor off", With(kOptions, 3, 2), "PACKAGEOPTIONS: switch C is 2"},
      {"aliases cut short", kOptions.substr(0, kOptions.size() - 1),
       "PACKAGEOPTIONS: ends early, in the unit aliases"},
      {"a byte too many", kOptions + "x", "PACKAGEOPTIONS: 1 byte after the end of the record"},
  };
  ExpectRefused(ReadPackageOptions, bad);
}

}  // namespace
