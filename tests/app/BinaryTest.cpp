// The built binary, run as a person or CI would: headless, a temp data dir, a script.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/prefs/PrefsStore.h"
#include "tests/sdl/support/Png.h"
#include "tests/support/ChildArgs.h"
#include "tests/support/TempDir.h"
#include "tests/support/WaitUntil.h"

namespace fs = std::filesystem;

namespace {

using testsupport::waitUntil;

// Binary mode keeps the bytes as written. A file that cannot be opened reads as an empty string,
// so the output of a child can be polled before it has printed anything.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The line breaks are dropped and a final one adds no element: "a\nb\n" gives two lines, empty
// text gives none. The tests that expect exactly one line of error output count on this.
std::vector<std::string> lines(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// exitCode stays -1 when the process never started or had to be killed at the time limit, so it
// matches none of the codes the tests expect.
struct Result {
  int exitCode = -1;
  std::string out, err;
};

// A process of the binary with stdout and stderr going to files in dir.
class Process {
 public:
  // Starts the child at once. The two output files have fixed names in dir and are truncated on
  // each start, so processes sharing a dir must run one after the other, and the text of one must
  // be read before the next starts.
  Process(const fs::path& dir, const std::vector<std::string>& args,
          const std::map<std::string, std::string>& env)
      : outFile_(dir / "stdout.txt"), errFile_(dir / "stderr.txt") {
    std::vector<std::string> argStore{SUCCUBUS_BINARY};
    argStore.insert(argStore.end(), args.begin(), args.end());
    // The test's own environment, without a data home that could reach the real save.
    testsupport::ChildArgs child(std::move(argStore), env, {"XDG_DATA_HOME", "SUCCUBUS_ASSETS"});

    // These actions are carried out in the child, in the order added, before the binary runs.
    // Standard input comes from /dev/null, so the child can never sit waiting for a terminal.
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, outFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 2, errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int rc = posix_spawn(&pid_, child.argv()[0], &fa, nullptr, child.argv(), child.envp());
    posix_spawn_file_actions_destroy(&fa);
    // A failed spawn leaves pid_ unspecified. Resetting it makes started() false and keeps wait()
    // and the destructor from signalling or reaping some other process.
    if (rc != 0) pid_ = -1;
  }
  // Reached with a live child when a failed ASSERT leaves the test before wait(). The child is
  // killed and then reaped, so neither a running game nor a zombie outlasts the test; after wait()
  // there is nothing left to do.
  ~Process() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  bool started() const { return pid_ > 0; }
  // Call it only after started() has returned true and before wait(). Once pid_ is -1, kill()
  // would address every process the user may signal.
  void signal(int sig) const { ::kill(pid_, sig); }
  std::string out() const { return readFile(outFile_); }

  // Whether the process handles every one of sigs itself (its SigCgt mask in /proc).
  bool catches(std::initializer_list<int> sigs) const {
    // If the process is gone and reaped, the file does not open, the loop never runs and the
    // answer is false.
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);) {
      if (!line.starts_with("SigCgt:")) continue;
      // The mask is hexadecimal with signal N at bit N - 1: SIGINT (2) is bit 1 and SIGTERM (15)
      // is bit 14, so a process catching both has at least 0x4002 set.
      const unsigned long long caught = std::stoull(line.substr(7), nullptr, 16);
      return std::all_of(sigs.begin(), sigs.end(),
                         [&](int sig) { return ((caught >> (sig - 1)) & 1) != 0; });
    }
    return false;
  }

  // Waits for the exit; a process still running after the limit is killed, fails the test and
  // reads as -1.
  Result wait(std::chrono::seconds limit = std::chrono::seconds(120)) {
    Result r;
    int status = 0;
    if (pid_ > 0) {
      // With WNOHANG waitpid returns 0 while the child still runs, so the condition holds only on
      // the poll that reaps it, and status is filled in by that same call.
      if (waitUntil([&] { return ::waitpid(pid_, &status, WNOHANG) == pid_; }, limit)) {
        // Death by a signal reads as a shell reports it: an unhandled SIGTERM gives 128 + 15 =
        // 143. A test that sends a signal and expects 0 therefore shows that the process handled
        // it.
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      } else {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        ADD_FAILURE() << "still running after " << limit.count() << " s; killed";
      }
      // The child has been reaped on both paths and the system may reuse its number, so the
      // destructor must not see it any more.
      pid_ = -1;
    }
    // Read only after the exit, when the child can add nothing more to either file.
    r.out = readFile(outFile_);
    r.err = readFile(errFile_);
    return r;
  }

