#pragma once
#include "engine/core/Scene.h"

namespace scenes {
// The shop floor (for now its fixed skeleton: the canvas, the controller object, the floor
// picture and the loading cover).
void buildMainGameScene(eng::Scene& s);
}  // namespace scenes
