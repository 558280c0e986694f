/*
 * Converts text between UTF-8 bytes and code points, replacing what is malformed instead of
 * failing. Decoding reads the length from the lead byte, gathers the payload bits, then checks the
 * result; encoding picks the length from the code point's size.
 */
#include "engine/ui/Utf8.h"

namespace eng {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char b) {
  return (b & 0xC0) == 0x80;
}
}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  // Enough for any input, since each code point pushed consumes at least one byte.
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    auto b0 = static_cast<unsigned char>(text[i]);
    int len = 0;
    // min is the smallest code point that needs this length; anything below it is an overlong
    // form.
    char32_t cp = 0, min = 0;
    if (b0 < 0x80) {
      len = 1, cp = b0;
    } else if ((b0 & 0xE0) == 0xC0) {
      len = 2, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
      len = 3, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
      len = 4, cp = b0 & 0x07, min = 0x10000;
    }
    // len stays 0 for a stray continuation byte or an impossible lead byte. The size test keeps
    // the loop below from reading past the end.
    bool ok = len > 0 && i + std::size_t(len) <= text.size();
    for (int k = 1; ok && k < len; ++k) {
      auto b = static_cast<unsigned char>(text[i + std::size_t(k)]);
      if (!isContinuation(b)) ok = false;
      // Each continuation byte adds six bits: E3 81 82 goes from 0x3 to 0xC1 to 0x3042.
      cp = (cp << 6) | (b & 0x3F);
    }
    if (ok && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    if (ok) {
      out.push_back(cp);
      i += std::size_t(len);
    } else {
      out.push_back(kReplacement);
      // Skips only the lead byte, so a valid character right after a broken sequence is still
      // decoded. The overlong C0 80 thus yields two replacements.
      ++i;
    }
  }
  return out;
}

std::string encodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : text) {
    // Replaced before the length is chosen, so U+FFFD goes through the three-byte branch.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
      out.push_back(char(cp));
    } else if (cp < 0x800) {
      out.push_back(char(0xC0 | (cp >> 6)));
      out.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(char(0xE0 | (cp >> 12)));
      out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(char(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(char(0xF0 | (cp >> 18)));
      out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(char(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

}  // namespace eng