 private:
  fs::path outFile_, errFile_;
  pid_t pid_ = -1;
};

// googletest builds a new fixture for each test, so every test starts with an empty folder that
// holds its scripts, saves and captured output.
struct BinaryTest : ::testing::Test {
  testsupport::TempDir tmpDir;
  // Initialised from tmpDir, so it has to stay declared after it.
  const fs::path tmp = tmpDir.path();

  // The stream is a temporary: it is flushed and closed at the end of its statement, before any
  // child reads the file. An existing file of that name is replaced.
  fs::path write(const std::string& name, const std::string& text) {
    const fs::path p = tmp / name;
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }
  // Blocks until the process has ended. The check is an EXPECT because ASSERT cannot be used in a
  // function that returns a value; a process that did not start comes back with exit code -1.
  Result run(std::vector<std::string> args, const std::map<std::string, std::string>& env = {}) {
    Process p(tmp, args, env);
    EXPECT_TRUE(p.started()) << SUCCUBUS_BINARY;
    return p.wait();
  }
  // The script is always tmp/script.txt, replaced on each call; the tests that compare error
  // messages spell out that path.
  Result runScript(const std::string& script, const fs::path& dataDir,
                   const std::map<std::string, std::string>& env = {}) {
    const fs::path file = write("script.txt", script);
    return run(
        {"--headless", "--seed", "1", "--data-dir", dataDir.string(), "--script", file.string()},
        env);
  }
};

TEST_F(BinaryTest, StartUpCreatesTheSaveAndPrefPrintsARecord) {
  // Neither folder exists yet, so start-up has to create the parent as well.
  const fs::path data = tmp / "new" / "data";
  const Result r = runScript("frames 1\npref 0PLAYER\npref NoSuchKey\n", data);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "") << "normal play logs nothing";
  EXPECT_TRUE(fs::is_regular_file(data / "prefs.sqlite3"));
  const auto out = lines(r.out);
  ASSERT_EQ(out.size(), 2u) << r.out;
  // With exceptions turned off, text that is not JSON gives a discarded value, for which
  // is_object() is false: the test then fails with the offending line instead of throwing.
  const auto record = nlohmann::json::parse(out[0], nullptr, false);
  EXPECT_TRUE(record.is_object()) << out[0];
  EXPECT_EQ(out[1], "<absent>");
}

TEST_F(BinaryTest, TheSaveIsReadBackOnTheNextRun) {
  const fs::path data = tmp / "data";
  const Result first = runScript("pref 0PLAYER\n", data);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  // Same folder, seed and script as before, so the one difference is that a save is already there.
  const Result second = runScript("pref 0PLAYER\n", data);
  ASSERT_EQ(second.exitCode, 0) << second.err;
  EXPECT_EQ(first.out, second.out);
}

TEST_F(BinaryTest, ADataDirThatCannotBeCreatedStopsWithOneLine) {
  // A plain file where a parent folder is needed makes the creation fail for every user, root
  // included, which removing permissions would not.
  write("file", "not a folder");
  const Result r = runScript("frames 1\n", tmp / "file" / "data");
  EXPECT_EQ(r.exitCode, 1);
  const auto err = lines(r.err);
  ASSERT_EQ(err.size(), 1u) << r.err;
  EXPECT_TRUE(err[0].starts_with("error: cannot create the data directory " +
                                 (tmp / "file" / "data").string()))
      << err[0];
  EXPECT_EQ(r.out, "");
}

TEST_F(BinaryTest, ALockedSaveStopsWithOneLine) {
  const fs::path data = tmp / "data";
  fs::create_directories(data);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((data / "prefs.sqlite3").c_str(), &db), SQLITE_OK);
  // The table is committed by itself before BEGIN EXCLUSIVE takes the lock. This connection then
  // holds the lock for the whole of the child's run, because runScript returns only after the
  // exit.
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); BEGIN EXCLUSIVE;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  const Result r = runScript("frames 1\n", data);
  // The lock is released before the first ASSERT below, which could otherwise leave the test with
  // the connection still open.
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  EXPECT_EQ(r.exitCode, 1);
  const auto err = lines(r.err);
  ASSERT_EQ(err.size(), 1u) << r.err;
  EXPECT_TRUE(err[0].starts_with("error: ")) << err[0];
  EXPECT_NE(err[0].find("locked"), std::string::npos) << err[0];
  EXPECT_NE(err[0].find("prefs.sqlite3"), std::string::npos) << err[0];
}

