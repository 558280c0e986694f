#include "scenes/Scenes.h"

#include "scenes/AdventureStandIn.h"
#include "scenes/MainGameScene.h"
#include "scenes/StartupScene.h"
#include "scenes/TitleScene.h"

namespace scenes {

void registerAll(eng::Runtime& rt, const StartupSettings& settings) {
  rt.registerScene(kStartupScene,
                   [&rt, settings](eng::Scene& s) { buildStartupScene(rt, s, settings); });
  rt.registerScene("title", buildTitleScene);
  rt.registerScene("main_game", buildMainGameScene);
  rt.registerScene("adventure", buildAdventureStandIn);
}

}  // namespace scenes
