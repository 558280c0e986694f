#include "app/App.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>

#include "app/Config.h"
#include "app/WindowSettings.h"
#include "engine/ads/AdNetwork.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/headless/ScriptRunner.h"
#include "engine/backend/sdl/Fonts.h"
#include "engine/backend/sdl/Libraries.h"
#include "engine/backend/sdl/Offscreen.h"
#include "engine/backend/sdl/Renderer.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/Window.h"
#include "engine/core/Runtime.h"
#include "engine/net/Reachability.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/res/FileRead.h"
#include "engine/res/Resources.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "scenes/Scenes.h"

namespace app {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSaveFile = "prefs.sqlite3";
// Where the font was found, beside the save: later starts skip the font search.
constexpr const char* kFontPathFile = "font-path.txt";
// Names the video driver under which the accelerated renderer turned out to rasterise on the
// CPU: later starts under it make the software renderer without trying OpenGL first (which
// costs tens of milliseconds and loads the GL driver). Gone when a start finds a GPU.
constexpr const char* kCpuRasteriserFile = "cpu-rasteriser.txt";

// The file's first line; empty when it is missing or not a small regular file.
std::string firstLineOf(const fs::path& file) {
  std::string why;
  const std::string text = eng::readRegularFile(file, 4096, why).value_or("");
  return text.substr(0, text.find('\n'));
}
constexpr double kFrameSeconds = 1.0 / 60;
// A frame longer than this (a stalled machine, a debugger) is passed on as this much, so that
// game logic never sees one huge jump.
constexpr double kMaxFrameSeconds = 0.25;
// Without a scene change after start-up, the tree is printed after this many frames anyway.
constexpr long long kTreeFallbackFrames = 60;

volatile std::sig_atomic_t gStopRequested = 0;
extern "C" void onStopSignal(int) {
  gStopRequested = 1;
}

void installStopHandlers() {
  gStopRequested = 0;
  struct sigaction sa {};
  sa.sa_handler = onStopSignal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
}

// The autoplay's stop handlers, and the previous ones back afterwards (the app may run inside a
// test program that should stay interruptible). Any of these signals ends the run cleanly, so
// that its temporary save goes too: Ctrl+C, kill, a closed terminal, Ctrl+\, and a reader of
// its output that has gone (`| head`). Blocking calls resume after a signal; the run stops at
// the end of the frame.
class ScopedStopHandlers {
 public:
  static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};
  ScopedStopHandlers() {
    gStopRequested = 0;
    struct sigaction sa {};
    sa.sa_handler = onStopSignal;
    sa.sa_flags = SA_RESTART;
    sigemptyset(&sa.sa_mask);
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
      sigaction(kSignals[i], nullptr, &old_[i]);
      // One ignored on entry stays ignored (nohup, a background job).
      if (old_[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &sa, nullptr);
    }
  }
  ~ScopedStopHandlers() {
    for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &old_[i], nullptr);
  }
  ScopedStopHandlers(const ScopedStopHandlers&) = delete;
  ScopedStopHandlers& operator=(const ScopedStopHandlers&) = delete;

 private:
  struct sigaction old_[std::size(kSignals)]{};
};

// Opens the save in dir, creating the folder. Throws eng::PrefsError with one clear line.
std::unique_ptr<eng::PrefsStore> openSave(const fs::path& dir) {
  eng::PrefsStore::createPrivateDirectory(dir);
  std::error_code ec;
  if (!fs::is_directory(dir, ec))
    throw eng::PrefsError("the data directory " + dir.string() + " is not a directory");
  // SQLite would open a save it cannot write read-only and fail only at the first save.
  if (::access(dir.c_str(), W_OK | X_OK) != 0)
    throw eng::PrefsError("the data directory " + dir.string() +
                          " is not writable: " + std::generic_category().message(errno));
  try {
    return eng::PrefsStore::openFile(dir / kSaveFile);
  } catch (const eng::PrefsError& e) {
    throw eng::PrefsError(std::string("cannot open the save: ") + e.what());
  }
}

// A folder made for one run and removed with everything in it when the run ends.
class TemporaryDirectory {
 public:
  static TemporaryDirectory create(std::string& why) {
    TemporaryDirectory t;
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "succubus-autoplay-XXXXXX").string();
    if (::mkdtemp(pattern.data()))
      t.path_ = fs::path(pattern);
    else
      why = "cannot create a temporary directory in " + base.string() + ": " +
            std::generic_category().message(errno);
    return t;
  }
  TemporaryDirectory(TemporaryDirectory&& o) noexcept : path_(std::move(o.path_)) {
    o.path_.reset();
  }
  TemporaryDirectory& operator=(TemporaryDirectory&&) = delete;
  ~TemporaryDirectory() {
    if (!path_) return;
    std::error_code ec;
    fs::remove_all(*path_, ec);
  }
  const std::optional<fs::path>& path() const { return path_; }

 private:
  TemporaryDirectory() = default;
  std::optional<fs::path> path_;
};

