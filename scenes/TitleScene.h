#pragma once
#include "engine/core/Scene.h"

namespace scenes {
// The title screen (its layout comes with the window and art).
void buildTitleScene(eng::Scene& s);
}  // namespace scenes
