/*
 * Turns tagged text into styled runs in three passes: tokenize cuts it into literals and
 * well-formed tags, matchTags marks the tags that have a partner, and parseRichText walks the
 * tokens with a stack of open styles. Whatever fails to parse as a tag stays in a literal, so no
 * input is rejected. Tokens hold views into the source string, which must outlive them.
 */
#include "engine/ui/Label.h"

#include <charconv>
#include <string_view>

#include "engine/ui/Utf8.h"

namespace eng {

namespace {

enum class TagKind { Size, Color };

struct Token {
  std::string_view source;  // the text, or the tag as written
  bool isTag = false;
  bool closing = false;
  TagKind kind = TagKind::Size;
  int size = 0;
  Color color;
  bool matched = false;
};

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool parseColor(std::string_view v, Color& out) {
  if ((v.size() != 7 && v.size() != 9) || v[0] != '#') return false;
  // Alpha starts at 1, so six digits give an opaque colour: #ff8000 becomes 1, about 0.502, 0 and
  // 1.
  float ch[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; 1 + 2 * i < v.size(); ++i) {
    int hi = hexDigit(v[1 + 2 * i]), lo = hexDigit(v[2 + 2 * i]);
    if (hi < 0 || lo < 0) return false;
    ch[i] = float(hi * 16 + lo) / 255.0f;
  }
  out = {ch[0], ch[1], ch[2], ch[3]};
  return true;
}

// Reads a well-formed tag at the start of `s` ("<size=30>", "</color>" …).
bool parseTag(std::string_view s, Token& t) {
  auto end = s.find('>');
  if (s.size() < 3 || s[0] != '<' || end == std::string_view::npos) return false;
  std::string_view body = s.substr(1, end - 1);
  t.source = s.substr(0, end + 1);
  t.isTag = true;
  if (body == "/size" || body == "/color") {
    t.closing = true;
    t.kind = body == "/size" ? TagKind::Size : TagKind::Color;
    return true;
  }
  if (body.starts_with("size=")) {
    std::string_view v = body.substr(5);
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), t.size);
    t.kind = TagKind::Size;
    // The whole value must be consumed, so "30px" fails, as do zero, negative numbers and those
    // too large for an int.
    return ec == std::errc{} && p == v.data() + v.size() && t.size > 0;
  }
  if (body.starts_with("color=")) {
    t.kind = TagKind::Color;
    return parseColor(body.substr(6), t.color);
  }
  return false;
}

std::vector<Token> tokenize(std::string_view text) {
  std::vector<Token> out;
  std::size_t literalStart = 0, i = 0;
  auto flushLiteral = [&](std::size_t upTo) {
    if (upTo <= literalStart) return;
    Token literal;
    literal.source = text.substr(literalStart, upTo - literalStart);
    out.push_back(literal);
  };
  while (i < text.size()) {
    Token t;
    if (text[i] == '<' && parseTag(text.substr(i), t)) {
      flushLiteral(i);
      out.push_back(t);
      i += t.source.size();
      literalStart = i;
    } else {
      // Moves one byte only, so in "<<size=30>" the first bracket stays literal and the tag is
      // found at the second.
      ++i;
    }
  }
  flushLiteral(text.size());
  return out;
}

// Pairs each closing tag with the innermost open tag when that one is of the same kind; tags
// left without a partner are shown as written.
void matchTags(std::vector<Token>& tokens) {
  // A closing tag of the other kind pops nothing. In "<size=30>a<color=#ff0000>b</size>" the open
  // colour tag is innermost, so the size tag finds no partner and all three tags stay as text.
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    Token& t = tokens[i];
    if (!t.isTag) continue;
    if (!t.closing) {
      open.push_back(i);
    } else if (!open.empty() && tokens[open.back()].kind == t.kind) {
      t.matched = tokens[open.back()].matched = true;
      open.pop_back();
    }
  }
}

}  // namespace

std::vector<TextRun> parseRichText(const std::string& text) {
  std::vector<Token> tokens = tokenize(text);
  matchTags(tokens);
  std::vector<TextRun> runs;
  std::vector<const Token*> styles;  // open, matched tags, innermost last
  auto append = [&](std::string_view piece) {
    TextRun style;
    // Later entries overwrite earlier ones, so the innermost tag wins, while size and colour are
    // inherited separately.
    for (const Token* s : styles) {
      if (s->kind == TagKind::Size)
        style.size = s->size;
      else
        style.color = s->color;
    }
    if (!runs.empty() && runs.back().size == style.size && runs.back().color == style.color) {
      runs.back().text += piece;
    } else {
      style.text = std::string(piece);
      runs.push_back(std::move(style));
    }
  };
  for (const Token& t : tokens) {
    if (!t.isTag || !t.matched) {
      append(t.source);
    } else if (t.closing) {
      // Only matched tags change the stack and their pairs nest, so the last entry is this tag's
      // partner and the stack cannot be empty.
      styles.pop_back();
    } else {
      styles.push_back(&t);
    }
  }
  return runs;
}

std::vector<TextRun> Label::runs() const {
  if (text.empty()) return {};
  if (!richText) return {TextRun{text, {}, {}}};
  return parseRichText(text);
}

std::string Label::plainText() const {
  if (!richText) return text;
  std::string out;
  for (auto& r : parseRichText(text)) out += r.text;
  return out;
}

int Label::characterCount() const {
  // The string's own size would count bytes, and a character such as é takes two in UTF-8.
  return int(decodeUtf8(plainText()).size());
}

}  // namespace eng
