/*
 * Turns the text of a form into a tree of object, property and value nodes in a single pass. The
 * lexer holds one token read ahead; the parser, a recursive descent, chooses its path by peeking
 * at that token and consumes it with Next, which scans the following one. Positions counted by the
 * lexer travel with the tokens into the nodes and the errors. The first fault raises EReadError,
 * so a partial tree is never returned. Names are stored as written; no class or property is looked
 * up here.
 */
#include "calpanel/vcl/FormText.h"

#include <algorithm>
#include <cctype>

#include "calpanel/vcl/Streaming.h"
#include "calpanel/vcl/Text.h"

namespace vcl {

namespace {

// The form itself is depth 1, so 32 levels are accepted and a 33rd raises an error. This bounds
// the parser's recursion, since lists cannot nest.
constexpr int MaxDepth = 32;
// Integers stop growing here, far beyond every property's range; the reader refuses them
// naming the property and its range.
constexpr std::int64_t MaxMagnitude = 100000000000000000;
// Digits of an integer literal kept for messages.
constexpr std::size_t MaxLiteralDigits = 20;
constexpr std::int64_t MaxCodePoint = 0x10FFFF;

// The cast matters here and below: a negative char passed to the ctype functions is undefined
// behaviour.
bool IsIdentStart(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsIdentChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

struct TToken {
  enum class TKind { Ident, Integer, String, Symbol, End } Kind = TKind::End;
  TTextPos Pos;
  // For Integer, Text holds the literal as ScanInteger cut it.
  std::string Text;  // Ident: the identifier; String: the text; Symbol: the character
  std::int64_t Integer = 0;
};

class TLexer {
 public:
  // The byte-order mark is skipped by index alone, without Advance, so it takes up no column.
  explicit TLexer(std::string_view text) : FText(text) {
    if (FText.starts_with("\xEF\xBB\xBF")) FIndex = 3;  // a UTF-8 byte-order mark
    FToken = Scan();
  }
  // The reference is to the lexer's own token, which Next overwrites: copy what is needed before
  // calling Next.
  const TToken& Peek() const { return FToken; }
  TToken Next() {
    TToken token = std::move(FToken);
    FToken = Scan();
    return token;
  }

 private:
  // Gives a NUL past the end, so digit and identifier loops stop there by themselves. A NUL may
  // also stand in the text; only AtEnd tells the two apart.
  char Cur() const { return FIndex < FText.size() ? FText[FIndex] : '\0'; }
  bool AtEnd() const { return FIndex >= FText.size(); }
  // Must not be called at the end. For CR LF the line is counted at the CR; at the LF the byte
  // before it, FText[FIndex - 2], is that CR, so the line stays as it is.
  void Advance() {
    const char c = FText[FIndex++];
    if (c == '\n' || c == '\r') {
      // CR, LF and CR LF each end one line.
      if (c == '\r' || FIndex < 2 || FText[FIndex - 2] != '\r') ++FPos.Line;
      FPos.Column = 1;
    } else if (!IsUtf8Continuation(c)) {
      ++FPos.Column;  // columns count characters, not the bytes of one
    }
  }
  [[noreturn]] void Fail(TTextPos pos, const std::string& reason) const {
    throw EReadError(pos.Line, pos.Column, reason);
  }

  void SkipSpace() {
    for (;;) {
      // A run of blanks moves along the line at once.
      const char* const start = FText.data() + FIndex;
      const char* const end = FText.data() + FText.size();
      const char* p = start;
      while (p != end && (*p == ' ' || *p == '\t')) ++p;
      FIndex += static_cast<std::size_t>(p - start);
      FPos.Column += p - start;
      if (AtEnd() || !std::isspace(static_cast<unsigned char>(Cur()))) return;
      // Line ends and the rarer blanks go through Advance, which keeps the line count right.
      Advance();
    }
  }

  TToken Scan() {
    SkipSpace();
    TToken token;
    token.Pos = FPos;
    // The default kind is End, so Next may be called repeatedly at the end and keeps giving End.
    if (AtEnd()) return token;
    const char c = Cur();
    if (IsIdentStart(c)) {
      token.Kind = TToken::TKind::Ident;
      while (!AtEnd() && IsIdentChar(Cur())) {
        token.Text += Cur();
        Advance();
      }
    } else if (IsDigit(c) || c == '-') {
      token.Kind = TToken::TKind::Integer;
      token.Integer = ScanInteger(token.Text);
    } else if (c == '\'' || c == '#') {
      token.Kind = TToken::TKind::String;
      token.Text = ScanString();
    } else if (std::string_view("=:.[](),").find(c) != std::string_view::npos) {
      token.Kind = TToken::TKind::Symbol;
      token.Text = c;
      Advance();
    } else {
      const auto byte = static_cast<unsigned char>(c);
      Fail(FPos, byte >= 32 && byte < 127 ? std::string("unexpected character '") + c + "'"
                                          : "unexpected character #" + std::to_string(byte));
    }
    return token;
  }

  // Decimal digits up to limit; a fault is reported at start.
  std::int64_t ScanDigits(const char* what, std::int64_t limit, TTextPos start) {
    if (!IsDigit(Cur())) Fail(start, std::string("expected ") + what);
    std::int64_t value = 0;
    while (IsDigit(Cur())) {
      value = value * 10 + (Cur() - '0');
      // Tested after each digit, so value never passes ten times the limit plus 9 and cannot
      // overflow, however long the literal.
      if (value > limit) Fail(start, std::string(what) + " out of range");
      Advance();
    }
    return value;
  }

  // An integer, and in literal its first digits as written (with "..." when cut).
  std::int64_t ScanInteger(std::string& literal) {
    const TTextPos start = FPos;
    const bool negative = Cur() == '-';
    if (negative) {
      literal = "-";
      Advance();
    }
    if (!IsDigit(Cur())) Fail(start, "expected an integer");
    std::int64_t magnitude = 0;
    std::size_t digits = 0;
    for (; IsDigit(Cur()); Advance(), ++digits) {
      // Capped at every step: the largest product is 10^18 + 9, which fits 64 bits.
      // 123456789012345678 becomes 10^17 at its last digit, and further digits leave it there.
      magnitude = std::min(magnitude * 10 + (Cur() - '0'), MaxMagnitude);
      if (digits < MaxLiteralDigits) literal += Cur();
    }
    if (digits > MaxLiteralDigits) literal += "...";
    // Refuses 12ab at the a instead of reading an integer followed by an identifier.
    if (IsIdentChar(Cur())) Fail(FPos, "unexpected character '" + std::string(1, Cur()) + "'");
    return negative ? -magnitude : magnitude;
  }

  // Quoted runs ('' stands for a quote) and #nnn character codes, joined without spaces.
  std::string ScanString() {
    std::string text;
    while (Cur() == '\'' || Cur() == '#') {
      const TTextPos start = FPos;
      if (Cur() == '#') {
        Advance();
        const std::int64_t code = ScanDigits("a character code", MaxCodePoint, start);
        // Surrogates, 55296 to 57343, lie within the limit but are not characters of their own.
        if (code >= 0xD800 && code <= 0xDFFF)
          Fail(start, "#" + std::to_string(code) + " is not a character");
        AppendUtf8(text, static_cast<char32_t>(code));
        continue;
      }
      Advance();
      for (;;) {
        if (AtEnd() || Cur() == '\n' || Cur() == '\r') Fail(start, "unterminated string");
        if (Cur() == '\'') {
          // A quote ends the run unless another follows, which is then added as text: 'it''s'
          // gives it's, and '''' gives a single quote.
          Advance();
          if (Cur() != '\'') break;
        }
        text += Cur();
        Advance();
      }
    }
    return text;
  }

  std::string_view FText;
  std::size_t FIndex = 0;
  TTextPos FPos;
  TToken FToken;
};

// Each parsing method starts with its first token still unread in Peek and returns with Peek on
// the token after its construct.
class TParser {
 public:
  explicit TParser(std::string_view text) : FLexer(text) {}

  TObjectNode ParseForm() {
    TObjectNode root = ParseObject(1);
    if (FLexer.Peek().Kind != TToken::TKind::End)
      Fail(FLexer.Peek().Pos, "unexpected text after the end of the form");
    return root;
  }

 private:
  [[noreturn]] static void Fail(TTextPos pos, const std::string& reason) {
    throw EReadError(pos.Line, pos.Column, reason);
  }

  // Keywords are plain identifiers to the lexer and count only where they are tested for, so an
  // object may itself be named end.
  bool AtKeyword(const char* keyword) const {
    const TToken& t = FLexer.Peek();
    return t.Kind == TToken::TKind::Ident && SameText(t.Text, keyword);
  }

  bool AtSymbol(char symbol) const {
    const TToken& t = FLexer.Peek();
    return t.Kind == TToken::TKind::Symbol && t.Text[0] == symbol;
  }

  TToken Expect(TToken::TKind kind, const char* what) {
    if (FLexer.Peek().Kind != kind) Fail(FLexer.Peek().Pos, std::string("expected ") + what);
    return FLexer.Next();
  }

  void ExpectSymbol(char symbol) {
    if (!AtSymbol(symbol)) Fail(FLexer.Peek().Pos, std::string("expected '") + symbol + "'");
    FLexer.Next();
  }

  TObjectNode ParseObject(int depth) {
    if (!AtKeyword("object")) Fail(FLexer.Peek().Pos, "expected object");
    TObjectNode node;
    node.Pos = FLexer.Next().Pos;
    if (depth > MaxDepth) Fail(node.Pos, "objects nested too deeply");
    node.Name = Expect(TToken::TKind::Ident, "the object's name").Text;
    ExpectSymbol(':');
    const TToken cls = Expect(TToken::TKind::Ident, "the object's class name");
    node.ClassName = cls.Text;
    node.ClassPos = cls.Pos;
    for (;;) {
      const TToken& t = FLexer.Peek();
      // The innermost open object meets the end of the text first, so it is the one named.
      if (t.Kind == TToken::TKind::End)
        Fail(t.Pos, "missing end of object " + node.Name + " (begun at line " +
                        std::to_string(node.Pos.Line) + ")");
      // Both keywords are tested before the general identifier case, which would otherwise take
      // them as property names.
      if (AtKeyword("end")) break;
      if (AtKeyword("object")) {
        node.Children.push_back(ParseObject(depth + 1));
      } else if (t.Kind == TToken::TKind::Ident) {
        if (!node.Children.empty())
          Fail(t.Pos, "property " + t.Text + " after a nested object: properties come first");
        node.Properties.push_back(ParseProperty());
      } else {
        Fail(t.Pos, "expected a property, object or end");
      }
    }
    FLexer.Next();
    return node;
  }

  // Font.Name = 'x' gives the path Font, Name. The dots are separate tokens, so blanks around them
  // are allowed.
  TPropertyNode ParseProperty() {
    TPropertyNode prop;
    prop.Pos = FLexer.Peek().Pos;
    prop.Path.push_back(FLexer.Next().Text);
    while (AtSymbol('.')) {
      FLexer.Next();
      prop.Path.push_back(Expect(TToken::TKind::Ident, "a property name after '.'").Text);
    }
    ExpectSymbol('=');
    prop.Value = ParseValue();
    return prop;
  }

  TValueNode ParseValue() {
    TValueNode value;
    value.Pos = FLexer.Peek().Pos;
    const TToken& t = FLexer.Peek();
    switch (t.Kind) {
      case TToken::TKind::Integer:
        value.Kind = TValueNode::TKind::Integer;
        // Copied before Next replaces the token that t refers to.
        value.Text = t.Text;
        value.Integer = FLexer.Next().Integer;
        return value;
      case TToken::TKind::String:
        value.Kind = TValueNode::TKind::String;
        value.Text = FLexer.Next().Text;
        return value;
      case TToken::TKind::Ident:
        // With the value left out, as in Left = end, the keyword must not be swallowed as the
        // value.
        if (AtKeyword("end") || AtKeyword("object")) break;
        value.Kind = TValueNode::TKind::Ident;
        value.Text = FLexer.Next().Text;
        return value;
      case TToken::TKind::Symbol:
        if (AtSymbol('[')) return ParseSet(value);
        if (AtSymbol('(')) return ParseList(value);
        break;
      case TToken::TKind::End:
        break;
    }
    // The cases that break have consumed nothing, so t is still the offending token.
    Fail(t.Pos, "expected a value");
  }

  TValueNode ParseSet(TValueNode value) {
    value.Kind = TValueNode::TKind::Set;
    FLexer.Next();
    // An empty set is accepted; after a comma a member is required, so [a,] fails.
    if (!AtSymbol(']')) {
      for (;;) {
        TValueNode item;
        item.Kind = TValueNode::TKind::Ident;
        item.Pos = FLexer.Peek().Pos;
        item.Text = Expect(TToken::TKind::Ident, "a set member").Text;
        value.Items.push_back(std::move(item));
        if (!AtSymbol(',')) break;
        FLexer.Next();
      }
    }
    ExpectSymbol(']');
    return value;
  }

  TValueNode ParseList(TValueNode value) {
    value.Kind = TValueNode::TKind::List;
    FLexer.Next();
    while (!AtSymbol(')')) {
      const TToken& t = FLexer.Peek();
      // Stopping at a keyword reports a forgotten parenthesis where the list opened, not somewhere
      // in the objects that follow.
      if (t.Kind == TToken::TKind::End || AtKeyword("end") || AtKeyword("object"))
        Fail(value.Pos, "unterminated list: ')' is missing");
      // Items stand side by side without commas, as in (1 2 'x'). Refusing symbols also rules out
      // sets and lists as items.
      if (t.Kind == TToken::TKind::Symbol) Fail(t.Pos, "expected a list item or ')'");
      value.Items.push_back(ParseValue());
    }
    FLexer.Next();
    return value;
  }

  TLexer FLexer;
};

}  // namespace

TObjectNode ParseFormText(std::string_view text) {
  return TParser(text).ParseForm();
}

const char* KindText(TValueNode::TKind kind) {
  switch (kind) {
    case TValueNode::TKind::Integer:
      return "an integer";
    case TValueNode::TKind::String:
      return "a string";
    case TValueNode::TKind::Ident:
      return "an identifier";
    case TValueNode::TKind::Set:
      return "a set";
    case TValueNode::TKind::List:
      return "a list";
  }
  // Reached only by a value outside the enumerators listed above.
  return "a value";
}

}  // namespace vcl
