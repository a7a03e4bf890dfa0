/*
 * Folds ASCII case for names, and measures, cuts, encodes and decodes UTF-8 text. Counting and
 * cutting only tell continuation bytes from others, so malformed text is still counted and cut.
 * NextCodePoint is strict and refuses such bytes.
 */
#include "calpanel/vcl/Text.h"

#include <algorithm>

namespace vcl {

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = UpCase(c);
  return out;
}

bool SameText(std::string_view a, std::string_view b) {
  // Given both ends, std::equal finds texts of different lengths unequal and never reads past the
  // shorter one.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return UpCase(x) == UpCase(y); });
}

int Utf8Length(std::string_view text) {
  return static_cast<int>(
      std::count_if(text.begin(), text.end(), [](char c) { return !IsUtf8Continuation(c); }));
}

std::string Utf8Left(std::string_view text, int count) {
  return std::string(text.substr(0, Utf8LeftSize(text, count)));
}

std::size_t Utf8LeftSize(std::string_view text, int count) {
  if (count <= 0) return 0;
  std::size_t end = 0;
  // The loop stops at the first byte of the character after the last wanted one, so continuation
  // bytes stay with their character. For bytes 61 C3 A9 62 and count 2 it ends at 3.
  for (int seen = 0; end < text.size(); ++end)
    if (!IsUtf8Continuation(text[end]) && seen++ == count) break;
  return end;
}

void AppendUtf8(std::string& out, char32_t code) {
  const auto c = static_cast<std::uint32_t>(code);
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // U+00E9 gives C3 A9: the top bits 3 go into the lead byte, the low six bits 29 (hex) into the
    // next.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t i, std::size_t& next) {
  // i must be below text.size().
  const auto lead = static_cast<unsigned char>(text[i]);
  const std::size_t length = lead < 0x80         ? 1
                             : (lead >> 5) == 6  ? 2
                             : (lead >> 4) == 14 ? 3
                             : (lead >> 3) == 30 ? 4
                                                 : 0;
  if (length == 0 || i + length > text.size()) return std::nullopt;
  // The shift strips the length marker from the lead byte: for two bytes the mask is 1F, for three
  // 0F, for four 07.
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if (!IsUtf8Continuation(text[i + k])) return std::nullopt;
    code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
  }
  constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};  // shorter forms are invalid
  // C0 80 decodes to 0, below the two-byte minimum of 80 (hex), and is refused.
  if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
    return std::nullopt;
  next = i + length;
  return code;
}

}  // namespace vcl
