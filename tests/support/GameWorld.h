#pragma once
// The real game for scene tests: the build's asset folder (the shipped tables, art and clips),
// an in-memory save and every scene registered, on the fake clock. Sounds play on the null
// audio device, which records what would be heard.
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdNetwork.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/net/Reachability.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/res/Resources.h"
#include "scenes/Scenes.h"
#include "tests/support/EngineWorld.h"

namespace testsupport {

struct GameWorld {
  // Declared before the runtime: components may still save while it tears down.
  std::unique_ptr<eng::PrefsStore> prefs = eng::PrefsStore::openMemory();
  eng::Resources res{SUCCUBUS_ASSET_DIR};
  EngineWorld w;

  explicit GameWorld(const StartupSettings& settings = {}) {
    w.rt.setPrefs(prefs.get());
    w.rt.setResources(&res);
    scenes::registerAll(w.rt, settings);
    // Scene tests never depend on the machine's network: the device is online unless a test
    // takes it offline.
    w.rt.service<eng::Reachability>().setProbe([] { return true; });
    // Like the headless run, a test is a simulator: its ads are test ads.
    w.rt.service<eng::ads::AdNetwork>().setSimulator(true);
  }

  // The start-up scene loads, then the title in its place.
  void startGame() {
    w.rt.loadSceneAsync(scenes::kStartupScene);
    w.step(2);
  }

  eng::NullAudioDevice& audio() {
    return static_cast<eng::NullAudioDevice&>(w.rt.service<eng::AudioSystem>().device());
  }
  // Resource keys of the clips sounding now ("Audio/BGM/TITLE_BGM"), looping ones marked
  // " (loop)" when asked.
  std::vector<std::string> playingClips(bool markLoops = false) {
    std::vector<std::string> out;
    for (const auto* v : audio().playing())
      out.push_back(v->clipKey + (markLoops && v->loop ? " (loop)" : ""));
    return out;
  }
};

}  // namespace testsupport