TEST_F(BinaryTest, ABrokenAuthoredTableStopsWithOneLineNamingFileAndRow) {
  const fs::path assets = tmp / "assets";
  fs::create_directories(assets);
  // The damage is done to a copy, which the child is pointed to through SUCCUBUS_ASSETS; the
  // source tree stays as it is.
  fs::copy(fs::path(SUCCUBUS_SOURCE_DIR) / "assets" / "master", assets / "master",
           fs::copy_options::recursive);
  const fs::path table = assets / "master" / "Succubus.json";
  // The ordered variant keeps the members in the order of the file, so the table written back
  // differs in content only by the added member.
  auto rows = nlohmann::ordered_json::parse(readFile(table));
  ASSERT_TRUE(rows.is_array() && rows.size() >= 2);
  rows[1]["NotAMember"] = 1;
  std::ofstream(table) << rows.dump(1);

  const Result r = runScript("frames 1\n", tmp / "data", {{"SUCCUBUS_ASSETS", assets.string()}});
  EXPECT_EQ(r.exitCode, 1);
  const auto err = lines(r.err);
  ASSERT_EQ(err.size(), 1u) << r.err;
  EXPECT_TRUE(err[0].starts_with("error: ")) << err[0];
  EXPECT_NE(err[0].find("Succubus.json"), std::string::npos) << err[0];
  EXPECT_NE(err[0].find("row"), std::string::npos) << err[0];
}

TEST_F(BinaryTest, AFailingExpectExitsOneNamingTheLine) {
  const Result r =
      runScript("# check\nframes 1\nexpect Startup active false\nframes 1\n", tmp / "data");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err,
            (tmp / "script.txt").string() + ":3: expected Startup active = false, got true\n");
}

TEST_F(BinaryTest, AMalformedScriptExitsTwoBeforeTouchingTheSave) {
  const Result r = runScript("frames 1\nwait a while\n", tmp / "data");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err, "error: " + (tmp / "script.txt").string() + ":2: usage: wait SECONDS\n");
  EXPECT_FALSE(fs::exists(tmp / "data"));

  const Result missing = run({"--headless", "--data-dir", (tmp / "data").string(), "--script",
                              (tmp / "none.txt").string()});
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_NE(missing.err.find("none.txt: cannot read the script"), std::string::npos) << missing.err;
}

TEST_F(BinaryTest, BadArgumentsExitTwoWithTheUsage) {
  // In turn: an unknown option, a seed that is no number, a size without its height, and an
  // argument that belongs to no option.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"--bogus"}, {"--seed", "x"}, {"--window", "1x"}, {"--headless", "stray"}}) {
    const Result r = run(args);
    EXPECT_EQ(r.exitCode, 2) << args[0];
    const auto err = lines(r.err);
    ASSERT_EQ(err.size(), 2u) << r.err;
    EXPECT_TRUE(err[0].starts_with("succubus-cafe: ")) << err[0];
    EXPECT_TRUE(err[1].starts_with("usage: succubus-cafe ")) << err[1];
  }
  const Result help = run({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.out.starts_with("usage: succubus-cafe ")) << help.out;
}

// Window runs use SDL's offscreen video driver: a real window and renderer with no display.
const std::map<std::string, std::string> kNoDisplay = {{"SDL_VIDEODRIVER", "offscreen"},
                                                       {"SDL_AUDIODRIVER", "dummy"}};

// The small margin accepts pixels that are almost black; alpha is not looked at.
bool isBlack(testsupport::Rgba p) {
  return p.r < 8 && p.g < 8 && p.b < 8;
}

