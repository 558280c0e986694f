// Line-break opportunities for Japanese and mixed text.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/LineBreak.h"
#include "engine/ui/Utf8.h"

using namespace eng;

namespace {

// The two rules are checked apart because a character can pass one and fail the other: 「 may begin
// a line but not end one, 。 may end a line but not begin one, and あ and A may do both.
TEST(LineBreakTest, KinsokuCharacters) {
  for (char32_t c : std::u32string(U"。、」』）！？ー…・ゃゅょっァッ"))
    EXPECT_FALSE(canBreakBefore(c)) << encodeUtf8(std::u32string(1, c));
  for (char32_t c : std::u32string(U"あ漢「『（Aカ"))
    EXPECT_TRUE(canBreakBefore(c)) << encodeUtf8(std::u32string(1, c));
  for (char32_t c : std::u32string(U"「『（"))
    EXPECT_FALSE(canBreakAfter(c)) << encodeUtf8(std::u32string(1, c));
  for (char32_t c : std::u32string(U"」。あA"))
    EXPECT_TRUE(canBreakAfter(c)) << encodeUtf8(std::u32string(1, c));
}

// Each case marks with '|' where a line may wrap.
TEST(LineBreakTest, OpportunitiesTable) {
  const char* cases[] = {
      "今|日|は、|い|い|天|気|で|す|ね。",
      "「こ|ん|に|ち|は」|と|言っ|た",
      "ラー|メ|ン",
      "ちょっ|と……",
      "（笑）|で|す",
      "ゲー|ム！？|次",
      "『魔|王|城』|の|カ|フェ",
      "Lv.10|で|開|放",
      "Hello |world",
      "G|を|1,000|消|費",
      "一\n|二",
      "x",
      "",
  };
  for (const char* marked : cases) {
    std::u32string withBars = decodeUtf8(marked), text;
    std::vector<bool> expected;
    bool bar = false;
    // A bar adds no entry of its own but flags the character after it, so expected stays as long
    // as text and entry i means a wrap before text[i]. "G|を" gives "Gを" with {false, true}.
    for (char32_t c : withBars) {
      if (c == U'|') {
        bar = true;
        continue;
      }
      text.push_back(c);
      expected.push_back(bar);
      bar = false;
    }
    EXPECT_EQ(lineBreakOpportunities(text), expected) << marked;
  }
}

}  // namespace