bool startupReplaced(eng::Runtime& rt) {
  for (eng::Scene* s : rt.loadedScenes())
    if (s->name() != scenes::kStartupScene) return true;
  return false;
}

// Keeps frames about 1/60 s apart by sleeping, so that an idle game never spins a core.
class FrameLimiter {
 public:
  using Steady = std::chrono::steady_clock;
  FrameLimiter()
      : period_(std::chrono::duration_cast<Steady::duration>(
            std::chrono::duration<double>(kFrameSeconds))),
        next_(Steady::now() + period_) {}
  void wait() {
    std::this_thread::sleep_until(next_);
    const auto now = Steady::now();
    // Behind by more than a few frames: start the schedule afresh rather than rush to catch up.
    next_ = now - next_ > 4 * period_ ? now + period_ : next_ + period_;
  }
  void restart() { next_ = Steady::now() + period_; }

 private:
  Steady::duration period_;
  Steady::time_point next_;
};

// Frames in real time, about 60 a second, until SIGINT or SIGTERM, or the window is closed.
// Headless, the scene tree is printed once start-up has handed over. While the window is
// paused (minimised, in the background) nothing steps.
void runRealtime(eng::Runtime& rt, eng::FakeClock* fake, std::ostream& out,
                 eng::sdl::Window* window) {
  using Steady = std::chrono::steady_clock;
  bool treePrinted = window != nullptr;
  long long frames = 0;
  FrameLimiter limiter;
  auto last = Steady::now();
  installStopHandlers();
  while (!gStopRequested && !rt.quitRequested()) {
    if (window && !window->pollEvents(rt)) break;
    if (window && window->paused()) {
      SDL_WaitEventTimeout(nullptr, 100);
      last = Steady::now();
      limiter.restart();
      continue;
    }
    if (!treePrinted && (startupReplaced(rt) || frames >= kTreeFallbackFrames)) {
      eng::printSceneTree(rt, out);
      out.flush();
      treePrinted = true;
    }
    limiter.wait();
    const auto now = Steady::now();
    const double dt = std::min(std::chrono::duration<double>(now - last).count(), kMaxFrameSeconds);
    last = now;
    if (fake) fake->advance(dt);
    rt.step(static_cast<float>(dt));
    if (window) window->present(rt);
    ++frames;
  }
}

// Shows a frame that a script or the autoplay has run, without passing on the player's input;
// false once the window has been closed.
bool showFrame(eng::sdl::Window& window, eng::Runtime& rt) {
  if (!window.pollEvents(rt, false)) return false;
  window.present(rt);
  return true;
}

// Where the save lives: the data directory, or, for the autoplay without --data-dir, a fresh
// folder of its own, so that it never touches the player's save. Throws std::runtime_error with
// one line when there is none.
struct SaveFolder {
  SaveFolder(const Options& options, const EnvLookup& env, std::ostream& out);

  // Removed with everything in it when this goes.
  std::optional<TemporaryDirectory> scratch;
  fs::path path;
};

SaveFolder::SaveFolder(const Options& options, const EnvLookup& env, std::ostream& out) {
  if (options.autoplay && !options.dataDir) {
    std::string why;
    scratch.emplace(TemporaryDirectory::create(why));
    if (!scratch->path()) throw std::runtime_error(why);
    path = *scratch->path();
    out << "autoplay: a fresh save in the temporary directory " << path.string()
        << " (removed at the end)" << std::endl;
    return;
  }
  const std::optional<fs::path> dir = dataDirectory(options, env);
  if (!dir)
    throw std::runtime_error("cannot find a data directory: HOME is not set (use --data-dir DIR)");
  path = *dir;
  if (options.autoplay) out << "autoplay: the save in " << path.string() << std::endl;
}

// What the run opens on the machine: the save's folder, the save, the assets and, unless
// headless, the window. Members go last to first, and the whole is made before the session and
// goes after it. Throws (std::runtime_error, eng::PrefsError) with one line when something
// cannot be opened.
struct Platform {
  Platform(const Options& options, const EnvLookup& env, std::ostream& out, std::ostream& err);

  fs::path windowSettingsFile() const { return folder.path / kWindowSettingsFile; }
  // Keeps the window's size and fullscreen state for the next start (a warning when it cannot);
  // nothing without a window.
  void saveWindowState(std::ostream& err) const;

  // First: the temporary folder goes after the save inside it.
  SaveFolder folder;
  // Outlives the runtime: components may still save while it tears down.
  std::unique_ptr<eng::PrefsStore> store;
  const eng::Resources resources;
  // The window and its libraries outlive the runtime, whose sound device they carry. Headless,
  // the libraries start with the first screenshot.
  std::optional<eng::sdl::Libraries> libraries;
  std::unique_ptr<eng::sdl::Window> window;
};

