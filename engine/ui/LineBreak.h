#pragma once
// Where a line of Japanese (or mixed) text may wrap. Lines never start with closing
// punctuation, small kana or the long-vowel mark, and never end with an opening bracket;
// Latin words stay whole and break at spaces, while kana and kanji may break anywhere else.
#include <string_view>
#include <vector>

namespace eng {

// False for characters that must not begin a line (。、」』）！？ー…・ small kana …).
bool canBreakBefore(char32_t next);
// False for characters that must not end a line (「『（ …).
bool canBreakAfter(char32_t previous);
// result[i] tells whether a line may wrap between text[i - 1] and text[i]; result[0] is false.
// A "\n" is a forced break the renderer handles itself: the character after it may start a
// line, and no wrap is offered just before it. Spaces stay at the end of the line they follow.
std::vector<bool> lineBreakOpportunities(std::u32string_view text);

}  // namespace eng
