// The autoplay: the real game played through pointer events on the fake clock, and the 0.1 s
// frames it plays on keeping the game's own timings.
#include "app/Autoplay.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "engine/ui/Image.h"
#include "game/ads/DialogAdvertising.h"
#include "game/data/CommonFunction.h"
#include "tests/support/ShopWorld.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// "H:MM:SS" after "total " in a line, in seconds; -1 when there is none.
int totalSeconds(const std::string& line) {
  const auto at = line.find("total ");
  int h = 0, m = 0, s = 0;
  if (at == std::string::npos || std::sscanf(line.c_str() + at + 6, "%d:%d:%d", &h, &m, &s) != 3)
    return -1;
  return h * 3600 + m * 60 + s;
}

bool startsWith(const std::string& s, const std::string& prefix) {
  return s.rfind(prefix, 0) == 0;
}

// What a player sees over a fresh game played to stage id 5: every story played, everyone
// joined, the gold and the tutorials moved on, and never the stamina notice.
TEST(AutoplayTest, AFreshGameIsPlayedThroughThreeStages) {
  testsupport::ShopWorld world;
  world.startGame();
  std::set<int> storiesPlayed;
  bool staminaNoticeSeen = false;
  int lowestStamina = 1 << 30;
  app::AutoplayOptions options;
  options.untilStageId = 5;
  options.frameHook = [&](std::string&) {
    if (world.w.rt.sceneByName("adventure"))
      storiesPlayed.insert(CommonFunction::Instance()->AdventureId);
    if (auto* ad = world.component<DialogAdvertising>(); ad && !ad->IsClosed)
      staminaNoticeSeen = true;
    lowestStamina = std::min(lowestStamina, world.player().stamina_now);
    return true;
  };
  std::ostringstream out;
  const app::AutoplayResult result = app::runAutoplay(world.w.rt, world.w.clock, out, options);

  ASSERT_EQ(result.end, app::AutoplayResult::End::Reached) << out.str();
  EXPECT_EQ(result.exitCode(), 0);
  EXPECT_EQ(result.stageId, 5);
  EXPECT_EQ(storiesPlayed, (std::set<int>{1, 2, 3, 4}));
  EXPECT_FALSE(staminaNoticeSeen);
  EXPECT_GE(lowestStamina, 0);

  // Whoever joins on stories 1..4 has joined, in the save; nobody of a later story.
  for (const char* table : {"SUCCUBUS", "BRAVE"}) {
    const auto& rows = std::string(table) == "SUCCUBUS" ? UserData::Instance()->Succubus
                                                        : UserData::Instance()->Brave;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      auto saved = world.savedRow(std::to_string(i) + table);
      ASSERT_TRUE(saved) << table << " row " << i;
      const bool joins = rows[i].number1 >= 1 && rows[i].number1 <= 4;
      EXPECT_EQ(saved->opening, joins) << table << " id " << rows[i].id;
    }
  }
  // The gold of stage id 4's target was earned (nothing spends it yet), and entering stage id 5
  // moved the tutorial progress to 3.
  const auto player = world.savedPlayer();
  ASSERT_TRUE(player);
  int target = 0;
  for (const auto& row : UserData::Instance()->Story)
    if (row.id == 4) target = row.money;
  EXPECT_GT(target, 0);
  EXPECT_GE(player->money, target);
  EXPECT_EQ(player->stamina_magnification, 3);

  const auto lines = linesOf(out.str());
  ASSERT_EQ(lines.size(), 5u) << out.str();
  const char* prefixes[] = {"opening (id 1): ", "stage 1 (id 2): ", "stage 2 (id 3): ",
                            "stage 3 (id 4): ", "reached stage 4 (id 5): total "};
  int lastTotal = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_TRUE(startsWith(lines[i], prefixes[i])) << lines[i];
    const int total = totalSeconds(lines[i]);
    EXPECT_GE(total, lastTotal) << lines[i];
    lastTotal = total;
  }
  EXPECT_EQ(lastTotal, int(result.gameSeconds));
  EXPECT_NE(lines.back().find(std::to_string(result.frames) + " frames"), std::string::npos);
}

