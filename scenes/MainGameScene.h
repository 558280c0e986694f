#pragma once
#include "engine/core/Scene.h"

namespace scenes {
// The shop floor: the hall with its tables, the customers' pattern and figures, the status
// bar, the register, the side menu, the roster, the dialogs and the loading cover.
void buildMainGameScene(eng::Scene& s);
}  // namespace scenes