TEST_F(BinaryTest, AScriptWithoutHeadlessRunsInAWindowThatIsRemembered) {
  const fs::path data = tmp / "data";
  const fs::path config = write("c.toml", "ServiceSkip = true\nNoSuchSwitch = 1\n");
  const fs::path shot = tmp / "shot.png";
  const fs::path script =
      write("s.txt", "frames 2\nexpect Startup active true\nscreenshot " + shot.string() + "\n");
  // No --window here: the later runs use this list as it is, so their size can only come from the
  // settings file or the default.
  const std::vector<std::string> common = {"--data-dir", data.string(), "--script", script.string(),
                                           "--mute"};
  auto args = common;
  args.insert(args.end(), {"--config", config.string(), "--window", "600x900"});
  Result r = run(args, kNoDisplay);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "warning: " + config.string() + ":2: unknown key \"NoSuchSwitch\"; ignored\n");
  auto png = testsupport::loadPng(shot);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, 600);
  EXPECT_EQ(png->height, 900);
  // 600 x 900 is wider than the canvas: black bars of about 47 pixels left and right.
  EXPECT_EQ(png->count(0, 0, 40, 900, isBlack), 40 * 900);
  // At 900 high a 540 x 960 canvas is 900 * 540 / 960 = 506.25 wide, which leaves (600 - 506.25) /
  // 2 = 46.9 on each side. Only the outer 40 columns are checked, so rounding at the canvas edge
  // cannot matter.
  EXPECT_EQ(png->count(560, 0, 600, 900, isBlack), 40 * 900);
  EXPECT_GT(png->count(60, 0, 540, 900, [](auto p) { return !isBlack(p); }), 480 * 900 / 2);

  // The next run opens the window at the size it was left at.
  fs::remove(shot);
  r = run(common, kNoDisplay);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  png = testsupport::loadPng(shot);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, 600);
  EXPECT_EQ(png->height, 900);

  // A broken settings file: one warning naming it, and the default window.
  const fs::path settings = data / "settings.toml";
  std::ofstream(settings) << "[window]\nwidth = \"wide\"\n";
  // Without this the picture of the previous run would still load, even if this run wrote none.
  fs::remove(shot);
  r = run(common, kNoDisplay);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto err = lines(r.err);
  ASSERT_EQ(err.size(), 1u) << r.err;
  EXPECT_TRUE(err[0].starts_with("warning: " + settings.string() + ": ")) << err[0];
  png = testsupport::loadPng(shot);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, 540);
  EXPECT_EQ(png->height, 960);
  // The run has also written the settings again, with the default width in place of the broken
  // value.
  EXPECT_NE(readFile(settings).find("width = 540"), std::string::npos) << readFile(settings);
}