// The game's timings hold on 0.1 s frames: a service of N s takes N s (its countdown waits 0.1 s
// of real time a step), and a customer comes in every 4 s.
TEST(AutoplayTest, TenthOfASecondFramesKeepTheGamesTimings) {
  constexpr float kFrame = 0.1f;
  {
    testsupport::ShopWorld shop;
    shop.enter({.stage = 4});
    // Nobody is served: each arrival takes a free table of the six.
    std::vector<double> arrivals;
    int seen = shop.customerCount();
    for (int i = 0; i < 230; ++i) {
      shop.w.step(1, kFrame);
      if (shop.customerCount() > seen) arrivals.push_back((i + 1) * double(kFrame));
      seen = shop.customerCount();
    }
    ASSERT_EQ(arrivals.size(), 5u);
    double last = 0;
    for (double t : arrivals) {
      EXPECT_NEAR(t - last, 4.0, 0.15) << "arrival at " << t;
      last = t;
    }
  }
  for (int serviceSeconds : {10, 25}) {
    testsupport::ShopWorld shop;
    shop.enterWith({.stage = 2, .braves = std::vector<int>{1}}, [&] {
      shop.brave(1).stamina_now = serviceSeconds;
      shop.brave(1).cost = 1;
    });
    const int table = shop.waitSeated();
    ASSERT_GE(table, 0);
    shop.serve(1, table);
    CustomerIconData* customer = shop.customerAt(table);
    ASSERT_TRUE(customer);
    eng::Object* icon = customer->object()->find("RecoveryIcon");
    int frames = 0;
    while (!icon->activeSelf() && frames < 1000) {
      shop.w.step(1, kFrame);
      ++frames;
    }
    const double took = frames * double(kFrame);
    EXPECT_GE(took, serviceSeconds) << serviceSeconds << " s service";
    EXPECT_LE(took, serviceSeconds + 0.25) << serviceSeconds << " s service";
  }
}

