// Where the save and the assets are looked for.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/App.h"

namespace {

// Stands in for the process environment, so the tests neither read nor change the real one. The
// lookup owns its map, and the pointers it returns are valid only while it lives. An absent name
// gives nullptr and a name set to nothing gives "", which lets the cases tell the two apart.
app::EnvLookup envOf(std::map<std::string, std::string> vars) {
  return [vars = std::move(vars)](const char* name) -> const char* {
    auto it = vars.find(name);
    return it == vars.end() ? nullptr : it->second.c_str();
  };
}

TEST(AppTest, TheDataDirectoryFollowsTheOptionThenXdgThenHome) {
  struct Case {
    std::optional<std::string> option;
    std::map<std::string, std::string> env;
    std::optional<std::string> expected;
  };
  // An option wins over both variables and is taken as written, even when relative. With no option
  // and no usable variable, no directory is expected.
  const std::vector<Case> cases = {
      {"/opt/save", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/a"}}, "/opt/save"},
      {"rel/save", {}, "rel/save"},
      {{}, {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/a"}}, "/xdg/succubus-cafe"},
      {{}, {{"HOME", "/home/a"}}, "/home/a/.local/share/succubus-cafe"},
      // An empty or relative XDG_DATA_HOME is to be ignored.
      {{}, {{"XDG_DATA_HOME", ""}, {"HOME", "/home/a"}}, "/home/a/.local/share/succubus-cafe"},
      {{}, {{"XDG_DATA_HOME", "data"}, {"HOME", "/home/a"}}, "/home/a/.local/share/succubus-cafe"},
      {{}, {{"HOME", ""}}, std::nullopt},
      {{}, {}, std::nullopt},
  };
  for (const auto& c : cases) {
    app::Options o;
    // Left untouched when the case has no option, so the default of Options is what gets tested.
    if (c.option) o.dataDir = *c.option;
    const auto got = app::dataDirectory(o, envOf(c.env));
    if (c.expected) {
      ASSERT_TRUE(got) << *c.expected;
      EXPECT_EQ(got->string(), *c.expected);
    } else {
      EXPECT_FALSE(got) << got->string();
    }
  }
}

TEST(AppTest, TheAssetRootCanBeMovedByTheEnvironment) {
  EXPECT_EQ(app::assetRoot(envOf({{"SUCCUBUS_ASSETS", "/tmp/a"}})), "/tmp/a");
  // An empty variable counts as unset and falls back to the built-in directory.
  EXPECT_EQ(app::assetRoot(envOf({{"SUCCUBUS_ASSETS", ""}})),
            std::filesystem::path(SUCCUBUS_ASSET_DIR));
  EXPECT_EQ(app::assetRoot(envOf({})), std::filesystem::path(SUCCUBUS_ASSET_DIR));
}

}  // namespace
