#pragma once
// A full-screen overlay like the ad network's, on a canvas root, with the built art: where the
// house adverts are built in tests.
#include "engine/core/Object.h"
#include "engine/res/Resources.h"
#include "scenes/Widgets.h"
#include "tests/support/EngineWorld.h"

namespace testsupport {

struct HouseAdsWorld {
  eng::Resources res{SUCCUBUS_ASSET_DIR};
  EngineWorld w;
  eng::Object* stage = nullptr;

  HouseAdsWorld() {
    w.rt.setResources(&res);
    stage = scenes::canvasRoot(w.rt.persistentScene(), "Stage");
  }
  eng::Object& overlay() { return *scenes::container(stage, "RewardedVideo", scenes::kCanvasSize); }
  eng::Object& strip(eng::Vec2 size) {
    eng::Object* s = scenes::container(stage, "Banner", size, {0, -960 + size.y / 2});
    return *s;
  }
  void seconds(float s) { w.step(int(s * 60 + 0.5f)); }
};

// Active in the hierarchy, not just itself.
inline bool shown(eng::Object* o) {
  return o && o->activeInHierarchy();
}

}  // namespace testsupport
