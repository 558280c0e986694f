// The autoplay: the real game played through pointer events on the fake clock, and the 0.1 s
// frames it plays on keeping the game's own timings.
#include "app/Autoplay.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ads/AdBonusDialog.h"
#include "game/data/CommonFunction.h"
#include "game/data/Startup.h"
#include "tests/support/ChildArgs.h"
#include "tests/support/ShopWorld.h"
#include "tests/support/TempDir.h"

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

// The first object of that name at or below `o`, switched off or not.
eng::Object* findNamed(eng::Object* o, std::string_view name) {
  if (o->name() == name) return o;
  for (std::size_t i = 0; i < o->childCount(); ++i)
    if (eng::Object* hit = findNamed(o->child(i), name)) return hit;
  return nullptr;
}

// The line the story screen shows now; empty when no story is on screen.
std::string storyLineShown(eng::Runtime& rt) {
  eng::Scene* story = rt.sceneByName("adventure");
  if (!story) return {};
  for (eng::Object* root : story->rootObjects())
    if (eng::Object* o = findNamed(root, "ConversationText"))
      if (auto* label = o->getComponent<eng::Label>()) return label->text;
  return {};
}

// Plays a fresh game until `until` is open and checks what a player would have seen: every
// story up to it and every recollection its level-ups opened read line by line, everyone of those
// stories joined, the stages open, the gold and the tutorials moved on, the stamina notice never
// shown, one line per stage in order.
void playFreshGameTo(int until) {
  SCOPED_TRACE("until stage id " + std::to_string(until));
  testsupport::ShopWorld world;
  world.startGame();
  std::map<int, std::set<std::string>> linesRead;
  bool staminaNoticeSeen = false;
  eng::Ref<AdBonusDialog> notice;
  int lowestStamina = 1 << 30;
  app::AutoplayOptions options;
  options.untilStageId = until;
  options.frameHook = [&](std::string&) {
    if (const std::string line = storyLineShown(world.w.rt); !line.empty())
      linesRead[CommonFunction::instance()->adventureId].insert(line);
    // Looked up again only when the floor it was on has gone: a search every frame would
    // double the run's time.
    if (!notice.get() && world.w.rt.sceneByName("main_game"))
      notice = world.component<AdBonusDialog>();
    if (AdBonusDialog* ad = notice.get(); ad && !ad->isClosed) staminaNoticeSeen = true;
    lowestStamina = std::min(lowestStamina, world.player().stamina_now);
    return true;
  };
  std::ostringstream out;
  const app::AutoplayResult result = app::runAutoplay(world.w.rt, world.w.clock, out, options);

  ASSERT_EQ(result.end, app::AutoplayResult::End::Reached) << out.str();
  EXPECT_EQ(result.exitCode(), 0);
  EXPECT_EQ(result.stageId, until);
  EXPECT_FALSE(staminaNoticeSeen);
  EXPECT_GE(lowestStamina, 0);

  // Each story before the stage was read to its end: the screen showed every one of its lines.
  const UserData& data = *UserData::instance();
  std::set<int> storiesPlayed;
  for (const auto& [story, lines] : linesRead) storiesPlayed.insert(story);
  std::set<int> expectedStories;
  for (int id = 1; id < until; ++id) expectedStories.insert(id);
  // So was the recollection of each story level a succubus was levelled to.
  for (const auto& s : data.succubus) {
    if (s.level_now >= s.number2) expectedStories.insert(int(s.number3));
    if (s.level_now >= s.number4) expectedStories.insert(int(s.number3) + 1);
  }
  EXPECT_EQ(storiesPlayed, expectedStories);
  for (int story : expectedStories) {
    std::set<std::string> authored;
    int rows = 0;
    for (const auto& row : data.story)
      if (row.id == story) {
        authored.insert(row.explain);
        ++rows;
      }
    EXPECT_GT(rows, 0) << "story " << story;
    EXPECT_EQ(int(linesRead[story].size()), rows) << "story " << story;
    EXPECT_EQ(linesRead[story], authored) << "story " << story;
  }

  // Whoever joins on a story played has joined, in the save; nobody of a later story.
  for (const char* table : {"SUCCUBUS", "BRAVE"}) {
    const auto& rows = std::string(table) == "SUCCUBUS" ? data.succubus : data.brave;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      auto saved = world.savedRow(std::to_string(i) + table);
      ASSERT_TRUE(saved) << table << " row " << i;
      EXPECT_EQ(saved->opening, storiesPlayed.contains(rows[i].number1))
          << table << " id " << rows[i].id;
    }
  }
  // Stages up to `until` are open, in the save; none after it.
  for (std::size_t i = 0; i < data.story.size(); ++i) {
    const int id = data.story[i].id;
    if (id < 1 || id > 10) continue;
    auto saved = world.savedRow(std::to_string(i) + "STORY");
    ASSERT_TRUE(saved) << "story row " << i;
    EXPECT_EQ(saved->opening, id <= until) << "stage id " << id;
  }

  // The gold of the last stage's target was earned (nothing spends it yet), and entering stage
  // id N leaves the tutorial progress at N - 2.
  const auto player = world.savedPlayer();
  ASSERT_TRUE(player);
  int target = 0;
  for (const auto& row : data.story)
    if (row.id == until - 1) target = row.money;
  if (until > 2) {
    EXPECT_GT(target, 0);
  }
  EXPECT_GE(player->money, target);
  EXPECT_EQ(player->stamina_magnification, until - 2);

  // opening, stage 1 .. stage until-2, then the line that reaches stage until-1.
  const auto lines = linesOf(out.str());
  ASSERT_EQ(int(lines.size()), until) << out.str();
  int lastTotal = 0;
  for (int i = 0; i < until; ++i) {
    std::string prefix = "stage " + std::to_string(i) + " (id " + std::to_string(i + 1) + "): ";
    if (i == 0) prefix = "opening (id 1): ";
    if (i == until - 1) prefix = "reached " + prefix + "total ";
    EXPECT_TRUE(startsWith(lines[i], prefix)) << lines[i] << " is not " << prefix;
    const int total = totalSeconds(lines[i]);
    EXPECT_GE(total, lastTotal) << lines[i];
    lastTotal = total;
  }
  EXPECT_EQ(lastTotal, int(result.gameSeconds));
  EXPECT_NE(lines.back().find(std::to_string(result.frames) + " frames"), std::string::npos);
}

