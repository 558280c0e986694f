#pragma once
#include "engine/core/Scene.h"

namespace scenes {

// "adventure" until the story scene exists: the story's title and first line, tap to go on.
void buildAdventureStandIn(eng::Scene& s);

}  // namespace scenes