TEST(AutoplayTest, TimeIsShownInMinutesForAStageAndHoursForTheTotal) {
  struct Case {
    double seconds;
    const char* minutes;
    const char* hours;
  };
  const Case cases[] = {
      {0, "0:00", "0:00:00"},
      {59.99, "0:59", "0:00:59"},
      {277, "4:37", "0:04:37"},
      {3600, "60:00", "1:00:00"},
      {48 * 3600 + 61, "2881:01", "48:01:01"},
      {-3, "0:00", "0:00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(app::formatMinutes(c.seconds), c.minutes) << c.seconds;
    EXPECT_EQ(app::formatHours(c.seconds), c.hours) << c.seconds;
  }
}

// A run that cannot reach its stage ends with one line saying where it got stuck, and exit 1;
// closing the window ends it with exit 0.
TEST(AutoplayTest, AStuckRunAndAStoppedRunSaySoInOneLine) {
  {
    testsupport::ShopWorld world;
    world.startGame();
    app::AutoplayOptions options;
    options.timeLimitSeconds = 120;  // the opening fits, stage 1's target does not
    std::ostringstream out;
    const auto result = app::runAutoplay(world.w.rt, world.w.clock, out, options);
    EXPECT_EQ(result.end, app::AutoplayResult::End::Stuck);
    EXPECT_EQ(result.exitCode(), 1);
    const auto lines = linesOf(out.str());
    ASSERT_EQ(lines.size(), 2u) << out.str();
    EXPECT_TRUE(startsWith(lines[1], "stuck in stage 1 (id 2): the time limit")) << lines[1];
    EXPECT_NEAR(result.gameSeconds, 120, 1);
  }
  {
    // A story scene that never ends.
    testsupport::ShopWorld world;
    world.w.rt.registerScene("adventure", [](eng::Scene& s) { s.createRoot("AdventureCanvas"); });
    world.startGame();
    app::AutoplayOptions options;
    options.storyLimitSeconds = 30;
    std::ostringstream out;
    const auto result = app::runAutoplay(world.w.rt, world.w.clock, out, options);
    EXPECT_EQ(result.exitCode(), 1);
    EXPECT_TRUE(startsWith(out.str(), "stuck in opening (id 1): the story 1 has not ended"))
        << out.str();
    EXPECT_LT(result.gameSeconds, 60);
  }
  {
    testsupport::ShopWorld world;
    world.startGame();
    app::AutoplayOptions options;
    int frames = 0;
    options.frameHook = [&](std::string& why) {
      why = "the window was closed";
      return ++frames < 50;
    };
    std::ostringstream out;
    const auto result = app::runAutoplay(world.w.rt, world.w.clock, out, options);
    EXPECT_EQ(result.end, app::AutoplayResult::End::Stopped);
    EXPECT_EQ(result.exitCode(), 0);
    EXPECT_EQ(result.frames, 50);
    EXPECT_TRUE(startsWith(out.str(), "stopped in ")) << out.str();
    EXPECT_NE(out.str().find(": the window was closed (total "), std::string::npos) << out.str();
  }
}

// Sets an environment variable for the scope of a test.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Without --data-dir the player's save is left alone: the run plays in a temporary folder of
// its own and removes it. With --data-dir it plays that save and a second run goes on from it.
TEST(AutoplayTest, TheAutoplayKeepsOffThePlayersSave) {
  const fs::path base = fs::path(::testing::TempDir()) / "autoplay-home";
  fs::remove_all(base);
  const fs::path home = base / "home", tmp = base / "tmp";
  fs::create_directories(home);
  fs::create_directories(tmp);
  ScopedEnv homeEnv("HOME", home.string());
  ScopedEnv xdgEnv("XDG_DATA_HOME", (home / "xdg").string());
  ScopedEnv tmpEnv("TMPDIR", tmp.string());

  app::Options options;
  options.autoplay = true;
  options.headless = true;
  options.seed = 3;
  app::AutoplayOptions play;
  play.untilStageId = 2;
  std::ostringstream out, err;
  EXPECT_EQ(app::run(options, out, err, play), 0) << err.str();
  const auto lines = linesOf(out.str());
  ASSERT_GE(lines.size(), 3u) << out.str();
  EXPECT_TRUE(startsWith(lines[0], "autoplay: a fresh save in the temporary directory " +
                                       (tmp / "succubus-autoplay-").string()))
      << lines[0];
  EXPECT_TRUE(startsWith(lines[1], "opening (id 1): ")) << lines[1];
  EXPECT_TRUE(startsWith(lines.back(), "reached stage 1 (id 2): ")) << lines.back();
  EXPECT_TRUE(fs::is_empty(home)) << "something was written under HOME";
  EXPECT_TRUE(fs::is_empty(tmp)) << "the temporary save was left behind";

  const fs::path save = base / "save";
  std::ostringstream first, second;
  options.dataDir = save;
  EXPECT_EQ(app::run(options, first, err, play), 0) << err.str();
  EXPECT_TRUE(startsWith(first.str(), "autoplay: the save in " + save.string() + "\n"))
      << first.str();
  EXPECT_TRUE(fs::exists(save / "prefs.sqlite3"));
  // The save now holds stage id 2: a second run to it has nothing to play.
  EXPECT_EQ(app::run(options, second, err, play), 0) << err.str();
  const auto again = linesOf(second.str());
  ASSERT_EQ(again.size(), 2u) << second.str();
  EXPECT_TRUE(startsWith(again[1], "reached stage 1 (id 2): total 0:00:00 game time, "))
      << again[1];
  EXPECT_NE(again[1].find(" 0 frames"), std::string::npos) << again[1];
  EXPECT_TRUE(fs::is_empty(home));
  fs::remove_all(base);
}

}  // namespace
