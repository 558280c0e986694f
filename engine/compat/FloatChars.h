#pragma once
// Floating-point std::to_chars / std::from_chars, with a fallback for a standard library that
// has only the integer ones (Emscripten's libc++ 13). Same results: the shortest text that
// reads back to the same float (fixed or scientific, whichever is shorter), and a strict parse
// of the whole "general" syntax (no leading space, '+' or hex).
#include <charconv>

namespace eng {

std::to_chars_result floatToChars(char* first, char* last, float value);
std::from_chars_result floatFromChars(const char* first, const char* last, double& value);

}  // namespace eng