TEST(AutoplayTest, AFreshGameIsPlayedThroughThreeStages) {
  playFreshGameTo(5);
}

TEST(AutoplayTest, AFreshGameIsPlayedToTheLastStage) {
  playFreshGameTo(10);
}

// The game's timings hold on 0.1 s frames: a service of N s takes N s (its countdown waits 0.1 s
// of real time a step). A customer comes in every 4.1 s: the arrival timer drops the overshoot
// of the frame it fires in, a whole frame here (at 60 frames a second it is 4.0 s).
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
    // The first counts from the floor's first frame, a short one.
    EXPECT_NEAR(arrivals[0], 4.1, kFrame + 1e-3);
    for (std::size_t i = 1; i < arrivals.size(); ++i)
      EXPECT_NEAR(arrivals[i] - arrivals[i - 1], 4.1, kFrame + 1e-3)
          << "arrival at " << arrivals[i];
    // Over four intervals a 4.0 s rhythm would fall 0.4 s behind.
    EXPECT_NEAR(arrivals.back() - arrivals.front(), 4 * 4.1, kFrame + 1e-3);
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
    Customer* customer = shop.customerAt(table);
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
// closing the window ends it with exit 0, a signal with exit 130.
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
  {
    testsupport::ShopWorld world;
    world.startGame();
    app::AutoplayOptions options;
    volatile std::sig_atomic_t interrupted = 0;
    options.interrupted = &interrupted;
    int frames = 0;
    options.frameHook = [&](std::string&) {
      if (++frames == 50) interrupted = 1;
      return true;
    };
    std::ostringstream out;
    const auto result = app::runAutoplay(world.w.rt, world.w.clock, out, options);
    EXPECT_EQ(result.end, app::AutoplayResult::End::Interrupted);
    EXPECT_EQ(result.exitCode(), 130);
    EXPECT_EQ(result.frames, 50);
    EXPECT_TRUE(startsWith(out.str(), "stopped in opening (id 1): interrupted (total "))
        << out.str();
  }
}

