/*
 * Converts floats to text and back through printf, strtof and strtod where the library's own
 * charconv lacks floating point; otherwise both calls go straight to it. On the fallback path,
 * writing searches for a short digit string, lays it out in two notations and copies the shorter
 * into the caller's range. Reading copies the input into a terminated string, filters what strtod
 * would accept too freely, and maps the stop position back onto the input.
 */
#include "engine/compat/FloatChars.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace eng {

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L

std::to_chars_result floatToChars(char* first, char* last, float value) {
  return std::to_chars(first, last, value);
}

std::from_chars_result floatFromChars(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}

#else

namespace {

// Nothing is written when the text does not fit, and no terminating zero is added when it does.
std::to_chars_result copyOut(char* first, char* last, const std::string& text) {
  if (static_cast<std::size_t>(last - first) < text.size())
    return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc()};
}

std::string printed(const char* format, int precision, double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, precision, value);
  return buf;
}

}  // namespace

std::to_chars_result floatToChars(char* first, char* last, float value) {
  if (std::isnan(value)) return copyOut(first, last, std::signbit(value) ? "-nan" : "nan");
  if (std::isinf(value)) return copyOut(first, last, value < 0 ? "-inf" : "inf");
  if (value == 0) return copyOut(first, last, std::signbit(value) ? "-0" : "0");
  // The fewest significant digits that read back to the same float (9 always do).
  int digits = 1;
  // Each try is printed and read back: 0.1f passes at one digit as "1e-01".
  while (digits < 9 && std::strtof(printed("%.*e", digits - 1, value).c_str(), nullptr) != value)
    ++digits;
  std::string sci = printed("%.*e", digits - 1, value);
  // printf keeps trailing zeros of the mantissa ("1.50e+00"); to_chars does not.
  const auto e = sci.find('e');
  std::string mantissa = sci.substr(0, e);
  if (mantissa.find('.') != std::string::npos) {
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    if (mantissa.back() == '.') mantissa.pop_back();
  }
  sci = mantissa + sci.substr(e);
  const int exponent = std::atoi(sci.c_str() + sci.find('e') + 1);
  // Decimals that show the same digits in fixed form: 1500 has 2 digits and exponent 3, so -2
  // becomes 0 and "1500" beats "1.5e+03". For 0.00001 the five characters of "1e-05" win.
  const int decimals = digits - 1 - exponent;
  const std::string fixed = printed("%.*f", decimals > 0 ? decimals : 0, value);
  return copyOut(first, last, fixed.size() <= sci.size() ? fixed : sci);
}

std::from_chars_result floatFromChars(const char* first, const char* last, double& value) {
  // Cut at an 'x': strtod would read "0x10" as hex, which the general syntax stops at "0".
  const std::string text(first,
                         std::find_if(first, last, [](char c) { return c == 'x' || c == 'X'; }));
  const bool badStart =
      text.empty() || !(text[0] == '-' || text[0] == '.' || (text[0] >= '0' && text[0] <= '9') ||
                        text[0] == 'i' || text[0] == 'I' || text[0] == 'n' || text[0] == 'N');
  // strtod would skip leading spaces and take a '+', so the first character is checked beforehand.
  if (badStart) return {first, std::errc::invalid_argument};
  char* end = nullptr;
  const double parsed = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return {first, std::errc::invalid_argument};
  const std::from_chars_result result{first + (end - text.c_str()), std::errc()};
  // An infinity that was not spelled out is an overflow, as with "1e999"; value keeps its old
  // content.
  if (std::isinf(parsed) && text.find_first_of("iI") == std::string::npos)
    return {result.ptr, std::errc::result_out_of_range};
  value = parsed;
  return result;
}

#endif

}  // namespace eng
