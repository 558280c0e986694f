#pragma once
// The start-up switches: the first scene, two test switches and the ad identifiers. The app
// reads them from the --config file; the start-up scene puts them on its Startup component.
#include <string>

#include "game/data/SceneType.h"

struct StartupSettings {
  SceneType startSceneType = SceneType::title;
  bool serviceSkip = false;
  bool toPutStaminaAdEveryTime = false;
  // A player's run asks for the game's own house ads; false: the network's test units.
  bool production = true;
  std::string adId = "succubus-cafe";
  std::string adUnit = "house/banner";
  std::string adReward = "house/rewarded-video";
  bool offline = false;  // the device starts offline, for playing the ads' retry path
};