TEST_F(BinaryTest, HeadlessScreenshotsDrawOffscreenAtTheWindowSize) {
  const fs::path shot = tmp / "title.png";
  const fs::path script = write("s.txt", "frames 2\nscreenshot " + shot.string() + "\n");
  struct Case {
    std::vector<std::string> extra;
    int width, height;
  };
  // The first case passes no size and expects the default one. kNoDisplay is not passed either,
  // since a headless run has to draw without those variables.
  for (const Case& c : std::vector<Case>{{{}, 540, 960}, {{"--window", "720x1280"}, 720, 1280}}) {
    fs::remove(shot);
    std::vector<std::string> args = {"--headless", "--data-dir", (tmp / "data").string(),
                                     "--script", script.string()};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const Result r = run(args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto png = testsupport::loadPng(shot);
    ASSERT_TRUE(png) << shot;
    EXPECT_EQ(png->width, c.width);
    EXPECT_EQ(png->height, c.height);
    EXPECT_GT(png->count(0, 0, c.width, c.height, [](auto p) { return !isBlack(p); }),
              c.width * c.height / 2)
        << "the start-up frame shows its cover";
  }

  // The missing parent folders make the write fail. The script stops at that line with exit 1,
  // like a failed expect.
  const fs::path bad = tmp / "no" / "such" / "dir" / "x.png";
  const Result r = runScript("frames 1\nscreenshot " + bad.string() + "\nframes 1\n", tmp / "data");
  EXPECT_EQ(r.exitCode, 1);
  const auto err = lines(r.err);
  ASSERT_EQ(err.size(), 1u) << r.err;
  EXPECT_TRUE(err[0].starts_with((tmp / "script.txt").string() +
                                 ":2: cannot write the screenshot " + bad.string()))
      << err[0];
}

TEST_F(BinaryTest, WithoutTheFontTheWindowDoesNotOpen) {
  // fontconfig with no fonts at all.
  const fs::path conf = write("fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
  auto env = kNoDisplay;
  env["FONTCONFIG_FILE"] = conf.string();
  // There is no script to end this run, so if the window did open the process would go on until
  // wait() killed it at its limit and failed the test.
  const Result r = run({"--data-dir", (tmp / "data").string(), "--mute"}, env);
  EXPECT_EQ(r.exitCode, 1);
  const auto err = lines(r.err);
  ASSERT_EQ(err.size(), 1u) << r.err;
  EXPECT_TRUE(err[0].starts_with("error: ")) << err[0];
  EXPECT_NE(err[0].find("fonts-motoya-l-maruberi"), std::string::npos) << err[0];
}

TEST_F(BinaryTest, TheRealTimeWindowStopsCleanlyAndKeepsTheSave) {
  const fs::path data = tmp / "data";
  // Without SDL's own handlers (which would turn the signal into a quit event), the game catches
  // SIGTERM and SIGINT only once its real-time loop runs: that is the moment to signal.
  auto env = kNoDisplay;
  env["SDL_NO_SIGNAL_HANDLERS"] = "1";
  // Both rounds use the same data folder, so the second also starts from the save that the first
  // left when it was stopped.
  for (int sig : {SIGTERM, SIGINT}) {
    Process p(tmp, {"--data-dir", data.string(), "--mute", "--window", "480x800"}, env);
    ASSERT_TRUE(p.started());
    const auto loopRuns = [&] { return p.catches({SIGTERM, SIGINT}); };
    EXPECT_TRUE(waitUntil(loopRuns, std::chrono::seconds(20)))
        << "the window's loop did not start within 20 s";
    p.signal(sig);
    const Result r = p.wait();
    EXPECT_EQ(r.exitCode, 0) << "signal " << sig << ": " << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "") << "the window prints no tree";
  }
  EXPECT_NE(readFile(data / "settings.toml").find("width = 480"), std::string::npos);
  {
    // The moment it stopped is kept, so that the next start pays the time away.
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    // The file is opened only after the child has exited. The value is compared as seconds since
    // the epoch, with a minute's margin for a slow machine.
    const auto left = eng::PrefsStore::openFile(data / "prefs.sqlite3")->getInt("LeaveTime");
    ASSERT_TRUE(left.has_value());
    EXPECT_NEAR(double(*left), double(now), 60);
  }
  // A further run has to open the save and find a whole record, which shows that both stops left
  // it readable.
  const Result check = runScript("pref 0PLAYER\n", data);
  ASSERT_EQ(check.exitCode, 0) << check.err;
  EXPECT_TRUE(nlohmann::json::parse(check.out, nullptr, false).is_object()) << check.out;
}

TEST_F(BinaryTest, RealTimeHeadlessPrintsTheTreeOnceAndStopsOnSignals) {
  for (int sig : {SIGTERM, SIGINT}) {
    Process p(tmp, {"--headless", "--data-dir", (tmp / "data").string()}, {});
    ASSERT_TRUE(p.started());
    // The tree appears once the start-up scene has handed over; give a slow machine time.
    EXPECT_TRUE(waitUntil([&] { return p.out().find("TitleCanvas") != std::string::npos; },
                          std::chrono::seconds(60)))
        << "no tree within 60 s: " << p.out();
    // Proving absence: a second print would come within these dozen frames.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    p.signal(sig);
    const Result r = p.wait();
    EXPECT_EQ(r.exitCode, 0) << "signal " << sig << ": " << r.err;
    EXPECT_EQ(r.err, "");
    const auto out = lines(r.out);
    // Whole lines are compared, indentation included, so an object of the same name printed at
    // another depth would not be counted.
    EXPECT_EQ(std::count(out.begin(), out.end(), "scene DontDestroyOnLoad"), 1) << r.out;
    EXPECT_EQ(std::count(out.begin(), out.end(), "  Startup"), 1) << r.out;
    EXPECT_EQ(std::count(out.begin(), out.end(), "  TitleCanvas"), 1) << r.out;
  }
}

TEST_F(BinaryTest, EveryScenarioPasses) {
  const fs::path dir = fs::path(SUCCUBUS_SOURCE_DIR) / "tests" / "scenarios";
  std::vector<fs::path> scripts;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".txt") scripts.push_back(e.path());
  // A directory is listed in no particular order; sorting makes the scenarios run, and fail, in
  // the same order everywhere.
  std::sort(scripts.begin(), scripts.end());
  // With no scripts found the loop below would pass without having tested anything.
  ASSERT_FALSE(scripts.empty()) << dir;
  for (const auto& s : scripts) {
    // Each scenario gets a save of its own, ads.txt for example data-ads, so none depends on what
    // another one played.
    const fs::path data = tmp / ("data-" + s.stem().string());
    std::vector<std::string> args = {"--headless",  "--seed",   "1",       "--data-dir",
                                     data.string(), "--script", s.string()};
    // A scenario's switches, when it has any, sit beside it: ads.txt, ads.toml.
    if (fs::path config = fs::path(s).replace_extension(".toml"); fs::exists(config))
      args.insert(args.end(), {"--config", config.string()});
    const Result r = run(args);
    // An EXPECT, so that one failing scenario does not keep the rest from running.
    EXPECT_EQ(r.exitCode, 0) << s.filename() << ":\n" << r.err;
  }
}

}  // namespace
