// The command line: every option, and one clear line for each kind of bad argument.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

using app::Options;
using app::parseCommandLine;
using app::UsageError;

namespace {

// The list holds no program name: element 0 is already the first option. An exception from the
// parser passes straight through, so a test that expects success fails on a UsageError.
Options parse(std::vector<std::string> args) {
  return parseCommandLine(args);
}

// Turns a refusal into its text so that a case can compare strings. Other exception types are not
// caught and fail the test. "(accepted)" matches none of the expected messages, so a bad list that
// gets through shows up plainly in the output.
std::string errorOf(std::vector<std::string> args) {
  try {
    parse(args);
  } catch (const UsageError& e) {
    return e.what();
  }
  return "(accepted)";
}

TEST(CommandLineTest, NoArgumentsGiveTheDefaults) {
  const Options o = parse({});
  // Paths and the window are checked for presence, not for content: one member that holds a value
  // makes the whole expression true.
  EXPECT_FALSE(o.dataDir || o.configFile || o.scriptFile || o.seed || o.window);
  EXPECT_FALSE(o.headless || o.fullscreen || o.mute || o.help || o.autoplay);
}

TEST(CommandLineTest, EveryOptionIsKept) {
  // Here each value stands in the argument after its option. --autoplay is left out because it is
  // refused together with --script.
  const Options o =
      parse({"--data-dir", "/tmp/d", "--config", "c.toml", "--seed", "42", "--headless", "--script",
             "s.txt", "--window", "720x1280", "--fullscreen", "--mute"});
  EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/d"));
  EXPECT_EQ(o.configFile, std::filesystem::path("c.toml"));
  EXPECT_EQ(o.scriptFile, std::filesystem::path("s.txt"));
  EXPECT_EQ(o.seed, 42u);
  EXPECT_TRUE(o.headless && o.fullscreen && o.mute);
  // ASSERT stops the test here, because the next line dereferences the window.
  ASSERT_TRUE(o.window);
  EXPECT_EQ(*o.window, (app::WindowSize{720, 1280}));
  EXPECT_FALSE(o.help);
}

TEST(CommandLineTest, AutoplayGoesWithEverythingButAScript) {
  const Options o = parse({"--autoplay", "--headless", "--data-dir", "d", "--seed", "5"});
  EXPECT_TRUE(o.autoplay && o.headless);
  EXPECT_EQ(o.dataDir, std::filesystem::path("d"));
  EXPECT_EQ(o.seed, 5u);
  // Both orders: the check runs once every argument is read.
  for (const auto& args : {std::vector<std::string>{"--autoplay", "--script", "s.txt"},
                           std::vector<std::string>{"--script", "s.txt", "--autoplay"}})
    EXPECT_EQ(errorOf(args), "--autoplay and --script cannot be used together");
  // The spaces around the name in the help text keep a longer option with the same beginning from
  // matching.
  EXPECT_NE(app::usageLine().find("--autoplay"), std::string::npos);
  EXPECT_NE(app::helpText().find("  --autoplay "), std::string::npos);
}

TEST(CommandLineTest, NoLevellingOnlyWithTheAutoplay) {
  EXPECT_TRUE(parse({"--autoplay", "--no-levelling"}).noLevelling);
  EXPECT_FALSE(parse({"--autoplay"}).noLevelling);
  EXPECT_EQ(errorOf({"--no-levelling"}), "--no-levelling goes with --autoplay");
}

TEST(CommandLineTest, ValuesMayFollowAnEqualsSign) {
  // 18446744073709551615 is 2^64 - 1, the largest 64-bit seed; one more is refused in
  // BadArgumentsAreNamed. The capital X must split width from height just as the small one does.
  const Options o = parse({"--seed=18446744073709551615", "--window=1080X1920", "--data-dir=d"});
  EXPECT_EQ(o.seed, 18446744073709551615u);
  EXPECT_EQ(*o.window, (app::WindowSize{1080, 1920}));
  EXPECT_EQ(o.dataDir, std::filesystem::path("d"));
}

TEST(CommandLineTest, HelpIsRecognised) {
  EXPECT_TRUE(parse({"--help"}).help);
  EXPECT_TRUE(parse({"-h"}).help);
  // The help carries the usage line word for word, and that line must hold no line break.
  EXPECT_NE(app::helpText().find(app::usageLine()), std::string::npos);
  EXPECT_EQ(app::usageLine().find('\n'), std::string::npos);
}

TEST(CommandLineTest, ParsingTwiceStartsAfresh) {
  // getopt keeps state between calls; a second parse must not inherit the first one's place.
  parse({"--headless", "--mute"});
  // Both lists hold two arguments, so a place kept from the first call would lie at the end of
  // this list and --seed would go unread.
  const Options o = parse({"--seed", "3"});
  EXPECT_EQ(o.seed, 3u);
  EXPECT_FALSE(o.headless);
}

TEST(CommandLineTest, BadArgumentsAreNamed) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // The seed rows guard the usual traps of number parsing: "-1" must not wrap round to a huge
  // unsigned value, "12x" must not pass as 12, and 2^64 must not be clamped to the maximum. Zero,
  // missing, negative and oversized window sides share one message.
  const std::vector<Case> cases = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"-x"}, "unknown option -x"},
      {{"--headless", "extra"}, "unexpected argument extra"},
      {{"--seed"}, "--seed needs a value"},
      {{"--script"}, "--script needs a value"},
      {{"--seed", "abc"}, "--seed needs a whole number"},
      {{"--seed", "-1"}, "--seed needs a whole number"},
      {{"--seed", "12x"}, "--seed needs a whole number"},
      {{"--seed", "18446744073709551616"}, "--seed needs a whole number"},
      {{"--window", "720"}, "--window needs WIDTHxHEIGHT"},
      {{"--window", "0x1280"}, "--window needs WIDTHxHEIGHT"},
      {{"--window", "720x"}, "--window needs WIDTHxHEIGHT"},
      {{"--window", "-720x1280"}, "--window needs WIDTHxHEIGHT"},
      {{"--window", "99999x1280"}, "--window needs WIDTHxHEIGHT"},
      {{"--data-dir", ""}, "--data-dir needs a non-empty path"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--autoplay=yes"}, "--autoplay takes no value"},
  };
  for (const auto& c : cases) {
    const std::string what = errorOf(c.args);
    // A search rather than an equality, since a message may say more than the case lists, such as
    // the quoted value tested below.
    EXPECT_NE(what.find(c.message), std::string::npos)
        << "args: " << ::testing::PrintToString(c.args) << "\n got: " << what;
    EXPECT_EQ(what.find('\n'), std::string::npos) << what;
  }
}

TEST(CommandLineTest, BadValuesAreQuotedInTheMessage) {
  EXPECT_NE(errorOf({"--seed", "abc"}).find("\"abc\""), std::string::npos);
  EXPECT_NE(errorOf({"--window", "7x"}).find("\"7x\""), std::string::npos);
}

}  // namespace
