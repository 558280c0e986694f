#pragma once
// The game as the app starts it, on a fake clock with a save in a temporary folder: the start-up
// scene loaded and `frames` frames of 1/60 s run (180: past the title's loading cover).
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/res/Resources.h"
#include "scenes/Scenes.h"

namespace bench {

struct TitleWorld {
  std::filesystem::path dir;
  std::unique_ptr<eng::PrefsStore> prefs;
  eng::Resources resources{SUCCUBUS_ASSET_ROOT};
  eng::FakeClock clock;
  eng::Random random{1};
  std::unique_ptr<eng::Runtime> rt;

  explicit TitleWorld(int frames = 180) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "succubus-bench-XXXXXX").string();
    dir = ::mkdtemp(pattern.data()) ? fs::path(pattern) : fs::temp_directory_path();
    prefs = eng::PrefsStore::openFile(dir / "prefs.sqlite3");
    rt = std::make_unique<eng::Runtime>(clock, random);
    rt->setPrefs(prefs.get());
    rt->setResources(&resources);
    scenes::registerAll(*rt, StartupSettings{});
    rt->loadSceneAsync(scenes::kStartupScene);
    for (int i = 0; i < frames; ++i) {
      clock.advance(1.0 / 60);
      rt->step(1.0f / 60);
    }
  }
  ~TitleWorld() {
    rt.reset();
    prefs.reset();
    std::filesystem::remove_all(dir);
  }
  TitleWorld(const TitleWorld&) = delete;
  TitleWorld& operator=(const TitleWorld&) = delete;
};

}  // namespace bench
