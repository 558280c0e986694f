#pragma once
// The start-up switches: the first scene, two test switches and the ad identifiers. The app
// reads them from the --config file; the start-up scene puts them on its Startup component.
#include <string>

#include "game/data/SceneType.h"

struct StartupSettings {
  SceneType StartSceneType = SceneType::title;
  bool ServiceSkip = false;
  bool ToPutStaminaAdEveryTime = false;
  bool Production = false;
  std::string AdID;
  std::string AdUnit;
  std::string AdReward;
  bool Offline = false;  // the device starts offline, for playing the ads' retry path
};
