#pragma once
// UTF-8 to code points and back, for counting and breaking text by character.
#include <string>
#include <string_view>

namespace eng {

// Decodes UTF-8. Each byte that does not start a well-formed sequence (stray continuation
// bytes, overlong forms, surrogates, truncated sequences) becomes one U+FFFD.
std::u32string decodeUtf8(std::string_view text);
// Encodes code points; values that are not scalar values become U+FFFD.
std::string encodeUtf8(std::u32string_view text);

}  // namespace eng
