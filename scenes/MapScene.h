#pragma once
// The map screen ("map"): the castle's surroundings, dragged sideways, marking how far the
// café's name has travelled.
#include "engine/core/Scene.h"

namespace scenes {

void buildMapScene(eng::Scene& s);

}  // namespace scenes
