// Process start to the first presented title frame, and the peak memory of the title screen:
// the game binary run as a player would, with a script that stops once the title is drawn.
//
// Window runs need a display: run this under xvfb-run, or the window cases use SDL's offscreen
// video driver (a real window and renderer with no screen).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

fs::path binary() {
  return fs::read_symlink("/proc/self/exe").parent_path() / "succubus-cafe";
}

struct Run {
  int exitCode = -1;
  long maxRssKiB = 0;
};

Run spawnGame(const std::vector<std::string>& args, const std::map<std::string, std::string>& env) {
  std::vector<std::string> argStore{binary().string()};
  argStore.insert(argStore.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argStore) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> envStore;
  for (char** e = environ; *e; ++e) {
    const std::string kv = *e;
    if (!env.contains(kv.substr(0, kv.find('=')))) envStore.push_back(kv);
  }
  for (auto& [k, v] : env) envStore.push_back(k + "=" + v);
  std::vector<char*> envp;
  for (auto& e : envStore) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  Run r;
  if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), envp.data()) == 0) {
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) == pid) {
      r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      r.maxRssKiB = usage.ru_maxrss;
    }
  }
  posix_spawn_file_actions_destroy(&fa);
  return r;
}

enum class Mode { Headless, OffscreenWindow, SoftwareWindow, DisplayWindow };

// frames: how many script frames run before it quits. One frame after start-up the title scene
// is loaded and drawn (under its loading cover); 120 more show the title itself.
void runGame(benchmark::State& state, Mode mode, int frames) {
  if (mode == Mode::DisplayWindow && !std::getenv("DISPLAY")) {
    state.SkipWithError("no DISPLAY (run under xvfb-run)");
    return;
  }
  std::string pattern = (fs::temp_directory_path() / "succubus-start-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) {
    state.SkipWithError("no temp dir");
    return;
  }
  const fs::path dir = pattern;
  const fs::path script = dir / "s.txt";
  std::ofstream(script) << "frames " << frames << "\nquit\n";
  std::vector<std::string> args = {
      "--data-dir", (dir / "data").string(), "--script", script.string(), "--seed", "1"};
  std::map<std::string, std::string> env;
  if (mode == Mode::Headless) {
    args.push_back("--headless");
  } else {
    args.push_back("--mute");
    if (mode != Mode::DisplayWindow) env["SDL_VIDEODRIVER"] = "offscreen";
    // The fallback for machines without a GPU driver.
    if (mode == Mode::SoftwareWindow) env["SDL_RENDER_DRIVER"] = "software";
  }
  // The first run makes the save; the measured ones open it, as a returning player does.
  Run r = spawnGame(args, env);
  if (r.exitCode != 0) state.SkipWithError("the game did not run");
  for (auto _ : state) {
    r = spawnGame(args, env);
    if (r.exitCode != 0) {
      state.SkipWithError("the game failed");
      break;
    }
  }
  state.counters["peak_rss_MiB"] = double(r.maxRssKiB) / 1024;
  fs::remove_all(dir);
}

BENCHMARK_CAPTURE(runGame, headless_first_title_frame, Mode::Headless, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(runGame, offscreen_window_first_title_frame, Mode::OffscreenWindow, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(runGame, software_window_first_title_frame, Mode::SoftwareWindow, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(runGame, display_window_first_title_frame, Mode::DisplayWindow, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Memory: the title screen shown for two seconds (its pictures and texts all loaded).
BENCHMARK_CAPTURE(runGame, headless_title_screen_2s, Mode::Headless, 121)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(runGame, offscreen_window_title_screen_2s, Mode::OffscreenWindow, 121)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(runGame, software_window_title_screen_2s, Mode::SoftwareWindow, 121)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(runGame, display_window_title_screen_2s, Mode::DisplayWindow, 121)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
