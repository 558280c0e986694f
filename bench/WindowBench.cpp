// Each animated screen in a window, the game binary run as a player would (with --mute), beside
// the bare SDL2 program (bench/bare/BareWindow.cpp) drawing as many quads in the same run. For
// each screen: CPU per frame (all threads: the game's and the graphics driver's), what that is
// as a share of one core at 60 frames a second, and peak memory.
//
// A script reaches the screen, then shows it for a number of frames; the same script without
// those frames is run too, and the difference, over the frames, is the cost of one frame.
// Scripts run frames back to back, so this is CPU, not wall time.
//
// Window runs use SDL's offscreen video driver unless DISPLAY is set (run under xvfb-run -a for
// X11, the way a desktop shows the game).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench/Spawn.h"
#include "tests/support/ScreenScripts.h"

namespace fs = std::filesystem;

namespace {

struct Screen {
  std::string reach;  // from a fresh save to the screen
  int frames;         // then shown for this many frames
  int quads;          // what the screen's draw list holds, for the bare program
  bool ads = false;
};

std::string pictures(const std::string& key) {
  return (fs::path(SUCCUBUS_ASSET_ROOT) / (key + ".png")).string();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void windowScreen(benchmark::State& state, Screen screen) {
  std::string pattern = (fs::temp_directory_path() / "succubus-window-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) {
    state.SkipWithError("no temp dir");
    return;
  }
  const fs::path dir = pattern;
  std::map<std::string, std::string> env;
  if (!std::getenv("DISPLAY")) env["SDL_VIDEODRIVER"] = "offscreen";
  const auto game = [&](const std::string& script) {
    const fs::path file = dir / "s.txt", data = dir / "data";
    fs::remove_all(data);
    std::ofstream(file) << script << "quit\n";
    std::vector<std::string> argv{bench::sibling("succubus-cafe").string(),
                                  "--data-dir",
                                  data.string(),
                                  "--script",
                                  file.string(),
                                  "--seed",
                                  "1",
                                  "--mute",
                                  "--window",
                                  "540x960"};
    if (screen.ads)
      argv.insert(
          argv.end(),
          {"--config",
           (fs::path(SUCCUBUS_SOURCE_ROOT) / "docs" / "screenshots" / "ads.toml").string()});
    return bench::spawnChild(argv, env);
  };
  const auto bare = [&](int frames) {
    return bench::spawnChild(
        {bench::sibling("bench-BareWindow").string(), std::to_string(screen.quads),
         std::to_string(frames), pictures("Sprites/Story/Bg12"), pictures("Sprites/UI/Sparkle"),
         pictures("Sprites/Brave/Icon01"), pictures("Sprites/Ads/CountBadge")},
        env);
  };
  const std::string shown = screen.reach + "frames " + std::to_string(screen.frames) + "\n";
  std::vector<double> ours, bareCpu;
  double rss = 0, bareRss = 0;
  for (auto _ : state) {
    const bench::ChildRun reach = game(screen.reach), full = game(shown);
    const bench::ChildRun bare0 = bare(1), bareN = bare(screen.frames + 1);
    if (reach.exitCode != 0 || full.exitCode != 0 || bare0.exitCode != 0 || bareN.exitCode != 0) {
      state.SkipWithError("a run failed");
      break;
    }
    ours.push_back((full.cpuMs - reach.cpuMs) / screen.frames);
    bareCpu.push_back((bareN.cpuMs - bare0.cpuMs) / screen.frames);
    rss = std::max(rss, double(full.maxRssKiB) / 1024);
    bareRss = std::max(bareRss, double(bareN.maxRssKiB) / 1024);
  }
  const double frameMs = median(ours), bareMs = median(bareCpu);
  state.counters["cpu_ms_per_frame"] = frameMs;
  state.counters["core_pct_at_60fps"] = frameMs * 60 / 10;
  state.counters["peak_rss_MiB"] = rss;
  state.counters["bare_cpu_ms_per_frame"] = bareMs;
  state.counters["bare_core_pct_at_60fps"] = bareMs * 60 / 10;
  state.counters["bare_peak_rss_MiB"] = bareRss;
  fs::remove_all(dir);
}

BENCHMARK_CAPTURE(windowScreen, title, Screen{testsupport::kTitleScript, 300, 10})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(windowScreen, story_line_idle, Screen{testsupport::kStoryScript, 300, 14})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(windowScreen, floor_idle, Screen{testsupport::kFloorScript, 300, 60})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(windowScreen, rewarded_video, Screen{testsupport::kVideoScript, 300, 124, true})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
