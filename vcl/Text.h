// Text routines of the platform layer: the case of names and UTF-8 characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vcl {

// Names (resources, classes, properties, keywords) compare without regard to the case of their
// ASCII letters; other bytes compare as they are, whatever C locale the process has set.
constexpr char UpCase(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
std::string UpperCase(std::string_view text);
bool SameText(std::string_view a, std::string_view b);

// Text is UTF-8; a character is a Unicode code point.
constexpr bool IsUtf8Continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
int Utf8Length(std::string_view text);
// The first count characters of text (all of it when shorter), never splitting a character.
std::string Utf8Left(std::string_view text, int count);
// The bytes those characters take.
std::size_t Utf8LeftSize(std::string_view text, int count);
// Appends the character's UTF-8 bytes; code is a code point up to 0x10FFFF.
void AppendUtf8(std::string& out, char32_t code);
// The code point of the well-formed UTF-8 sequence at text[i], setting next past it; nothing
// (and next unchanged) where the bytes there are no such sequence.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t i, std::size_t& next);

}  // namespace vcl
