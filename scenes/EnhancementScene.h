#pragma once
#include "engine/core/Scene.h"

namespace scenes {
// The enhancement screen, opened over the shop floor: the detail panel of the selected
// succubus with her level-up button and its cover, the grid of succubi who have joined, the
// sliding help panel, the result window and the loading cover of her recollections.
void buildEnhancementScene(eng::Scene& s);
}  // namespace scenes
