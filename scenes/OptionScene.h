#pragma once
// The sound options screen ("option"): the volume sliders, their tests, 「決定」 and the
// credits.
#include "engine/core/Scene.h"

namespace scenes {

void buildOptionScene(eng::Scene& s);

}  // namespace scenes
