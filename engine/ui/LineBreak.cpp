#include "engine/ui/LineBreak.h"

namespace eng {

namespace {

// Closing brackets and quotes, sentence punctuation, iteration marks, the long-vowel mark,
// leaders and small kana (full and half width).
constexpr std::u32string_view kNoStart =
    U"、。，．,.：；:;！？!?)]}）］｝〕〉》」』】〙〗〟’”»›"
    U"ー－‐―〜～…‥・･ゝゞヽヾ々〻"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    U"ｧｨｩｪｫｬｭｮｯｰ｡､｣%％";
// Opening brackets and quotes.
constexpr std::u32string_view kNoEnd = U"([{（［｛〔〈《「『【〘〖〝‘“«‹｢";

bool isSpace(char32_t c) {
  return c == U' ' || c == U'\t';
}

// Scripts that wrap between any two characters: kana, kanji, CJK punctuation and full-width
// forms. Everything else (Latin letters, digits, ASCII signs) wraps only at spaces.
bool wrapsAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) ||    // CJK radicals, punctuation, kana, kanji
         (c >= 0xF900 && c <= 0xFAFF) ||    // compatibility ideographs
         (c >= 0xFE30 && c <= 0xFE4F) ||    // CJK compatibility forms
         (c >= 0xFF00 && c <= 0xFFEF) ||    // full- and half-width forms
         (c >= 0x20000 && c <= 0x3FFFF) ||  // supplementary ideographs
         c == U'…' || c == U'‥';
}

}  // namespace

bool canBreakBefore(char32_t next) {
  return kNoStart.find(next) == std::u32string_view::npos;
}

bool canBreakAfter(char32_t previous) {
  return kNoEnd.find(previous) == std::u32string_view::npos;
}

std::vector<bool> lineBreakOpportunities(std::u32string_view text) {
  std::vector<bool> out(text.size(), false);
  for (std::size_t i = 1; i < text.size(); ++i) {
    char32_t a = text[i - 1], b = text[i];
    if (a == U'\n') {
      out[i] = true;
    } else if (b == U'\n' || isSpace(b) || !canBreakBefore(b) || !canBreakAfter(a)) {
      out[i] = false;
    } else {
      out[i] = isSpace(a) || wrapsAnywhere(a) || wrapsAnywhere(b);
    }
  }
  return out;
}

}  // namespace eng