Platform::Platform(const Options& options, const EnvLookup& env, std::ostream& out,
                   std::ostream& err)
    : folder(options, env, out), store(openSave(folder.path)), resources(assetRoot(env)) {
  if (options.headless) return;
  std::string fontError;
  const auto font = eng::sdl::findGameFont(fontError, folder.path / kFontPathFile);
  if (!font) throw std::runtime_error(fontError);
  WindowSettings settings = loadWindowSettings(windowSettingsFile(), err);
  if (options.window) {
    settings.width = options.window->width;
    settings.height = options.window->height;
  }
  if (options.fullscreen) settings.fullscreen = true;
  eng::sdl::WindowOptions wo;
  wo.width = settings.width;
  wo.height = settings.height;
  wo.fullscreen = settings.fullscreen;
  try {
    libraries.emplace(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    const char* videoDriver = SDL_GetCurrentVideoDriver();
    const std::string driver = videoDriver ? videoDriver : "";
    const fs::path known = folder.path / kCpuRasteriserFile;
    wo.cpuRasteriser = !driver.empty() && firstLineOf(known) == driver;
    window = std::make_unique<eng::sdl::Window>(wo, &resources, *font, err);
    std::error_code ec;
    if (window->cpuRasteriser() && !wo.cpuRasteriser && !driver.empty())
      std::ofstream(known, std::ios::trunc) << driver << '\n';
    else if (!window->cpuRasteriser())
      fs::remove(known, ec);
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(std::string(e.what()) + " (--headless runs without a window)");
  }
}

void Platform::saveWindowState(std::ostream& err) const {
  if (!window) return;
  const WindowSettings state{window->windowedWidth(), window->windowedHeight(),
                             window->fullscreen()};
  std::string why;
  if (!saveWindowSettings(windowSettingsFile(), state, why)) err << "warning: " << why << '\n';
}

std::uint64_t seedOf(const Options& options) {
  if (options.seed) return *options.seed;
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// The runtime of one run with its clock and chance, the start-up frame done. Made from the
// platform, which it must not outlive.
struct Session {
  Session(const Options& options, const StartupSettings& settings, bool onFakeClock,
          Platform& platform, std::ostream& err);

  // Null on the real clock.
  eng::FakeClock* fakeClockOrNull() { return fakeTime ? &fakeClock : nullptr; }

  const bool fakeTime;
  eng::FakeClock fakeClock;
  eng::SystemClock systemClock;
  eng::Random random;
  eng::Runtime rt;
};

Session::Session(const Options& options, const StartupSettings& settings, bool onFakeClock,
                 Platform& platform, std::ostream& err)
    : fakeTime(onFakeClock),
      random(seedOf(options)),
      rt(fakeTime ? static_cast<eng::Clock&>(fakeClock) : systemClock, random) {
  // Runs on the fake clock play the same on every machine: their device is online unless the
  // config or the script takes it off the network. Headless, it is a simulator, so the ads'
  // test-device request gets test ads.
  if (settings.offline)
    rt.service<eng::Reachability>().force(false);
  else if (fakeTime)
    rt.service<eng::Reachability>().force(true);
  if (options.headless) rt.service<eng::ads::AdNetwork>().setSimulator(true);
  rt.setPrefs(platform.store.get());
  rt.setResources(&platform.resources);
  if (platform.window)
    rt.service<eng::AudioSystem>().setDevice(eng::sdl::openAudioDevice(options.mute, err));
  scenes::registerAll(rt, settings);

  // Start-up: the first frame completes the load of the start-up scene.
  rt.loadSceneAsync(scenes::kStartupScene);
  if (fakeTime) fakeClock.advance(kFrameSeconds);
  rt.step(static_cast<float>(kFrameSeconds));
}

// Headless screenshots draw offscreen, on a target made on first use.
class OffscreenShots {
 public:
  OffscreenShots(Platform& platform, WindowSize size, std::ostream& err)
      : platform_(platform), size_(size), err_(err) {}

  bool take(eng::Runtime& rt, const fs::path& file, std::string& why) {
    if (!renderer_) {
      const auto font = eng::sdl::findGameFont(why, platform_.folder.path / kFontPathFile);
      if (!font) return false;
      // Drawing needs the libraries but no video; they stay with the platform.
      if (!platform_.libraries) platform_.libraries.emplace(0);
      target_ = std::make_unique<eng::sdl::OffscreenTarget>(size_.width, size_.height);
      renderer_ = std::make_unique<eng::sdl::Renderer>(target_->renderer(), &platform_.resources,
                                                       *font, err_);
    }
    renderer_->draw(rt);
    return eng::sdl::savePng(target_->renderer(), file, why);
  }

 private:
  Platform& platform_;
  WindowSize size_;
  std::ostream& err_;
  std::unique_ptr<eng::sdl::OffscreenTarget> target_;
  std::unique_ptr<eng::sdl::Renderer> renderer_;
};

// The script on the fake clock; in a window each frame is shown, headless screenshots are drawn
// offscreen at the --window size.
int runScript(const eng::Script& script, Session& session, Platform& platform,
              const Options& options, std::ostream& out, std::ostream& err) {
  eng::Runtime& rt = session.rt;
  eng::ScriptRunner runner(rt, session.fakeClock, platform.store.get(), out, err);
  OffscreenShots offscreen(platform, options.window.value_or(WindowSize{540, 960}), err);
  if (platform.window) {
    eng::sdl::Window& window = *platform.window;
    // Automation runs as fast as frames can be drawn, like the headless run.
    runner.setFrameHook([&] { return showFrame(window, rt); });
    runner.setScreenshot(
        [&](const fs::path& file, std::string& why) { return window.screenshot(rt, file, why); });
  } else {
    runner.setScreenshot(
        [&](const fs::path& file, std::string& why) { return offscreen.take(rt, file, why); });
  }
  return runner.run(script);
}

// The autoplay on the fake clock, after the caller's frame hook; in a window each frame is
// shown, and closing it stops the run.
int runAutoplayMode(Session& session, eng::sdl::Window* window, const AutoplayOptions& autoplay,
                    std::ostream& out) {
  AutoplayOptions play = autoplay;
  // A stop signal ends the run like the end of the game does, with its own exit code.
  play.interrupted = &gStopRequested;
  play.frameHook = [&rt = session.rt, window, callerHook = autoplay.frameHook](std::string& why) {
    if (callerHook && !callerHook(why)) return false;
    if (window && !showFrame(*window, rt)) {
      why = "the window was closed";
      return false;
    }
    return true;
  };
  return runAutoplay(session.rt, session.fakeClock, out, play).exitCode();
}

}  // namespace

std::optional<fs::path> dataDirectory(const Options& options, const EnvLookup& env) {
  if (options.dataDir) return *options.dataDir;
  // Relative values are to be ignored: they would move the save with the working directory.
  const char* xdg = env("XDG_DATA_HOME");
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "succubus-cafe";
  const char* home = env("HOME");
  if (home && *home) return fs::path(home) / ".local" / "share" / "succubus-cafe";
  return std::nullopt;
}

fs::path assetRoot(const EnvLookup& env) {
  const char* assets = env("SUCCUBUS_ASSETS");
  if (assets && *assets) return assets;
  return SUCCUBUS_ASSET_ROOT;
}

int run(const Options& options, std::ostream& out, std::ostream& err) {
  return run(options, out, err, AutoplayOptions{});
}

int run(const Options& options, std::ostream& out, std::ostream& err,
        const AutoplayOptions& autoplay) {
  const EnvLookup env = [](const char* name) -> const char* { return std::getenv(name); };

  // The script is checked whole before the save is touched.
  std::optional<eng::Script> script;
  if (options.scriptFile) {
    try {
      script = eng::Script::load(*options.scriptFile);
    } catch (const eng::ScriptSyntaxError& e) {
      err << "error: " << e.what() << '\n';
      return 2;
    }
  }
  // Scripts and the autoplay always run on the fake clock; so does --headless.
  const bool fakeTime = options.headless || script.has_value() || options.autoplay;

  const StartupSettings settings =
      options.configFile ? loadConfig(*options.configFile, err) : StartupSettings{};

  // Installed before the autoplay's temporary folder is made and kept until it is gone: a signal
  // at any point in between ends the run through the same clean-up.
  std::optional<ScopedStopHandlers> stopHandlers;
  if (options.autoplay) stopHandlers.emplace();

  try {
    // Made first and gone last: the save, the assets and the window outlive the runtime.
    Platform platform(options, env, out, err);
    Session session(options, settings, fakeTime, platform, err);
    int code = 0;
    if (script)
      code = runScript(*script, session, platform, options, out, err);
    else if (options.autoplay) {
      AutoplayOptions play = autoplay;
      if (options.noLevelling) play.levelUp = false;
      code = runAutoplayMode(session, platform.window.get(), play, out);
    } else
      runRealtime(session.rt, session.fakeClockOrNull(), out, platform.window.get());
    // However the run ended, the game saves what only an ending settles.
    session.rt.quitApplication();
    out.flush();
    platform.saveWindowState(err);
    return code;
  } catch (const std::exception& e) {
    out.flush();
    err << "error: " << e.what() << '\n';
    return 1;
  }
}

}  // namespace app