// A floor where the customer who waits can never be served (her table out of reach, or every
// drop refused) is stuck once nothing has moved for the stall limit, not at the time limit.
TEST(AutoplayTest, AFloorThatCannotServeIsStuckWithinTheStallLimit) {
  struct Case {
    const char* name;
    std::function<void(testsupport::ShopWorld&)> spoil;
    const char* why;
  };
  const Case cases[] = {
      {"tables off screen",
       [](testsupport::ShopWorld& w) {
         eng::Object* slots = w.at("MainCanvas/MainCtrl/MainField/DropSlot");
         slots->setLocalPosition(slots->localPosition() + eng::Vec3{5000, 0, 0});
       },
       "the table's drop target is off screen"},
      {"drops refused",
       [](testsupport::ShopWorld&) { Startup::instance()->toPutStaminaAdEveryTime = true; },
       "starts no service"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::ShopWorld world;
    world.enter({.stage = 2, .stamina = 10});
    c.spoil(world);
    app::AutoplayOptions options;
    std::ostringstream out;
    const auto result = app::runAutoplay(world.w.rt, world.w.clock, out, options);
    EXPECT_EQ(result.end, app::AutoplayResult::End::Stuck) << out.str();
    const auto lines = linesOf(out.str());
    ASSERT_EQ(lines.size(), 1u) << out.str();
    EXPECT_TRUE(startsWith(lines[0],
                           "stuck in stage 1 (id 2): the floor stalled: no service "
                           "started and nothing paid for 10:00 while the customer at "
                           "table "))
        << lines[0];
    EXPECT_NE(lines[0].find(c.why), std::string::npos) << lines[0];
    // The first customer sits down within seconds; the watch starts then.
    EXPECT_GT(result.gameSeconds, options.stallLimitSeconds);
    EXPECT_LT(result.gameSeconds, options.stallLimitSeconds + 30);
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

// A HOME and a TMPDIR of the test's own, empty, for the length of one test.
struct TempHome {
  explicit TempHome(const char* name)
      : base(fs::path(::testing::TempDir()) / name),
        home(clean(base) / "home"),
        tmp(base / "tmp"),
        homeEnv("HOME", made(home)),
        xdgEnv("XDG_DATA_HOME", (home / "xdg").string()),
        tmpEnv("TMPDIR", made(tmp)) {}
  static fs::path clean(const fs::path& p) {
    fs::remove_all(p);
    return p;
  }
  static std::string made(const fs::path& p) {
    fs::create_directories(p);
    return p.string();
  }
  fs::path base, home, tmp;
  ScopedEnv homeEnv, xdgEnv, tmpEnv;
};

// Without --data-dir the player's save is left alone: the run plays in a temporary folder of
// its own and removes it. With --data-dir it plays that save and a second run goes on from it.
TEST(AutoplayTest, TheAutoplayKeepsOffThePlayersSave) {
  TempHome dirs("autoplay-home");
  const fs::path &base = dirs.base, &home = dirs.home, &tmp = dirs.tmp;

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

// Any stop signal ends the run cleanly: exit 130, one line saying so, the temporary save gone,
// and the signals as they were before the run. One ignored on entry (nohup) stays ignored.
TEST(AutoplayTest, AStopSignalEndsTheRunAndRemovesItsTemporarySave) {
  TempHome dirs("autoplay-signal");
  const fs::path &base = dirs.base, &home = dirs.home, &tmp = dirs.tmp;
  app::Options options;
  options.autoplay = true;
  options.headless = true;
  options.seed = 3;

  struct Case {
    int signal;
    const char* name;
  };
  for (const Case c : {Case{SIGINT, "SIGINT"}, Case{SIGTERM, "SIGTERM"}, Case{SIGHUP, "SIGHUP"},
                       Case{SIGQUIT, "SIGQUIT"}, Case{SIGPIPE, "SIGPIPE"}}) {
    SCOPED_TRACE(c.name);
    struct sigaction before {};
    sigaction(c.signal, nullptr, &before);
    app::AutoplayOptions play;
    int frames = 0;
    play.frameHook = [&](std::string&) {
      if (++frames == 20) std::raise(c.signal);
      return true;
    };
    std::ostringstream out, err;
    EXPECT_EQ(app::run(options, out, err, play), 130) << out.str() << err.str();
    EXPECT_EQ(frames, 20);
    const auto lines = linesOf(out.str());
    ASSERT_EQ(lines.size(), 2u) << out.str();
    EXPECT_TRUE(startsWith(lines[1], "stopped in opening (id 1): interrupted (total ")) << lines[1];
    EXPECT_TRUE(fs::is_empty(tmp)) << "the temporary save was left behind";
    struct sigaction after {};
    sigaction(c.signal, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
  }

  struct sigaction old {};
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGHUP, &ignore, &old);
  app::AutoplayOptions play;
  int frames = 0;
  play.frameHook = [&](std::string& why) {
    if (++frames == 20) std::raise(SIGHUP);
    why = "enough";
    return frames < 40;
  };
  std::ostringstream out, err;
  const int code = app::run(options, out, err, play);
  struct sigaction after {};
  sigaction(SIGHUP, &old, &after);
  EXPECT_EQ(code, 0) << out.str() << err.str();
  EXPECT_EQ(frames, 40);
  EXPECT_NE(out.str().find(": enough (total "), std::string::npos) << out.str();
  EXPECT_EQ(after.sa_handler, SIG_IGN);
  EXPECT_TRUE(fs::is_empty(tmp));
  EXPECT_TRUE(fs::is_empty(home));
  fs::remove_all(base);
}

// The built binary with its output on a pipe, under a fresh TMPDIR and HOME; the signals it
// starts with are the default ones.
class AutoplayProcess {
 public:
  explicit AutoplayProcess(const fs::path& base) {
    testsupport::ChildArgs child(
        {SUCCUBUS_BINARY, "--autoplay", "--headless", "--seed", "1"},
        {{"HOME", (base / "home").string()}, {"TMPDIR", (base / "tmp").string()}},
        {"XDG_DATA_HOME", "SUCCUBUS_ASSETS"});

    int fds[2];
    if (::pipe(fds) != 0) return;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
    posix_spawn_file_actions_addopen(&fa, 2, (base / "stderr.txt").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addclose(&fa, fds[0]);
    posix_spawn_file_actions_addclose(&fa, fds[1]);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults, none;
    sigemptyset(&defaults);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) sigaddset(&defaults, sig);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    if (posix_spawn(&pid_, child.argv()[0], &fa, &attr, child.argv(), child.envp()) != 0) pid_ = -1;
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&fa);
    ::close(fds[1]);
    out_ = ::fdopen(fds[0], "r");
  }
  ~AutoplayProcess() {
    closeOutput();
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  bool started() const { return pid_ > 0 && out_; }
  pid_t pid() const { return pid_; }
  // The next line of its output; nullopt at the end.
  std::optional<std::string> line() {
    char* buf = nullptr;
    std::size_t size = 0;
    const ssize_t n = ::getline(&buf, &size, out_);
    std::optional<std::string> text;
    if (n > 0) text = std::string(buf, std::size_t(n) - (buf[n - 1] == '\n' ? 1 : 0));
    std::free(buf);
    return text;
  }
  // The reader goes away, as `| head` does.
  void closeOutput() {
    if (out_) std::fclose(out_);
    out_ = nullptr;
  }
  // "exit N" or "killed by signal N".
  std::string wait() {
    int status = 0;
    if (::waitpid(pid_, &status, 0) != pid_) return "not waited for";
    pid_ = -1;
    if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    return "status " + std::to_string(status);
  }

 private:
  pid_t pid_ = -1;
  FILE* out_ = nullptr;
};

// The binary as a shell runs it: `--autoplay --headless | head -2`, and Ctrl+C the moment the
// temporary folder has been made (before the save is open and the first frame has run). Both
// end with exit 130 and leave no temporary save behind.
TEST(AutoplayTest, TheBinaryRemovesItsTemporarySaveWhenItsReaderGoesOrItIsInterruptedEarly) {
  for (const bool earlyInterrupt : {false, true}) {
    SCOPED_TRACE(earlyInterrupt ? "Ctrl+C at once" : "| head -2");
    // A folder of its own: other checkouts may run this test at the same moment.
    const testsupport::TempDir dir;
    const fs::path base = dir.path();
    fs::create_directories(base / "home");
    fs::create_directories(base / "tmp");
    AutoplayProcess run(base);
    ASSERT_TRUE(run.started());
    const auto first = run.line();
    ASSERT_TRUE(first);
    EXPECT_TRUE(startsWith(
        *first, "autoplay: a fresh save in the temporary directory " + (base / "tmp").string()))
        << *first;
    std::vector<std::string> rest;
    if (earlyInterrupt) {
      ::kill(run.pid(), SIGINT);
      while (auto l = run.line()) rest.push_back(*l);
    } else {
      ASSERT_TRUE(run.line());
      run.closeOutput();
    }
    EXPECT_EQ(run.wait(), "exit 130");
    if (earlyInterrupt) {
      ASSERT_FALSE(rest.empty());
      EXPECT_TRUE(startsWith(rest.back(), "stopped in opening (id 1): interrupted ("))
          << rest.back();
    }
    EXPECT_TRUE(fs::is_empty(base / "tmp")) << "the temporary save was left behind";
    EXPECT_TRUE(fs::is_empty(base / "home"));
  }
}

}  // namespace

namespace {

// The autoplay spends a succubus's points where they pay most: the roulette while she has
// nothing better, a money skill before a big bill, a time skill only on a long service.
TEST(AutoplaySkills, PointsGoWhereTheyPayMost) {
  struct Case {
    const char* name;
    int level, firstSkill, bill, serviceSeconds;
    bool roulette;  // otherwise her skill
  };
  const Case cases[] = {
      {"only the roulette is open", 1, 1, 100000, 60, true},
      {"a money skill before a big bill", 10, 3, 100000, 60, false},
      {"the roulette before a small bill", 10, 3, 1000, 60, true},
      {"a time skill on a long service", 10, 21, 100000, 300, false},
      {"no time skill on a short one", 10, 21, 100000, 40, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::ShopWorld world;
    world.enterWith({.stage = 2, .braves = std::vector<int>{1}, .succubi = std::vector<int>{1}},
                    [&] {
                      MasterData::Param& b = world.brave(1);
                      b.money = c.bill;
                      b.stamina_now = c.serviceSeconds;
                      b.cost = 1;
                      MasterData::Param& s = world.succubus(1);
                      s.level_now = c.level;
                      s.skill_now = 3;
                      s.skll_id1 = c.firstSkill;
                    });
    app::AutoplayOptions options;
    options.timeLimitSeconds = 20;
    std::ostringstream out;
    app::runAutoplay(world.w.rt, world.w.clock, out, options);
    EXPECT_EQ(world.plays("SlotRotation_SE") > 0, c.roulette) << out.str();
    EXPECT_EQ(world.plays("EFF_SE") > 0, !c.roulette) << out.str();
    EXPECT_LT(world.succubus(1).skill_now, 3) << "points spent";
  }
}

}  // namespace
