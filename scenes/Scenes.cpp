/*
 * Binds each scene name to the function that builds that scene, after the house ads are
 * registered. Nothing is built here: the runtime keeps the builders and runs one when its scene
 * loads.
 */
#include "scenes/Scenes.h"

#include <string>

#include "scenes/AdventureScene.h"
#include "scenes/EnhancementScene.h"
#include "scenes/HouseAds.h"
#include "scenes/MainGameScene.h"
#include "scenes/MapScene.h"
#include "scenes/MenuScenes.h"
#include "scenes/PictureBookScene.h"
#include "scenes/OptionScene.h"
#include "scenes/StartupScene.h"
#include "scenes/TeamScene.h"
#include "scenes/TitleScene.h"

namespace scenes {

void registerAll(eng::Runtime& rt, const StartupSettings& settings) {
  registerHouseAds(rt);
  // Needs a lambda because this builder takes more than the scene. The settings are copied into
  // it, so the caller's object may go away; the runtime is held by reference.
  rt.registerScene(kStartupScene,
                   [&rt, settings](eng::Scene& s) { buildStartupScene(rt, s, settings); });
  rt.registerScene("title", buildTitleScene);
  rt.registerScene("main_game", buildMainGameScene);
  rt.registerScene("adventure", buildAdventureScene);
  rt.registerScene("enhancement", buildEnhancementScene);
  rt.registerScene("picture_book", buildPictureBookScene);
  rt.registerScene("map", buildMapScene);
  rt.registerScene("option", buildOptionScene);
  rt.registerScene("unit_organization", buildTeamScene);
}

}  // namespace scenes
