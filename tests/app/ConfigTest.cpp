// The --config file: every key read; each problem one warning naming file, line and key, with
// only the value concerned falling back; ad identifiers never echoed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Config.h"
#include "tests/support/TempDir.h"

using app::parseConfig;

namespace {

// One warning is one line, so the size of the result counts the warnings. A final newline adds no
// empty entry: "a\n" gives one line and an empty string gives none.
std::vector<std::string> lines(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

bool contains(const std::string& s, const std::string& part) {
  return s.find(part) != std::string::npos;
}

TEST(ConfigTest, ReadsEveryKey) {
  std::ostringstream warn;
  // The scene is written as a string and comes back as the enumerator of the same name, while the
  // switches are bare TOML booleans.
  const StartupSettings s = parseConfig(R"(# start-up switches
StartSceneType = "main_game"
ServiceSkip = true
ToPutStaminaAdEveryTime = true
Production = true
AdID = "app-id"
AdUnit = "unit-id"
AdReward = "reward-id"
Offline = true
)",
                                        "c.toml", warn);
  // An empty stream also shows that each key was recognised, since an unknown one would have left
  // a warning.
  EXPECT_EQ(warn.str(), "");
  EXPECT_EQ(s.startSceneType, SceneType::main_game);
  EXPECT_TRUE(s.serviceSkip);
  EXPECT_TRUE(s.toPutStaminaAdEveryTime);
  EXPECT_TRUE(s.production);
  EXPECT_EQ(s.adId, "app-id");
  EXPECT_EQ(s.adUnit, "unit-id");
  EXPECT_EQ(s.adReward, "reward-id");
  EXPECT_TRUE(s.offline);
}

TEST(ConfigTest, AnEmptyFileGivesTheDefaults) {
  std::ostringstream warn;
  const StartupSettings s = parseConfig("", "c.toml", warn);
  EXPECT_EQ(warn.str(), "");
  EXPECT_EQ(s.startSceneType, SceneType::title);
  EXPECT_FALSE(s.serviceSkip || s.toPutStaminaAdEveryTime || s.offline);
  // A player's run asks for the game's own house ads.
  EXPECT_TRUE(s.production);
  EXPECT_EQ(s.adUnit, "house/banner");
  EXPECT_EQ(s.adReward, "house/rewarded-video");
  // Just the presence of a default identifier is required here; its text is not pinned.
  EXPECT_FALSE(s.adId.empty());
}

TEST(ConfigTest, ABadValueFallsBackAloneWithOneWarning) {
  struct Case {
    std::string badLine;
    // Parts that must all stand in the single warning: the place, the problem and, in some rows,
    // the default now in use.
    std::vector<std::string> mustName;
  };
  // The bad line is line 2; the good lines around it must survive.
  const std::vector<Case> cases = {
      {"Colour = \"red\"", {"c.toml:2:", "unknown key \"Colour\""}},
      {"ServiceSkip = \"yes\"", {"c.toml:2:", "ServiceSkip must be true or false", "false"}},
      {"ToPutStaminaAdEveryTime = 1", {"c.toml:2:", "ToPutStaminaAdEveryTime must be true"}},
      {"StartSceneType = \"lobby\"", {"c.toml:2:", "no scene named \"lobby\"", "\"title\""}},
      {"StartSceneType = 3", {"c.toml:2:", "StartSceneType must be a scene name"}},
      {"AdUnit = 12345", {"c.toml:2:", "AdUnit must be a string"}},
      {"Offline = \"yes\"", {"c.toml:2:", "Offline must be true or false", "false"}},
      {"[Ads]\nAdID = \"x\"", {"c.toml:2:", "unknown key \"Ads\""}},
  };
  for (const auto& c : cases) {
    std::ostringstream warn;
    const StartupSettings s = parseConfig("Production = true\n" + c.badLine + "\n", "c.toml", warn);
    const auto got = lines(warn.str());
    // ASSERT, because got[0] is read below and must exist.
    ASSERT_EQ(got.size(), 1u) << c.badLine << "\n" << warn.str();
    EXPECT_TRUE(got[0].starts_with("warning: ")) << got[0];
    for (const auto& part : c.mustName) EXPECT_TRUE(contains(got[0], part)) << got[0];
    EXPECT_TRUE(s.production) << "the good line before the bad one is kept: " << c.badLine;
    // These hold for every row: a row that spoils one of these keys must get its default back, and
    // the other rows must leave it alone.
    EXPECT_EQ(s.startSceneType, SceneType::title);
    EXPECT_FALSE(s.serviceSkip);
    EXPECT_FALSE(s.offline);
  }
}

TEST(ConfigTest, ASyntaxErrorFallsBackToEveryDefault) {
  std::ostringstream warn;
  const StartupSettings s = parseConfig("ServiceSkip = true\nProduction = tru\n", "c.toml", warn);
  const auto got = lines(warn.str());
  ASSERT_EQ(got.size(), 1u) << warn.str();
  EXPECT_TRUE(got[0].starts_with("warning: c.toml:2:")) << got[0];
  EXPECT_TRUE(contains(got[0], "default start-up settings")) << got[0];
  EXPECT_FALSE(s.serviceSkip);
}

TEST(ConfigTest, AdIdentifiersAreNeverPrinted) {
  const std::string id = "ca-app-pub-31415926";
  // Each document puts the identifier at or near the mistake, where a message that quotes the
  // source text would reveal it.
  const std::vector<std::string> docs = {
      "AdID = " + id + "\n",                    // unquoted: a syntax error at the value
      "AdID = \"" + id + "\nProduction = 1\n",  // unterminated string
      "AdID = \"" + id + "\" trailing\n",
      "AdID = \"a\"\nAdID = \"" + id + "\"\n",  // redefined
      "AdReward = [\"" + id + "\"]\n",          // wrong type
      "[AdUnit]\nkey = \"" + id + "\"\n",       // a table where a string belongs
  };
  for (const auto& doc : docs) {
    std::ostringstream warn;
    parseConfig(doc, "c.toml", warn);
    // Without a warning the next check would pass on an empty string and prove nothing.
    EXPECT_FALSE(warn.str().empty()) << doc;
    // The digits alone are searched for, so a message that drops the prefix or the quotes is
    // caught as well.
    EXPECT_FALSE(contains(warn.str(), "31415926")) << warn.str();
  }
}

TEST(ConfigTest, AnUnreadableFileWarnsAndGivesTheDefaults) {
  const testsupport::TempDir tmp;
  const std::filesystem::path dir = tmp.path();
  struct Case {
    std::filesystem::path file;
    std::string reason;
  };
  // A megabyte of '#' is one long TOML comment, so it is the size, 1048576 bytes against a limit
  // of 65536, that gets the file refused. The temporary stream closes at the end of the statement,
  // before anything reads the file.
  std::ofstream(dir / "huge.toml") << std::string(1024 * 1024, '#');
  // Opening a FIFO for reading normally blocks until a writer appears, and none does here: a
  // loader that did so would hang instead of failing.
  ASSERT_EQ(::mkfifo((dir / "fifo.toml").c_str(), 0600), 0);
  // The reasons differ so that the player learns what is wrong with the path. /dev/zero has no
  // end, so a loader that read until end of file would not return.
  const std::vector<Case> cases = {{dir / "missing.toml", "No such file or directory"},
                                   {dir, "it is a directory"},
                                   {dir / "fifo.toml", "it is not a regular file"},
                                   {"/dev/zero", "it is not a regular file"},
                                   {dir / "huge.toml", "it is larger than 65536 bytes"}};
  for (const auto& c : cases) {
    std::ostringstream warn;
    const StartupSettings s = app::loadConfig(c.file, warn);
    const auto got = lines(warn.str());
    ASSERT_EQ(got.size(), 1u) << warn.str();
    // The path stands without a line number, because no text was parsed.
    EXPECT_TRUE(got[0].starts_with("warning: " + c.file.string() + ": cannot read")) << got[0];
    EXPECT_TRUE(contains(got[0], c.reason)) << got[0];
    EXPECT_EQ(s.startSceneType, SceneType::title);
  }
  {
    std::ofstream(dir / "ok.toml") << "ServiceSkip = true\nBogus = 1\n";
    std::ostringstream warn;
    EXPECT_TRUE(app::loadConfig(dir / "ok.toml", warn).serviceSkip);
    EXPECT_TRUE(contains(warn.str(), (dir / "ok.toml").string() + ":2: unknown key")) << warn.str();
  }
}

}  // namespace

namespace {

TEST(ConfigTest, TheShippedExampleReadsCleanly) {
  std::ostringstream warn;
  // The document in docs is itself the input, so a key that the parser stops knowing but the
  // example still uses fails this test with a warning.
  const auto example = std::filesystem::path(SUCCUBUS_SOURCE_DIR) / "docs" / "config.example.toml";
  const StartupSettings s = app::loadConfig(example, warn);
  EXPECT_EQ(warn.str(), "");
  EXPECT_EQ(s.startSceneType, SceneType::title);
}

}  // namespace
