// The case of names and the UTF-8 characters of the platform's text routines.
#include <gtest/gtest.h>

#include <string>

#include "calpanel/vcl/System.h"
#include "calpanel/vcl/Text.h"

namespace {

using namespace vcl;

struct NameCase {
  const char* a;
  const char* b;
  bool same;
};

// ASCII letters fold; every other byte stands for itself, so a C locale that knows Latin-1
// cannot make "\xE9" (e acute there) and "\xC9" (E acute) one name.
const NameCase kNames[] = {
    {"TCalenPnl", "tcalenpnl", true},
    {"DECMONTH", "DecMonth", true},
    {"", "", true},
    {"Object", "object", true},
    {"_a1", "_A1", true},
    {"a", "", false},
    {"Name", "Names", false},
    {"\xE9", "\xC9", false},
    {"a\xC3\xA9", "A\xC3\xA9", true},
    {"\xC3\xA9", "\xC3\x89", false},
    {"[", "{", false},
    {"@", "`", false},
};

TEST(Names, CompareIgnoringTheCaseOfAsciiLettersOnly) {
  for (const NameCase& c : kNames) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(SameText(c.a, c.b), c.same);
    EXPECT_EQ(SameText(c.b, c.a), c.same);
    EXPECT_EQ(UpperCase(c.a) == UpperCase(c.b), c.same);
  }
}

TEST(Names, UpperCaseChangesOnlyAsciiLetters) {
  EXPECT_EQ(UpperCase("tCalenPnl_9 z\xC3\xA9\xFF"), "TCALENPNL_9 Z\xC3\xA9\xFF");
  for (int c = 0; c < 256; ++c) {
    const char ch = static_cast<char>(c);
    const char expected = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : ch;
    EXPECT_EQ(UpCase(ch), expected) << c;
  }
}

struct CodePointCase {
  char32_t code;
  const char* bytes;
};

const CodePointCase kCodePoints[] = {
    {0x0, ""},  // written as one NUL byte
    {0x41, "A"},
    {0x7F, "\x7F"},
    {0x80, "\xC2\x80"},
    {0x7FF, "\xDF\xBF"},
    {0x800, "\xE0\xA0\x80"},
    {0xD7FF, "\xED\x9F\xBF"},
    {0xE000, "\xEE\x80\x80"},
    {0xFFFF, "\xEF\xBF\xBF"},
    {0x10000, "\xF0\x90\x80\x80"},
    {0x10FFFF, "\xF4\x8F\xBF\xBF"},
};

TEST(Utf8, EncodesAndDecodesEveryLengthAtItsLimits) {
  for (const CodePointCase& c : kCodePoints) {
    SCOPED_TRACE(static_cast<unsigned>(c.code));
    std::string out = "x";
    AppendUtf8(out, c.code);
    const std::string bytes = c.code == 0 ? std::string(1, '\0') : std::string(c.bytes);
    EXPECT_EQ(out, "x" + bytes);
    std::size_t next = 0;
    EXPECT_EQ(NextCodePoint(out, 1, next), c.code);
    EXPECT_EQ(next, out.size());
    EXPECT_EQ(Utf8Length(out), 2);
  }
}

TEST(Utf8, RefusesSequencesThatAreNoCharacter) {
  const char* const broken[] = {
      "\x80",              // a continuation byte alone
      "\xC2",              // cut short
      "\xE0\xA0",          // cut short
      "\xC2\x41",          // no continuation byte
      "\xC0\xAF",          // overlong '/'
      "\xE0\x9F\xBF",      // overlong U+07FF
      "\xF0\x8F\xBF\xBF",  // overlong U+FFFF
      "\xED\xA0\x80",      // a surrogate
      "\xF4\x90\x80\x80",  // beyond U+10FFFF
      "\xF8\x88\x80\x80",  // no lead byte
      "\xFF",
  };
  for (const char* text : broken) {
    SCOPED_TRACE(testing::PrintToString(std::string(text)));
    std::size_t next = 99;
    EXPECT_EQ(NextCodePoint(text, 0, next), std::nullopt);
    EXPECT_EQ(next, 99u);
  }
}

// A table read while the program's files are still being initialised is already filled.
const std::string SundayAtStartUp = ShortDayNames[1];

TEST(LocaleTables, AreFilledForCodeThatRunsAtStartUp) {
  EXPECT_FALSE(SundayAtStartUp.empty());
  EXPECT_EQ(SundayAtStartUp, ShortDayNames[1]);
  for (int i = 1; i <= 12; ++i) EXPECT_FALSE(std::string(LongMonthNames[i]).empty()) << i;
}

}  // namespace
