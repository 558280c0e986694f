#pragma once
#include "engine/core/Scene.h"

namespace scenes {

// "adventure": the story screen (AdventureCtrl) with its loading cover.
void buildAdventureScene(eng::Scene& s);

}  // namespace scenes
