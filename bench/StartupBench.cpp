// Process start to the first presented title frame, and the peak memory of the title screen:
// the game binary run as a player would, with a script that stops once the title is drawn.
//
// Window runs need a display: run this under xvfb-run, or the window cases use SDL's offscreen
// video driver (a real window and renderer with no screen).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench/Spawn.h"

namespace fs = std::filesystem;

namespace {

struct Run {
  int exitCode = -1;
  long maxRssKiB = 0;
};

Run spawnGame(const std::vector<std::string>& args, const std::map<std::string, std::string>& env) {
  std::vector<std::string> argv{bench::sibling("succubus-cafe").string()};
  argv.insert(argv.end(), args.begin(), args.end());
  const bench::ChildRun c = bench::spawnChild(std::move(argv), env);
  return {c.exitCode, c.maxRssKiB};
}

enum class Mode { Headless, OffscreenWindow, SoftwareWindow, DisplayWindow };

// frames: how many script frames run before it quits. One frame after start-up the title scene
// is loaded and drawn (under its loading cover); 120 more show the title itself.
std::string framesThenQuit(int frames) {
  return "frames " + std::to_string(frames) + "\nquit\n";
}

// A returning player's minute on the shop floor: from the title to stage 1, where customers
// come in, sit and wait, and the new-adventurer dialogs pop up.
const char* const kFloorMinute =
    "frames 1\nwait 1.5\ntap TitleCanvas/TapArea\nwait 1.5\nwait 60\nquit\n";
// What makes that player: a first start, the opening story skipped, and the first tutorial.
const char* const kFirstStart =
    "frames 1\nwait 1.5\ntap TitleCanvas/TapArea\nwait 1.5\ntap "
    "AdventureCanvas/StoryCtrl/SkipButton\n"
    "frames 2\ntap AdventureCanvas/StoryCtrl/DialogBoxYseNo(Clone)/ImageDialog/DecisionButton\n"
    "wait 2\ntap MainCanvas/MainCtrl/DialogSliding/NextImage\n"
    "tap MainCanvas/MainCtrl/DialogSliding/NextImage\n"
    "tap MainCanvas/MainCtrl/DialogSliding/NextImage\n"
    "tap MainCanvas/MainCtrl/DialogSliding/NextImage\nwait 1\nquit\n";

// `script` is measured; `first` makes the save it starts from (by default the script itself).
void runGame(benchmark::State& state, Mode mode, std::string script, std::string first = "") {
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
  const fs::path scriptFile = dir / "s.txt", firstFile = dir / "first.txt";
  std::ofstream(scriptFile) << script;
  std::ofstream(firstFile) << (first.empty() ? script : first);
  std::vector<std::string> args = {
      "--data-dir", (dir / "data").string(), "--script", scriptFile.string(), "--seed", "1"};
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
  std::vector<std::string> firstArgs = args;
  firstArgs[3] = firstFile.string();
  Run r = spawnGame(firstArgs, env);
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

BENCHMARK_CAPTURE(runGame, headless_first_title_frame, Mode::Headless, framesThenQuit(1))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(runGame, offscreen_window_first_title_frame, Mode::OffscreenWindow,
                  framesThenQuit(1))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(runGame, software_window_first_title_frame, Mode::SoftwareWindow,
                  framesThenQuit(1))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(runGame, display_window_first_title_frame, Mode::DisplayWindow, framesThenQuit(1))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Memory: the title screen shown for two seconds (its pictures and texts all loaded).
BENCHMARK_CAPTURE(runGame, headless_title_screen_2s, Mode::Headless, framesThenQuit(121))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(runGame, offscreen_window_title_screen_2s, Mode::OffscreenWindow,
                  framesThenQuit(121))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(runGame, software_window_title_screen_2s, Mode::SoftwareWindow,
                  framesThenQuit(121))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(runGame, display_window_title_screen_2s, Mode::DisplayWindow, framesThenQuit(121))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Memory on the floor: a minute of customers coming in.
BENCHMARK_CAPTURE(runGame, headless_floor_minute, Mode::Headless, kFloorMinute, kFirstStart)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(runGame, offscreen_window_floor_minute, Mode::OffscreenWindow, kFloorMinute,
                  kFirstStart)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(runGame, display_window_floor_minute, Mode::DisplayWindow, kFloorMinute,
                  kFirstStart)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
