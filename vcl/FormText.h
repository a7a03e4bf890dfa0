// The syntax tree of a form text, and its parser (used by the form reader).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

// Lines and columns count from 1; 64 bits, so no text that fits in memory makes them overflow.
struct TTextPos {
  std::int64_t Line = 1;
  std::int64_t Column = 1;
};

struct TValueNode {
  enum class TKind { Integer, String, Ident, Set, List } Kind = TKind::Integer;
  TTextPos Pos;
  std::int64_t Integer = 0;
  std::string Text;  // String: the text (UTF-8); Ident: the identifier; Integer: as written
  std::vector<TValueNode> Items;  // Set: identifiers; List: the values
};

struct TPropertyNode {
  std::vector<std::string> Path;  // Font.Style: {"Font", "Style"}
  TTextPos Pos;
  TValueNode Value;
};

struct TObjectNode {
  std::string Name, ClassName;
  TTextPos Pos, ClassPos;
  std::vector<TPropertyNode> Properties;
  std::vector<TObjectNode> Children;
};

// Parses one object block and everything nested in it; raises EReadError at the first fault.
TObjectNode ParseFormText(std::string_view text);

// "an integer", "a string", ... for messages.
const char* KindText(TValueNode::TKind kind);

}  // namespace vcl
