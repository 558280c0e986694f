// Floating-point text as the save format writes and the scripts read it. In the browser build
// these run the fallback for a library without floating-point charconv.
#include <gtest/gtest.h>

#include <string>
#include <system_error>

#include "engine/compat/FloatChars.h"

namespace {

// Checks float formatting against exact text and parsing against value, success and characters
// consumed. This helper builds its string from the returned end pointer, so it needs no terminator
// in the buffer.
std::string text(float f) {
  char buf[32];
  return std::string(buf, eng::floatToChars(buf, buf + sizeof buf, f).ptr);
}

TEST(FloatChars, FloatsGetTheirShortestRoundTripText) {
  // Shortest also decides the notation: 16777216 is shorter than its exponent form, while 1e+20
  // beats 21 digits. Exponents have at least two digits, and negative zero keeps its sign.
  const struct {
    float value;
    const char* expected;
  } cases[] = {
      {1.2f, "1.2"},
      {0.1f, "0.1"},
      {-2.5f, "-2.5"},
      {100.0f, "100"},
      {0.0f, "0"},
      {-0.0f, "-0"},
      {0.001f, "0.001"},
      {123456.7f, "123456.7"},
      {1e20f, "1e+20"},
      {1.5e-7f, "1.5e-07"},
      {16777216.0f, "16777216"},
      {3.4028235e38f, "3.4028235e+38"},
      {0.3f, "0.3"},
  };
  for (const auto& c : cases) EXPECT_EQ(text(c.value), c.expected) << c.expected;
}

TEST(FloatChars, TextTooLongForTheBufferIsAnError) {
  // 123.25 needs six characters.
  char buf[3];
  EXPECT_EQ(eng::floatToChars(buf, buf + sizeof buf, 123.25f).ec, std::errc::value_too_large);
}

TEST(FloatChars, ParsingTakesTheGeneralSyntaxOnly) {
  const struct {
    const char* text;
    bool ok;
    double value;
    // Where parsing stopped: 0x10 yields 0 with one character used, as the x ends the number.
    std::size_t used;
  } cases[] = {
      {"1.5", true, 1.5, 3}, {"-0.25", true, -0.25, 5}, {"2e3", true, 2000, 3},
      {".5", true, 0.5, 2},  {"7x", true, 7, 1},        {"+1", false, 0, 0},
      {" 1", false, 0, 0},   {"0x10", true, 0, 1},      {"", false, 0, 0},
      {"abc", false, 0, 0},
  };
  for (const auto& c : cases) {
    const std::string s = c.text;
    // A value no case expects, so a parse that succeeds without storing a result is caught.
    double v = -99;
    const auto r = eng::floatFromChars(s.data(), s.data() + s.size(), v);
    EXPECT_EQ(r.ec == std::errc(), c.ok) << s;
    if (!c.ok) continue;
    EXPECT_EQ(v, c.value) << s;
    EXPECT_EQ(static_cast<std::size_t>(r.ptr - s.data()), c.used) << s;
  }
}

}  // namespace
